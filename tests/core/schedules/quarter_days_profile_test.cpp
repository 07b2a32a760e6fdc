/*
 * Checks a profile that holds named quarter-day sets in a fixed order and hands out copies by
 * name, so that stepping through a copy leaves the profile's own set where it was.
 */
#include "core/schedules/quarter_days_profile.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "schedule_test_support.h"

namespace brantor {
namespace {

using Days = std::vector<std::pair<int, int>>;

Days DaysOf(const VQuarterDays& set) {
  Days days;
  for (int i = 0; i < set.Count(); ++i) {
    days.emplace_back(set.QuarterDay(i).Day, set.QuarterDay(i).Month);
  }
  return days;
}

// The order matters, because the tests below reach sets by index: 2 is Scottish Traditional and 4
// is Irish.
const std::vector<std::string> kBuiltInNames = {"English Traditional", "English Modern",
                                                "Scottish Traditional", "Scottish Modern", "Irish"};

TEST(VQuarterDaysProfileTest, StartsWithTheFiveBuiltInSetsInOrder) {
  VQuarterDaysProfile profile;
  EXPECT_EQ(profile.GetNames(), kBuiltInNames);
  EXPECT_EQ(DaysOf(profile.Set(2)), (Days{{2, 2}, {15, 5}, {1, 8}, {11, 11}}));
}

TEST(VQuarterDaysProfileTest, CreatesAnIndependentCopyByNameIgnoringCase) {
  VQuarterDaysProfile profile;
  std::unique_ptr<VQuarterDays> irish = profile.CreateQuarterDays("irish");
  ASSERT_NE(irish, nullptr);
  EXPECT_EQ(irish->Name, "Irish");
  EXPECT_EQ(DaysOf(*irish), (Days{{25, 3}, {24, 6}, {29, 9}, {25, 12}}));
  // The next quarter day after 1 November is 25 December at index 3; the profile's own Irish set
  // must stay at 0.
  irish->First(testing::D(1, 11, 2007));
  EXPECT_EQ(irish->Cursor(), 3);
  EXPECT_EQ(profile.Set(4).Cursor(), 0);
  EXPECT_EQ(profile.CreateQuarterDays("Welsh"), nullptr);
}

}  // namespace
}  // namespace brantor
