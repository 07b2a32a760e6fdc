#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace brantor {

// How much memory the program holds: what is in use, what more is reserved for it without being
// in use, and the share in use, in percent (100 when nothing is reserved). 64-bit: a large model
// holds more than 4 GiB.
struct TMemoryUsageSummary {
  std::uint64_t Allocated = 0;
  std::uint64_t Overhead = 0;
  double Efficiency = 100;
};

// The summary of allocated bytes out of reserved ones; reserved below allocated counts as equal.
TMemoryUsageSummary SummariseMemoryUsage(std::uint64_t allocated, std::uint64_t reserved);

// Where the memory figures come from: the running process, or a test's own.
class VProcessMemory {
 public:
  virtual ~VProcessMemory() = default;
  virtual TMemoryUsageSummary GetMemoryUsageSummary() const = 0;
};

// The kernel's account of this process (/proc/self/status): in use the anonymous memory resident
// in RAM ("RssAnon"), reserved the private data the process has mapped ("VmData").
class TLinuxProcessMemory : public VProcessMemory {
 public:
  TMemoryUsageSummary GetMemoryUsageSummary() const override;
};

// The summary from the text of a /proc/<pid>/status file; nothing when a figure is missing or
// unreadable.
std::optional<TMemoryUsageSummary> ParseProcessStatus(std::string_view status);

}  // namespace brantor
