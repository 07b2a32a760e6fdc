/*
 * Works through the percentage head rent: the margin comes off the gross rent, the percentage is
 * taken of what is left, the base rent is added and the minimum acts as a floor. The portion
 * scales the margin, base rent and minimum beforehand, but not the gross rent. The working can
 * also be written out as trace text and as report lines; both are optional, and the table of cases
 * passes null for them.
 */
#include "core/model/tenures/minimum_rent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/lines/line_list.h"

namespace brantor {
namespace {

VMinimumRent Terms(double margin, double base, double minimum) {
  VMinimumRent terms;
  terms.Margin = Money::FromDouble(margin);
  terms.BaseRent = Money::FromDouble(base);
  terms.Minimum = Money::FromDouble(minimum);
  return terms;
}

struct HeadRentCase {
  double margin, base, minimum, gross, portion, head;
};

TEST(VMinimumRentTest, PercentageOfRentAboveTheMarginPlusBaseNeverBelowTheMinimum) {
  const HeadRentCase cases[] = {
      {20000, 0, 5000, 100000, 1, 8000},  // 10% of 80,000
      {20000, 0, 9000, 100000, 1, 9000},  // raised to the minimum
      {100000, 0, 0, 100000, 1, 10000},   // a margin not below the rent is ignored
      {150000, 0, 0, 100000, 1, 10000},
      {20000, 2000, 9000, 100000, 0.5, 10000},  // halved: 10% of 90,000 + 1,000
      {0, 0, 0, 0, 1, 0},
  };
  for (const HeadRentCase& c : cases) {
    EXPECT_DOUBLE_EQ(Terms(c.margin, c.base, c.minimum)
                         .CalcPercentageHeadRent(nullptr, nullptr, c.gross, 10, c.portion),
                     c.head)
        << c.margin << " " << c.base << " " << c.minimum << " " << c.portion;
  }
}

TEST(VMinimumRentTest, TraceShowsTheWorkingOfAHalfPortion) {
  std::vector<std::string> trace;
  // The terms are traced after halving. The minimum of 4,500 is listed but leads to no step of its
  // own, because the head rent of 10,000 is already above it.
  Terms(20000, 2000, 9000).CalcPercentageHeadRent(nullptr, &trace, 100000, 10, 0.5);
  EXPECT_EQ(trace, (std::vector<std::string>{
                       "*** Head Rent Percentage Calculation ***",
                       "Portion: 50.000%",
                       "Gross Rent: 100,000",
                       "Margin: 10,000",
                       "Base Rent: 1,000",
                       "Minimum: 4,500",
                       "Margin applied - available rent reduced to 90,000",
                       "Percentage head rent 10.000% = 9,000",
                       "Base rent added, so head rent is now 10,000",
                   }));
}

TEST(VMinimumRentTest, LinesExplainEachStep) {
  VLineList lines("");
  std::vector<std::string> trace;
  // 10% of 80,000 is 8,000, which is under the minimum of 9,000, so a third line is added.
  Terms(20000, 0, 9000).CalcPercentageHeadRent(&lines, &trace, 100000, 10, 1);
  ASSERT_EQ(lines.GetCount(), 3);
  EXPECT_EQ(lines.GetLine(0).Text, "Margin (20,000) deducted");
  EXPECT_EQ(lines.GetLine(0).AmountText, "80,000");
  EXPECT_EQ(lines.GetLine(1).Text, "Head Rent @ 10.000%");
  EXPECT_EQ(lines.GetLine(1).AmountText, "-8,000");
  EXPECT_EQ(lines.GetLine(2).Text, "Head Rent set to minimum");
  EXPECT_EQ(lines.GetLine(2).AmountText, "9,000");
  EXPECT_EQ(trace.back(), "Head rent set to minimum = 9,000");

  VLineList based("");
  // Without a margin or a minimum just two lines remain. The second shows the head rent so far,
  // 10,000 + 2,000 = 12,000, and not the 2,000 added.
  Terms(0, 2000, 0).CalcPercentageHeadRent(&based, nullptr, 100000, 10, 1);
  ASSERT_EQ(based.GetCount(), 2);
  EXPECT_EQ(based.GetLine(1).Text, "Base Rent (2,000) added");
  EXPECT_EQ(based.GetLine(1).AmountText, "-12,000");
}

}  // namespace
}  // namespace brantor
