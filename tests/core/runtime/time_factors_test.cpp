/*
 * Pins down year counts between two dates and the compound growth and discount factors built on
 * them. The exact count ignores the order of the dates, while the approximate one takes its sign
 * from it. Factors without a usable value must raise an error, but the implied growth rate answers
 * 0 instead.
 */
#include "core/runtime/time_factors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/runtime/date_time.h"
#include "core/runtime/error.h"

namespace brantor {
namespace {

struct DatePairCase {
  TDateTime from;
  TDateTime to;
  double years;
};

TEST(TimeFactorsTest, YearsBetweenCountsCalendarYearsMonthsAndDaysEitherWay) {
  // From 31 January to 1 March the days give 1 - 31 = -30; borrowing February's 28 leaves -2,
  // hence one month less 2/365.
  const std::vector<DatePairCase> cases = {
      {EncodeDate(2007, 1, 1), EncodeDate(2008, 7, 1), 1.5},
      {EncodeDate(2007, 1, 31), EncodeDate(2007, 3, 1), 1.0 / 12 - 2.0 / 365},
      {EncodeDate(2007, 5, 1), EncodeDate(2007, 6, 24), 1.0 / 12 + 23.0 / 365},
      {EncodeDate(2007, 5, 1), EncodeDate(2007, 5, 1), 0},
  };
  for (const DatePairCase& c : cases) {
    EXPECT_NEAR(YearsBetween(c.from, c.to), c.years, 1e-12) << c.from << " " << c.to;
    EXPECT_NEAR(YearsBetween(c.to, c.from), c.years, 1e-12) << c.to << " " << c.from;
  }
}

TEST(TimeFactorsTest, YearsBetweenApproxIsSignedDaysOverYearLength) {
  const TDateTime from = EncodeDate(2007, 1, 1);
  const TDateTime to = EncodeDate(2008, 7, 1);
  // The 365 days of 2007 and the 182 of leap year 2008 up to 1 July make 547.
  EXPECT_DOUBLE_EQ(YearsBetweenApprox(from, to), 547 / 365.25);
  EXPECT_DOUBLE_EQ(YearsBetweenApprox(to, from), -547 / 365.25);
}

TEST(TimeFactorsTest, WholeDaysBetweenTruncatesTheDistance) {
  EXPECT_EQ(WholeDaysBetween(EncodeDate(2007, 5, 1), EncodeDate(2007, 6, 24)), 54);
  EXPECT_EQ(WholeDaysBetween(EncodeDate(2007, 6, 24), EncodeDate(2007, 5, 1)), 54);
  // The distance is 1.65 days, cut to 1 rather than rounded to 2.
  EXPECT_EQ(WholeDaysBetween(39000.25, 39001.9), 1);
  EXPECT_EQ(WholeDaysBetween(39001.9, 39000.25), 1);
}

TEST(TimeFactorsTest, GrowthAndDiscountFactors) {
  EXPECT_DOUBLE_EQ(GrowthFactor(2, 0.1), 1.21);
  EXPECT_DOUBLE_EQ(DiscountFactor(2, 0.1), 1 / 1.21);
  EXPECT_DOUBLE_EQ(GrowthFactor(0, 0.1), 1);
  EXPECT_DOUBLE_EQ(GrowthFactor(3, -1), 0);
  const TDateTime from = EncodeDate(2007, 1, 1);
  const TDateTime to = EncodeDate(2008, 7, 1);
  // This is 1.1 ^ 1.5, from the calendar count of years; 547 / 365.25 is about 1.4976 and would
  // miss the tolerance.
  EXPECT_NEAR(GrowthFactorBetween(from, to, 0.1), 1.153689732987167, 1e-12);
  EXPECT_NEAR(GrowthFactorBetween(to, from, 0.1), 1.153689732987167, 1e-12);
  EXPECT_NEAR(DiscountFactorBetween(to, from, 0.1), 1 / 1.153689732987167, 1e-12);
}

// A discount factor too small to represent is 0, which is what discounted sums at a high trial
// rate need; the other cases have no finite answer.
TEST(TimeFactorsTest, OutOfRangeFactorsNeverGiveInfOrNaN) {
  EXPECT_EQ(DiscountFactor(1000, 1000), 0);
  // A rate below -1 is refused even over 2 years, where (-0.5) ^ -2 would be finite.
  const std::vector<std::pair<std::function<double()>, std::string>> cases = {
      {[] { return GrowthFactor(1000, 1000); }, "Floating point overflow"},
      {[] { return GrowthFactor(0.5, -1.5); }, "Rate below -100%"},
      {[] { return DiscountFactor(2, -1.5); }, "Rate below -100%"},
      {[] { return DiscountFactor(1, -1); }, "Floating point division by zero"},
  };
  for (const auto& [call, message] : cases) {
    try {
      const double value = call();
      ADD_FAILURE() << message << " not raised, got " << value;
    } catch (const EVError& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
}

TEST(TimeFactorsTest, ImpliedGrowthRate) {
  struct Case {
    double initialYield;
    double equatedYield;
    double years;
    double growth;
  };
  // The figures of the first row fit A = 1 / 0.05, B = 1.1 ^ -5, C = A - (1 - B) / 0.10 and D = A
  // * B, with growth (C / D) ^ (1 / 5) - 1. An initial yield of 0.5 makes A 2 and C about -1.79.
  const std::vector<Case> cases = {
      {0.05, 0.10, 5, 0.0547246},  // A 20, B 0.620921, C 16.209213, D 12.418426
      {0, 0.10, 5, 0},
      {0.05, 0, 5, 0},
      {0.05, 0.10, 0, 0},
      {0.5, 0.10, 5, 0},   // C < 0: no growth gives this return
      {0.05, -1.0, 5, 0},  // (1 + e) ^ -t has no value
  };
  for (const Case& c : cases) {
    const double growth = ImpliedGrowthRate(c.initialYield, c.equatedYield, c.years);
    // Half a unit in the seventh decimal, to which the expected growth is written.
    EXPECT_NEAR(growth, c.growth, 5e-8)
        << c.initialYield << " " << c.equatedYield << " " << c.years;
  }
}

}  // namespace
}  // namespace brantor
