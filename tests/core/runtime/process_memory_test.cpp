// The memory figures of the running process and the status text they are read from.
#include "core/runtime/process_memory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace brantor {
namespace {

// A figure of /proc/self/status read here on its own, in bytes.
std::uint64_t StatusFigure(const std::string& name) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(name + ":", 0) != 0) continue;
    std::istringstream fields(line.substr(name.size() + 1));
    std::uint64_t kilobytes = 0;
    fields >> kilobytes;
    return kilobytes * 1024;
  }
  ADD_FAILURE() << name << " missing";
  return 0;
}

TEST(ProcessMemory, FiguresAreThoseTheKernelGivesForThisProcess) {
  // Something held, so that the figures are not those of an idle process.
  const auto block = std::make_unique<char[]>(8 << 20);
  std::fill_n(block.get(), 8 << 20, 'x');
  const TMemoryUsageSummary summary = TLinuxProcessMemory().GetMemoryUsageSummary();
  const std::uint64_t resident = StatusFigure("RssAnon");
  const std::uint64_t reserved = StatusFigure("VmData");
  // The test itself may touch a few pages between the two readings.
  constexpr double kSlack = 2 << 20;
  EXPECT_GE(summary.Allocated, std::uint64_t{8} << 20);
  EXPECT_NEAR(static_cast<double>(summary.Allocated), static_cast<double>(resident), kSlack);
  EXPECT_NEAR(static_cast<double>(summary.Allocated + summary.Overhead),
              static_cast<double>(reserved), kSlack);
  EXPECT_NEAR(summary.Efficiency,
              static_cast<double>(summary.Allocated) /
                  static_cast<double>(summary.Allocated + summary.Overhead) * 100,
              1e-9);
}

TEST(ProcessMemory, StatusTextGivesBytesWithoutWrappingAboveFourGigabytes) {
  const std::string status =
      "Name:\tbrantor\nVmPeak:\t 9999999 kB\nVmData:\t 8388608 kB\nVmStk:\t 132 kB\n"
      "RssAnon:\t 6291456 kB\nRssFile:\t 1024 kB\n";
  const std::optional<TMemoryUsageSummary> summary = ParseProcessStatus(status);
  ASSERT_TRUE(summary.has_value());
  EXPECT_EQ(summary->Allocated, std::uint64_t{6} << 30);
  EXPECT_EQ(summary->Overhead, std::uint64_t{2} << 30);
  EXPECT_DOUBLE_EQ(summary->Efficiency, 75.0);
}

TEST(ProcessMemory, StatusTextWithoutReadableFiguresGivesNothing) {
  const char* texts[] = {
      "",
      "VmData:\t 100 kB\n",                                    // no resident figure
      "RssAnon:\t 100 kB\nVmData:\t lots kB\n",                // not a number
      "RssAnon:\t 100 kB\nVmData:\t 100 MB\n",                 // not kilobytes
      "RssAnonX:\t 100 kB\nVmData:\t 100 kB\n",                // another name
      "RssAnon:\t 99999999999999999999 kB\nVmData:\t 1 kB\n",  // beyond 64 bits
  };
  for (const char* text : texts) EXPECT_FALSE(ParseProcessStatus(text).has_value()) << text;
}

TEST(ProcessMemory, ReservedBelowAllocatedCountsAsNoOverhead) {
  const TMemoryUsageSummary summary = SummariseMemoryUsage(3000, 2000);
  EXPECT_EQ(summary.Overhead, 0u);
  EXPECT_DOUBLE_EQ(summary.Efficiency, 100.0);
  const TMemoryUsageSummary half = SummariseMemoryUsage(3'000'000, 4'000'000);
  EXPECT_EQ(half.Overhead, 1'000'000u);
  EXPECT_DOUBLE_EQ(half.Efficiency, 75.0);
}

}  // namespace
}  // namespace brantor
