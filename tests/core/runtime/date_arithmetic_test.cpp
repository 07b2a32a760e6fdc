/*
 * Checks calendar arithmetic on day numbers, then sets three rounding rules side by side. The date
 * tests cover differences in years, months and days, periods with an excluded end, and days of the
 * month fitted to shorter months.
 */
#include "core/runtime/date_arithmetic.h"

#include <gtest/gtest.h>

#include "core/runtime/error.h"
#include "core/runtime/rounding.h"

namespace brantor {
namespace {

TDateTime D(int y, int m, int d) {
  return EncodeDate(y, m, d);
}

// Days are subtracted first, and a negative result borrows the length of the month before the
// later date. From 31 January to 1 March 2007 gives 1 - 31 = -30, plus February's 28 = -2, so the
// days can stay negative after the borrow.
TEST(DateDiffYMD, BorrowsTheMonthBeforeTheLaterDate) {
  struct Case {
    TDateTime a, b;
    YMDDiff expected;
  } cases[] = {
      {D(2007, 1, 31), D(2007, 3, 1), {0, 1, -2}},   {D(2007, 1, 30), D(2007, 3, 1), {0, 1, -1}},
      {D(2008, 2, 29), D(2009, 2, 28), {0, 11, 30}}, {D(2007, 3, 25), D(2012, 3, 25), {5, 0, 0}},
      {D(2007, 3, 25), D(2012, 3, 24), {4, 11, 28}},  // February 2012 has 29 days
      {D(2007, 12, 15), D(2008, 1, 10), {0, 0, 26}}, {D(2007, 5, 25), D(2007, 5, 25), {0, 0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DateDiffYMD(c.a, c.b), c.expected) << c.a << " " << c.b;
    EXPECT_EQ(DateDiffYMD(c.b, c.a), c.expected) << "reversed " << c.a << " " << c.b;
  }
  // March 2008 is 14 calendar months after January 2007, but day 1 comes before day 31, so the
  // last month is not complete.
  EXPECT_EQ(MonthsBetween(D(2007, 1, 31), D(2008, 3, 1)), 13);
}

TEST(DateArithmetic, DateInPeriodIsHalfOpen) {
  // An end of 0 means that the period has no end.
  EXPECT_TRUE(DateInPeriod(D(2007, 1, 1), 0, D(2090, 1, 1)));
  EXPECT_TRUE(DateInPeriod(D(2007, 1, 1), D(2008, 1, 1), D(2007, 1, 1)));
  EXPECT_FALSE(DateInPeriod(D(2007, 1, 1), D(2008, 1, 1), D(2008, 1, 1)));
  EXPECT_FALSE(DateInPeriod(D(2007, 1, 1), D(2008, 1, 1), D(2007, 1, 1) - 0.5));
  EXPECT_TRUE(DateInPeriod(D(2007, 1, 1), D(2008, 1, 1), D(2008, 1, 1) - 0.25));
}

TEST(DateArithmetic, RestoreAndClampDays) {
  EXPECT_EQ(RestoreDayOfMonth(31, D(2007, 2, 28)), D(2007, 2, 28));
  EXPECT_EQ(RestoreDayOfMonth(31, D(2007, 5, 15)), D(2007, 5, 31));
  // A day already past the wanted one is not lowered.
  EXPECT_EQ(RestoreDayOfMonth(15, D(2007, 5, 20)), D(2007, 5, 20));
  EXPECT_EQ(ClampDayToMonth(31, D(2007, 4, 3)), 30);
  EXPECT_EQ(EncodeDateClamped(2008, 2, 31), D(2008, 2, 29));
  // Only the day is clamped; month 0 below raises.
  EXPECT_EQ(EncodeDateClamped(2007, 2, 0), D(2007, 2, 1));
  EXPECT_THROW(EncodeDateClamped(2007, 0, 1), EVError);
}

TEST(Rounding, ThreeRulesStayDistinct) {
  // The rules part on ties and on negatives. RoundHalfUp's column matches adding 0.5 and dropping
  // the fraction: -2.6 becomes -2.1 and then -2, while Round gives the nearest, -3.
  struct Case {
    double value;
    std::int64_t bankers;
    double halfUp;
  } cases[] = {
      {2.5, 2, 3}, {3.5, 4, 4}, {2.4999, 2, 2}, {-2.5, -2, -2}, {-2.6, -3, -2}, {0.5, 0, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Round(c.value), c.bankers) << c.value;
    EXPECT_EQ(RoundHalfUp(c.value), c.halfUp) << c.value;
  }
  EXPECT_EQ(RoundHalfAwayFromZero(-2.5, 0), -3);
  EXPECT_EQ(RoundHalfAwayFromZero(0.0625, 3), 0.063);
  EXPECT_THROW(Round(1e300), EVError);
}

}  // namespace
}  // namespace brantor
