/*
 * Checks the starting values of VIndexationOptions and that Assign carries its fields over.
 */
#include "core/profiles/indexation_options.h"

#include <gtest/gtest.h>

namespace brantor {
namespace {

TEST(IndexationOptionsTest, NewOptionsFallOnFirstJanuaryYearlyWithNothingElseSet) {
  const VIndexationOptions options;
  // Day and Month take effect once OverrideAnniversary is true, so the default 1 January has no
  // influence at first.
  EXPECT_EQ(options.Day, 1);
  EXPECT_EQ(options.Month, 1);
  EXPECT_EQ(options.Frequency, 1);
  EXPECT_FALSE(options.OverrideAnniversary);
  EXPECT_FALSE(options.ThresholdReset);
  EXPECT_EQ(options.Holiday, 0);
  EXPECT_EQ(options.Additional, 0);
  EXPECT_EQ(options.Discount, 0);
  EXPECT_EQ(options.Threshold, 0);
}

TEST(IndexationOptionsTest, AssignCopiesEveryField) {
  // The values differ from the defaults checked above, so a field that Assign skipped would show;
  // the numbers also differ from one another, so a mix-up would too.
  VIndexationOptions source;
  source.Day = 31;
  source.Month = 12;
  source.OverrideAnniversary = true;
  source.Holiday = 18;
  source.Additional = 1.5;
  source.Discount = 80;
  source.Threshold = 10;
  source.ThresholdReset = true;
  source.Frequency = 2;
  VIndexationOptions copy;
  copy.Assign(source);
  EXPECT_EQ(copy.Day, 31);
  EXPECT_EQ(copy.Month, 12);
  EXPECT_TRUE(copy.OverrideAnniversary);
  EXPECT_EQ(copy.Holiday, 18);
  EXPECT_EQ(copy.Additional, 1.5);
  EXPECT_EQ(copy.Discount, 80);
  EXPECT_EQ(copy.Threshold, 10);
  EXPECT_TRUE(copy.ThresholdReset);
  EXPECT_EQ(copy.Frequency, 2);
}

}  // namespace
}  // namespace brantor
