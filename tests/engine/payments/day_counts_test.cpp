#include "engine/payments/day_counts.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

namespace brantor {
namespace {

using Counts = std::vector<std::pair<TDateTime, std::size_t>>;

Counts CountsOf(const TDayCounts& counts) {
  Counts found;
  counts.ForEachDay([&](TDateTime day, std::size_t count) { found.emplace_back(day, count); });
  return found;
}

// Days come in any order, earlier and later than those counted so far; each is given once,
// earliest first, with how many fell on it.
TEST(DayCountsTest, CountsEachDayWhateverTheOrderTheyCome) {
  TDayCounts counts;
  EXPECT_TRUE(CountsOf(counts).empty());
  for (const TDateTime day : {40000.0, 40010.0, 39990.0, 40000.0, 40010.0, 40000.0, 39995.0}) {
    counts.Add(day);
  }
  EXPECT_TRUE(counts.Usable());
  EXPECT_EQ(counts.Total(), 7u);
  EXPECT_EQ(CountsOf(counts), (Counts{{39990, 1}, {39995, 1}, {40000, 3}, {40010, 2}}));
}

// A day that is not a number, or days too far apart to keep a count for every day between,
// leave the days to be counted otherwise.
TEST(DayCountsTest, IsNotUsableForADayThatIsNotANumberOrDaysFarApart) {
  for (const TDateTime odd :
       {std::numeric_limits<double>::quiet_NaN(), 40000.0 + 70000, 40000.0 - 70000}) {
    TDayCounts counts;
    counts.Add(40000);
    counts.Add(odd);
    counts.Add(40001);
    EXPECT_FALSE(counts.Usable()) << odd;
  }
}

}  // namespace
}  // namespace brantor
