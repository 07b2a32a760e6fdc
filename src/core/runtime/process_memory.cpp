/*
 * Turns the kernel's status text for a process into a memory summary. Reading the text, picking
 * two figures out of it and working out the summary are separate steps, so the last two run
 * without /proc. A missing or malformed figure travels up as an empty optional and becomes an
 * error only where the process itself is read.
 */
#include "core/runtime/process_memory.h"

#include <charconv>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "core/runtime/error.h"

namespace brantor {

namespace {

// The figure of a "Name:   1234 kB" line, in bytes.
std::optional<std::uint64_t> StatusBytes(std::string_view status, std::string_view name) {
  std::size_t start = 0;
  while (start < status.size()) {
    std::size_t end = status.find('\n', start);
    if (end == std::string_view::npos) end = status.size();
    std::string_view line = status.substr(start, end - start);
    start = end + 1;
    // The colon must follow at once, so that a longer name with the same beginning is passed over.
    if (!line.starts_with(name) || line.substr(name.size()).find(':') != 0) continue;
    line.remove_prefix(name.size() + 1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    std::uint64_t kilobytes = 0;
    const auto [rest, error] = std::from_chars(line.data(), line.data() + line.size(), kilobytes);
    // A figure in another unit, or with none, is refused rather than scaled wrongly.
    if (error != std::errc() || std::string_view(rest, line.data() + line.size()) != " kB")
      return std::nullopt;
    // A larger figure would wrap around when multiplied by 1024.
    if (kilobytes > std::numeric_limits<std::uint64_t>::max() / 1024) return std::nullopt;
    return kilobytes * 1024;
  }
  return std::nullopt;
}

}  // namespace

TMemoryUsageSummary SummariseMemoryUsage(std::uint64_t allocated, std::uint64_t reserved) {
  // Also keeps the subtraction below from wrapping and the division from a zero divisor.
  if (reserved <= allocated) return {allocated, 0, 100};
  // 300 bytes out of 400 give an overhead of 100 and an efficiency of 75.
  return {allocated, reserved - allocated,
          static_cast<double>(allocated) / static_cast<double>(reserved) * 100};
}

std::optional<TMemoryUsageSummary> ParseProcessStatus(std::string_view status) {
  const std::optional<std::uint64_t> allocated = StatusBytes(status, "RssAnon");
  const std::optional<std::uint64_t> reserved = StatusBytes(status, "VmData");
  if (!allocated || !reserved) return std::nullopt;
  return SummariseMemoryUsage(*allocated, *reserved);
}

TMemoryUsageSummary TLinuxProcessMemory::GetMemoryUsageSummary() const {
  std::ifstream file("/proc/self/status");
  std::ostringstream text;
  text << file.rdbuf();
  const std::optional<TMemoryUsageSummary> summary = ParseProcessStatus(text.str());
  if (!summary) RaiseError("The memory figures of the process cannot be read.");
  return *summary;
}

}  // namespace brantor
