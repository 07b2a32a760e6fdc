/*
 * Checks two sides of TSACategory through a stub with three items: the step captions and the flags
 * that say which items move. The caption cases set format, step and percentage before asking for
 * each index. The flag test starts with no flags at all, then sizes them to the item count.
 */
#include "engine/sensitivity/sa_category.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/expect_error.h"

namespace brantor {
namespace {

// A category of three items that moves nothing.
class ThreeItems : public TSACategory {
 public:
  ThreeItems() : TSACategory("Items") {}
  void ApplyToItem(int, int, int, TSACalc&) override {}
  void Save() override {}
  void Restore() noexcept override {}
  int GetItemCount() const override { return 3; }
  std::string GetItemName(int) const override { return {}; }
  std::string GetItemValueText(int) const override { return {}; }
};

struct CaptionCase {
  double step;
  int count;
  bool percentage;
  std::vector<std::string> captions;
};

class StepCaptionTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(StepCaptionTest, CaptionsShowEachStepsOffsetWithAPlusOnlyAboveZero) {
  const CaptionCase& c = GetParam();
  ThreeItems category;
  category.DisplayFormat = "0.000";
  category.Step = c.step;
  category.Percentage = c.percentage;
  // The offset is the index less the middle index, (count - 1) / 2 in whole numbers, times the
  // step. With 4 steps of 10 the middle is 1, so index 0 gives -10 and index 3 gives +20.
  for (int index = 0; index < c.count; ++index) {
    EXPECT_EQ(category.GetStepCaption(index, c.count), c.captions[index]) << index;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StepCaptionTest,
    ::testing::Values(
        CaptionCase{10, 5, true, {"-20.000%", "-10.000%", "0.000%", "+10.000%", "+20.000%"}},
        // An even count takes the middle below the centre, as the steps themselves do.
        CaptionCase{10, 4, true, {"-10.000%", "0.000%", "+10.000%", "+20.000%"}},
        CaptionCase{0.5, 5, false, {"-1.000", "-0.500", "0.000", "+0.500", "+1.000"}},
        CaptionCase{1, 4, false, {"-1.000", "0.000", "+1.000", "+2.000"}},
        CaptionCase{0, 3, false, {"0.000", "0.000", "0.000"}}));

TEST(SACategoryTest, ItemsBeyondTheFlagsCountAsIncludedButCannotBeSet) {
  ThreeItems category;
  EXPECT_TRUE(category.GetIncluded(0));
  testing::ExpectError([&] { category.SetIncluded(0, true); }, "Index exceeds category count");

  category.ResizeIncluded();
  ASSERT_EQ(category.Included.size(), 3U);
  // Sizing turns the meaning round: an item without a flag counts as included, while a new flag
  // starts as false. Index 3 lies past the three flags and so still reads as included.
  EXPECT_FALSE(category.GetIncluded(2));
  category.SetIncluded(2, true);
  EXPECT_TRUE(category.GetIncluded(2));
  EXPECT_TRUE(category.GetIncluded(3));
  testing::ExpectError([&] { category.SetIncluded(3, true); }, "Index exceeds category count");
}

}  // namespace
}  // namespace brantor
