/*
 * Fixes the meaning of a date held as a number: the whole part counts days from 30 December 1899
 * and the fraction is the time of day. Known serials are encoded and decoded, then dates are
 * stepped by days, months and years up to and past both ends of the calendar, where "Date out of
 * range" must be raised. The last test replaces the clock behind Today and CurrentYear and must
 * restore it before it ends.
 */
#include "core/runtime/date_time.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/runtime/clock.h"
#include "core/runtime/error.h"
#include "support/expect_error.h"

namespace brantor {
namespace {

using testing::ExpectError;

// Each row is checked in both directions. Dates before day 0 have negative serials, as 29 December
// 1899 is -1.
TEST(DateSerial, KnownSerials) {
  struct Case {
    int y, m, d;
    double serial;
  } cases[] = {
      {1899, 12, 30, 0},   {1899, 12, 31, 1},    {1900, 1, 1, 2},     {1970, 1, 1, 25569},
      {2007, 1, 1, 39083}, {2007, 5, 25, 39227}, {2008, 7, 1, 39630}, {1899, 12, 29, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.serial) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(DecodeDate(c.serial), (YearMonthDay{c.y, c.m, c.d}));
  }
}

TEST(DateSerial, DecodeIgnoresTimeOfDay) {
  EXPECT_EQ(DecodeDate(39227.99), (YearMonthDay{2007, 5, 25}));
  EXPECT_EQ(DateOf(39227.75), 39227);
  // Only the day part decides: day 0 with a time of 18:00 still counts as empty, so 30 December
  // 1899 cannot be told from no date.
  EXPECT_TRUE(IsEmptyDate(0.75));
  EXPECT_FALSE(IsEmptyDate(1));
}

TEST(DateSerial, InvalidDatesAreRefused) {
  // The arbitrary 123 must survive the three refused dates, which shows that a failed try does not
  // write to its output.
  TDateTime date = 123;
  EXPECT_FALSE(TryEncodeDate(2007, 2, 29, date));
  EXPECT_FALSE(TryEncodeDate(2007, 13, 1, date));
  EXPECT_FALSE(TryEncodeDate(2007, 4, 31, date));
  EXPECT_EQ(date, 123);
  EXPECT_TRUE(TryEncodeDate(2008, 2, 29, date));
  EXPECT_THROW(EncodeDate(2007, 2, 29), EVError);
}

TEST(DateSerial, DayOfWeekStartsOnSunday) {
  EXPECT_EQ(DayOfWeek(EncodeDate(2007, 5, 25)), 6);  // a Friday
  EXPECT_EQ(DayOfWeek(EncodeDate(2007, 1, 7)), 1);   // a Sunday
  EXPECT_EQ(DayOfWeek(EncodeDate(2007, 1, 6)), 7);   // a Saturday
}

// The month is moved first, then the day is cut to that month's length: 30 November 2007 plus 3
// months lands in February 2008 and becomes the 29th. The quarter-day case can be compared exactly
// because 0.25 has an exact binary form.
TEST(DateSerial, IncMonthCutsTheDayAndKeepsTheTime) {
  struct Case {
    TDateTime from;
    int months;
    TDateTime expected;
  } cases[] = {
      {EncodeDate(2007, 1, 31), 1, EncodeDate(2007, 2, 28)},
      {EncodeDate(2008, 1, 31), 1, EncodeDate(2008, 2, 29)},
      {EncodeDate(2008, 2, 29), 12, EncodeDate(2009, 2, 28)},
      {EncodeDate(2007, 1, 15), -13, EncodeDate(2005, 12, 15)},
      {EncodeDate(2007, 11, 30), 3, EncodeDate(2008, 2, 29)},
      {EncodeDate(2007, 3, 31), -1, EncodeDate(2007, 2, 28)},
      {EncodeDate(2007, 1, 1) + 0.25, 1, EncodeDate(2007, 2, 1) + 0.25},
  };
  for (const auto& c : cases) EXPECT_EQ(IncMonth(c.from, c.months), c.expected) << c.from;
  EXPECT_EQ(IncYear(EncodeDate(2008, 2, 29), 1), EncodeDate(2009, 2, 28));
}

TEST(DateSerial, StepsFromOneDateAreEachIncMonthOfIt) {
  for (const TDateTime from :
       {EncodeDate(2008, 2, 29), EncodeDate(2007, 1, 31) + 0.25, EncodeDate(1990, 1, 1)}) {
    SCOPED_TRACE(from);
    // One object serves all the counts, which jump forwards and backwards, so anything it keeps
    // from one call must not affect the next. A fresh IncMonth or IncYear gives the expected value
    // each time.
    TMonthSteps steps(from);
    for (const int months : {0, 1, 3, 12, 13, 48, -1, -12, -25, 600}) {
      EXPECT_EQ(steps.After(months), IncMonth(from, months)) << months;
    }
    for (const int years : {0, 1, 4, 5, -4, 35}) {
      EXPECT_EQ(steps.AfterYears(years), IncYear(from, years)) << years;
    }
  }
  // Each step is from the date itself, so a day cut short in one year is whole again in a leap
  // year, as in a cycle of reviews from a lease start.
  TMonthSteps leap(EncodeDate(2008, 2, 29));
  EXPECT_EQ(leap.AfterYears(1), EncodeDate(2009, 2, 28));
  EXPECT_EQ(leap.AfterYears(4), EncodeDate(2012, 2, 29));
}

TEST(DateSerial, StepsFromOneDateCheckItAsIncMonthDoes) {
  // No step gives back even a day number beyond the calendar, unchecked.
  TMonthSteps beyond(1e300);
  EXPECT_EQ(beyond.After(0), 1e300);
  ExpectError([&] { beyond.AfterYears(1); }, "Date out of range");
  // A step out of the calendar raises and leaves the next step right.
  TMonthSteps late(EncodeDate(9999, 6, 30));
  ExpectError([&] { late.AfterYears(1); }, "Date out of range");
  // Six months from 30 June 9999 still fits, although the year's step just before it reached year
  // 10000 and raised.
  EXPECT_EQ(late.After(6), EncodeDate(9999, 12, 30));
  ExpectError([&] { late.After(INT64_MAX); }, "Date out of range");
}

TEST(DateSerial, TheCalendarRunsFromYearOneTo9999) {
  EXPECT_EQ(EncodeDate(1, 1, 1), kFirstDate);
  EXPECT_EQ(EncodeDate(9999, 12, 31), kLastDate);
  EXPECT_EQ(DecodeDate(kLastDate + 0.5), (YearMonthDay{9999, 12, 31}));
  // Serials this early are negative, so dropping the fraction moves towards zero, that is
  // forwards: half a day before the first date still reads as the first date.
  EXPECT_EQ(DecodeDate(kFirstDate - 0.5), (YearMonthDay{1, 1, 1}));  // the day is truncated
}

TEST(DateSerial, StepsThatLeaveTheCalendarRaise) {
  const TDateTime may2005 = EncodeDate(2005, 5, 1);
  const std::vector<std::function<TDateTime()>> steps = {
      [] { return IncMonth(kLastDate, 1); },
      [] { return IncMonth(kFirstDate, -1); },
      [] { return IncYear(EncodeDate(9999, 1, 1), 1); },
      [] { return IncYear(kFirstDate, -1); },
      [] { return IncDay(kLastDate, 1); },
      [] { return IncDay(kFirstDate, -1); },
      // Counts whose month total overflowed 32 bits and wrapped round to a date in range.
      [=] { return IncYear(may2005, INT_MAX); },
      [=] { return IncYear(may2005, INT_MIN); },
      [=] { return IncMonth(may2005, INT_MAX); },
      [=] { return IncMonth(may2005, INT_MIN); },
      [=] { return IncYear(may2005, INT64_MAX); },
      [=] { return IncMonth(may2005, INT64_MIN); },
      [=] { return IncDay(may2005, INT64_MAX); },
      [=] { return IncDay(may2005, INT_MIN); },
  };
  // The lambdas have no names, so the traced index is what identifies a failing step.
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectError(steps[i], "Date out of range");
  }
}

TEST(DateSerial, StepsReachBothEndsOfTheCalendar) {
  // Year 1 to year 9999 holds 9999 * 12 months, and the first is the starting month itself, hence
  // the minus 1.
  EXPECT_EQ(IncMonth(EncodeDate(1, 1, 31), 9999 * 12 - 1), kLastDate);
  EXPECT_EQ(IncYear(EncodeDate(9999, 1, 1), -9998), kFirstDate);
  // 9,999 years hold 9,999 x 365 + 2,424 leap days (2,499 fourth years less 99 centuries plus
  // 24 fourth centuries) = 3,652,059 days, so 31/12/9999 is 3,652,058 days after 1/1/0001.
  EXPECT_EQ(IncDay(kFirstDate, 3652058), kLastDate);
  EXPECT_EQ(IncDay(kLastDate + 0.25, -3652058), kFirstDate + 0.25);
}

TEST(DateSerial, DayNumbersBeyondTheCalendarAreNotTakenApart) {
  // NaN compares false with both ends, so a check that only asks whether the date is below the
  // first or above the last would let it through.
  for (TDateTime date : {kLastDate + 1, kFirstDate - 1, 1e300, -1e300, std::nan("")}) {
    ExpectError([=] { DecodeDate(date); }, "Date out of range");
  }
}

TEST(Clock, AFixedClockDrivesTodayAndTheYear) {
  // The half day puts the clock at noon; Today must still give the whole day number.
  const FixedClock clock(EncodeDate(2007, 5, 25) + 0.5);
  SetClock(&clock);
  EXPECT_EQ(Today(), 39227);
  EXPECT_EQ(CurrentYear(), 2007);
  // The checks above are EXPECT, not ASSERT, so a mismatch still reaches this reset. Leaving early
  // would keep the fixed clock, a local object, set for later tests.
  SetClock(nullptr);
  EXPECT_GT(Today(), EncodeDate(2020, 1, 1));
}

}  // namespace
}  // namespace brantor
