/*
 * Checks a number that is moved in steps around a saved base for a sensitivity run and then put
 * back. SetStep works from Base and not from the current Value, so steps may come in any order.
 * SADoubleGuard saves the value when it is made and restores it when its scope ends, also after an
 * exception.
 */
#include "core/profiles/sa_double.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <vector>

namespace brantor {
namespace {

struct StepCase {
  double base;
  int count;
  bool percentage;
  double step;
  std::vector<double> values;  // by index 0 .. count - 1
};

// GoogleTest finds this by its name and argument type and uses it to describe a parameter.
void PrintTo(const StepCase& c, std::ostream* os) {
  *os << c.count << " steps of " << c.step << (c.percentage ? "%" : "") << " around " << c.base;
}

class SADoubleStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(SADoubleStepTest, StepsAroundTheSavedBaseAndComesBack) {
  const StepCase& c = GetParam();
  TSADouble number;
  number.Value = c.base;
  {
    SADoubleGuard run(number);
    // Walk the indices backwards too, so a step taken from the last Value would show.
    for (int pass = 0; pass < 2; ++pass) {
      for (int i = 0; i < c.count; ++i) {
        const int index = pass == 0 ? i : c.count - 1 - i;
        number.SetStep(index, c.count, c.percentage, c.step);
        EXPECT_DOUBLE_EQ(number.Value, c.values[index]) << "index " << index;
        EXPECT_DOUBLE_EQ(number.Base, c.base);
      }
    }
  }
  EXPECT_EQ(number.Value, c.base);
}

// Steps count from the middle index: 10 % of 200000 is 20000, and index 0 of 5 lies two steps
// below, at 160000. A percentage of a negative base is negative, so -50 starts at -40.
INSTANTIATE_TEST_SUITE_P(
    Steps, SADoubleStepTest,
    ::testing::Values(StepCase{200000, 5, true, 10, {160000, 180000, 200000, 220000, 240000}},
                      StepCase{7.5, 5, false, 0.5, {6.5, 7, 7.5, 8, 8.5}},
                      // An even count takes the middle below: -1, 0, +1, +2 deltas.
                      StepCase{6, 4, false, 0.25, {5.75, 6, 6.25, 6.5}},
                      StepCase{-50, 3, true, 20, {-40, -50, -60}}, StepCase{4, 1, false, 1, {4}}));

TEST(SADouble, MiddleStepOfFiveLeavesTheBase) {
  TSADouble number;
  number.Value = 6.25;
  SADoubleGuard run(number);
  number.SetStep(2, 5, false, 0.5);
  EXPECT_EQ(number.Value, number.Base);
}

TEST(SADouble, AssignCopiesTheSavedBaseAsWellAsTheValue) {
  TSADouble source;
  source.Value = 5;
  source.Save();
  source.SetStep(4, 5, false, 1);  // 7
  TSADouble copy;
  copy.Assign(source);
  EXPECT_EQ(copy.Value, 7);
  EXPECT_EQ(copy.Base, 5);
  // Works only because Base was copied too; otherwise the copy could not get back from 7 to 5.
  copy.Restore();
  source.Restore();
  EXPECT_EQ(copy.Value, 5);
  EXPECT_EQ(source.Value, 5);
}

TEST(SADouble, TheGuardRestoresWhenARunIsAbandonedByAnException) {
  TSADouble number;
  number.Value = 8;
  try {
    SADoubleGuard run(number);
    // 25 % of 8 is 2, and two steps down give 4.
    number.SetStep(0, 5, true, 25);
    ASSERT_EQ(number.Value, 4);
    throw std::runtime_error("run failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(number.Value, 8);
}

TEST(SADouble, StartsAtZero) {
  const TSADouble number;
  EXPECT_EQ(number.Base, 0);
  EXPECT_EQ(number.Value, 0);
}

}  // namespace
}  // namespace brantor
