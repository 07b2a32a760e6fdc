/*
 * Checks how periods of years, months and days are read from text, written back and stepped along
 * the calendar. Most tests loop over a table of cases and show the failing row by its text or
 * index. Two part orders are covered, years first and days first; both yield the same VPeriod, so
 * a text must go back to the reader of the order it was written in. The date tests treat a term as
 * including both its first and its last day, which is where the one-day corrections come from.
 */
#include "core/runtime/period.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include <string>
#include <vector>

#include "core/runtime/error.h"
#include "support/expect_error.h"

namespace brantor {
namespace {

using testing::ExpectError;
using namespace std::string_literals;

// Designated initialisers must follow the order in which the members are declared, days first
// here, so this helper lets the cases be written years first.
VPeriod YMD(int years, int months, int days) {
  return VPeriod{.Days = days, .Months = months, .Years = years};
}

struct TextCase {
  std::string text;
  VPeriod expected;
};

// Without a separator the leading whole number is taken as years and the rest ignored: "5.7" gives
// 5 and "abc" gives 0. With separators, of either slash, parts left off at the end are zero, and
// months are not carried into years: 18 stay 18.
TEST(PeriodTextTest, ReadsYearsMonthsDays) {
  const std::vector<TextCase> cases = {
      {"5", YMD(5, 0, 0)},
      {"1/6/0", YMD(1, 6, 0)},
      {"2\\3", YMD(2, 3, 0)},
      {"", YMD(0, 0, 0)},
      {"1/6", YMD(1, 6, 0)},
      {"5.7", YMD(5, 0, 0)},
      {"abc", YMD(0, 0, 0)},
      {"3 years", YMD(3, 0, 0)},
      {"0/18/0", YMD(0, 18, 0)},
      {"-1/2/3", YMD(-1, 2, 3)},
      {"1\\2/3", YMD(1, 2, 3)},
      {" 4/ 5/ 6", YMD(4, 5, 6)},
      // The longest parts the calendar holds; whole years beyond it read as none.
      {"9999/119988/3652059", YMD(9999, 119988, 3652059)},
      {"-9999/-119988/-3652059", YMD(-9999, -119988, -3652059)},
      {"9999", YMD(9999, 0, 0)},
      {"10000", YMD(0, 0, 0)},
  };
  for (const TextCase& c : cases) EXPECT_EQ(TextToPeriod(c.text), c.expected) << c.text;
}

// Once a separator is present each part must be a whole number by itself, so "5/" fails on its
// empty second part although "5" alone reads as five years. A blank before a number is accepted,
// as in " 4/ 5/ 6", but not one after it.
TEST(PeriodTextTest, MalformedPartWithSeparatorRaises) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"5/", "''"},
      {"/5", "''"},
      {"1//0", "''"},
      {"1/x/0", "'x'"},
      {"1/6/0.5", "'0.5'"},
      {"1/6 /0", "'6 '"},
      {"99999999999/0/0", "'99999999999'"},
  };
  for (const auto& [text, quoted] : cases) {
    try {
      TextToPeriod(text);
      // Reached only when nothing was raised; it records the failure and lets the remaining rows
      // run.
      ADD_FAILURE() << text << " did not raise";
    } catch (const EVError& e) {
      EXPECT_EQ(std::string(e.what()), quoted + " is not a valid integer value") << text;
    }
  }
}

// Parts no date step could use: 9999 years, 119,988 months and 3,652,059 days span the calendar
// of 1/1/0001 to 31/12/9999 (9,999 x 365 + 2,424 leap days).
TEST(PeriodTextTest, PartsLongerThanTheCalendarAreRefused) {
  // These parts fit a 32-bit integer, so it is the calendar limit that stops them, and the message
  // quotes the whole text rather than one part. 119989 is one more than 9999 x 12 months.
  const std::vector<std::string> ymdTexts = {
      "2147483647/0/0", "0/2147483647/0", "10000/0/0",   "-10000/0/0",
      "0/119989/0",     "0/-119989/0",    "0/0/3652060", "0/0/-2147483648",
  };
  for (const std::string& text : ymdTexts) {
    ExpectError([&] { TextToPeriod(text); }, "'" + text + "' is out of range");
  }
  // Read as days/months: the hexadecimal days are the 32-bit pattern of INT_MIN.
  for (const std::string& text : {"$00080000000/0"s, "0/0/10000"s, "3652060/0/0"s}) {
    // Days come first here, so "0/0/10000" has too many years and "3652060/0/0" one day too many.
    ExpectError([&] { DMYTextToPeriod(text); }, "'" + text + "' is out of range");
    VPeriod period = YMD(9, 9, 9);
    EXPECT_FALSE(TryDMYTextToPeriod(text, period)) << text;
    EXPECT_EQ(period, YMD(0, 0, 0)) << text;
  }
}

TEST(PeriodTextTest, WritesAndReadsBackBothOrders) {
  EXPECT_EQ(PeriodToText(YMD(5, 0, 0)), "5/0/0");
  // The arguments go in years first although the text comes out days first.
  EXPECT_EQ(PeriodToDMYText(1, 6, 0), "0/6/1");
  EXPECT_EQ(DMYTextToPeriod("0/6/1"), YMD(1, 6, 0));
  // A lone number means years in the days-first order too.
  EXPECT_EQ(DMYTextToPeriod("7"), YMD(7, 0, 0));
  for (const VPeriod& p : {YMD(1, 2, 3), YMD(0, 18, 0), YMD(-2, 0, 45), YMD(0, 0, 0)}) {
    EXPECT_EQ(TextToPeriod(PeriodToText(p)), p);
    EXPECT_EQ(DMYTextToPeriod(PeriodToDMYText(p.Years, p.Months, p.Days)), p);
  }
}

// The tolerant reader tells of failure by its result and still writes the period, so a caller's
// old 9/9/9 becomes zero rather than surviving; the strict reader raises on the same text.
TEST(PeriodTextTest, TolerantDMYReadingGivesZeroPeriod) {
  VPeriod period = YMD(9, 9, 9);
  EXPECT_FALSE(TryDMYTextToPeriod("3/x/1", period));
  EXPECT_EQ(period, YMD(0, 0, 0));
  EXPECT_TRUE(TryDMYTextToPeriod("3/2/1", period));
  EXPECT_EQ(period, YMD(1, 2, 3));
  EXPECT_THROW(DMYTextToPeriod("3/x/1"), EVError);
}

// Parts are shown as held, without carrying: 18 months are not turned into a year and a half. A
// period of zeros gives an empty text.
TEST(PeriodTextTest, DisplayTextLeavesOutZeroParts) {
  const std::vector<std::pair<VPeriod, std::string>> cases = {
      {YMD(0, 6, 0), "6 m"}, {YMD(0, 0, 0), ""},        {YMD(5, 6, 0), "5 y 6 m"},
      {YMD(0, 0, 3), "3 d"}, {YMD(1, 0, 3), "1 y 3 d"}, {YMD(2, 18, 40), "2 y 18 m 40 d"},
  };
  for (const auto& [period, text] : cases) EXPECT_EQ(PeriodToDisplayText(period), text);
}

TEST(PeriodTest, ClearAndCopy) {
  VPeriod period = YMD(1, 2, 3);
  VPeriod copy;
  // The destination comes first, the source second.
  CopyPeriod(copy, period);
  EXPECT_EQ(copy, YMD(1, 2, 3));
  ClearPeriod(period);
  EXPECT_EQ(period, YMD(0, 0, 0));
}

// 1 + 6/12 + 73/365 = 1 + 0.5 + 0.2 = 1.7.
TEST(PeriodTest, InYearsUsesTwelveMonthsAnd365Days) {
  EXPECT_DOUBLE_EQ(PeriodInYears(YMD(1, 6, 73)), 1.7);
  EXPECT_DOUBLE_EQ(PeriodInYears(YMD(0, 18, 0)), 1.5);
  EXPECT_DOUBLE_EQ(PeriodInYears(YMD(0, 0, 0)), 0.0);
}

// Serves both directions: "from" is the first day of the term when an end is sought and the last
// day when a start is.
struct DateCase {
  VPeriod period;
  TDateTime from;
  TDateTime expected;
};

// 31/01/2007 plus a month has no 31st to land on and stops at 28/02/2007; the day taken off then
// gives 27/02/2007.
TEST(PeriodDateTest, EndDateAddsYearsMonthsDaysInTurnLessOneDay) {
  const std::vector<DateCase> cases = {
      {YMD(5, 0, 0), EncodeDate(2007, 3, 25), EncodeDate(2012, 3, 24)},
      {YMD(0, 1, 0), EncodeDate(2007, 1, 31), EncodeDate(2007, 2, 27)},
      // +1 y gives 28/02/2009 and the month step keeps that day: not 28/03/2009.
      {YMD(1, 1, 0), EncodeDate(2008, 2, 29), EncodeDate(2009, 3, 27)},
      {YMD(0, 0, 10), EncodeDate(2007, 12, 25), EncodeDate(2008, 1, 3)},
      {YMD(0, 0, 0), EncodeDate(2007, 3, 25), EncodeDate(2007, 3, 24)},
  };
  for (const DateCase& c : cases) {
    EXPECT_EQ(PeriodEndDate(c.period, c.from), c.expected) << PeriodToText(c.period);
  }
}

// Not an exact inverse of the end date at month ends: a month back from 28/02/2007 starts on
// 29/01/2007, but a month on from there stops at 28/02 and so ends on 27/02.
TEST(PeriodDateTest, StartDateSubtractsYearsMonthsDaysInTurnPlusOneDay) {
  const std::vector<DateCase> cases = {
      {YMD(5, 0, 0), EncodeDate(2012, 3, 24), EncodeDate(2007, 3, 25)},
      {YMD(0, 1, 0), EncodeDate(2007, 2, 28), EncodeDate(2007, 1, 29)},
      // -1 y gives 28/02/2011, -1 m gives 28/01/2011.
      {YMD(1, 1, 0), EncodeDate(2012, 2, 29), EncodeDate(2011, 1, 29)},
      {YMD(0, 0, 10), EncodeDate(2008, 1, 3), EncodeDate(2007, 12, 25)},
  };
  for (const DateCase& c : cases) {
    EXPECT_EQ(PeriodStartDate(c.period, c.from), c.expected) << PeriodToText(c.period);
  }
}

// The fraction of a date is its time of day, 0.5 being noon, and the step carries it over
// unchanged.
TEST(PeriodDateTest, EndDateKeepsTimeOfDay) {
  EXPECT_EQ(PeriodEndDate(YMD(0, 1, 0), EncodeDate(2007, 1, 15) + 0.5),
            EncodeDate(2007, 2, 14) + 0.5);
}

// INT_MIN has no positive counterpart in an int, so the start-date rows, which subtract, would
// overflow if the part were simply negated.
TEST(PeriodDateTest, DatesBeyondTheCalendarRaise) {
  const TDateTime may2005 = EncodeDate(2005, 5, 1);
  const std::vector<std::function<TDateTime()>> steps = {
      [=] { return PeriodEndDate(YMD(INT_MAX, 0, 0), may2005); },
      [=] { return PeriodEndDate(YMD(0, INT_MAX, 0), may2005); },
      [=] { return PeriodEndDate(YMD(0, 0, INT_MIN), kFirstDate); },
      [=] { return PeriodStartDate(YMD(INT_MIN, INT_MIN, INT_MIN), may2005); },
      [=] { return PeriodStartDate(YMD(0, 0, INT_MIN), kLastDate); },
      // The longest days part read, one day too late to start it.
      [] { return PeriodEndDate(YMD(0, 0, 3652059), kFirstDate + 1); },
      // A zero period ends the day before it starts.
      [] { return PeriodEndDate(YMD(0, 0, 0), kFirstDate); },
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectError(steps[i], "Date out of range");
  }
  // 3,652,059 days from the first date fall one day past the calendar, and the day taken off
  // brings the result back to the last date, which is accepted.
  EXPECT_EQ(PeriodEndDate(YMD(0, 0, 3652059), kFirstDate), kLastDate);
  // 31/12/9999 less 9998 years and 11 months is 31/01/0001; 31 days less and one day more give
  // 01/01/0001.
  EXPECT_EQ(PeriodStartDate(YMD(9998, 11, 31), kLastDate), kFirstDate);
}

// A term counts its last day, so 25/03/2007 to 24/03/2012 is five full years. The period between
// two dates ignores their order, and its days may be negative: for 31/01 to 01/03 they are 1 - 31
// + 28 = -2, beside one month.
TEST(PeriodDateTest, BetweenAndTerm) {
  EXPECT_EQ(PeriodOfTerm(EncodeDate(2007, 3, 25), EncodeDate(2012, 3, 24)), YMD(5, 0, 0));
  EXPECT_EQ(PeriodBetween(EncodeDate(2007, 1, 31), EncodeDate(2007, 3, 1)), YMD(0, 1, -2));
  EXPECT_EQ(PeriodBetween(EncodeDate(2007, 3, 1), EncodeDate(2007, 1, 31)), YMD(0, 1, -2));
  EXPECT_EQ(PeriodBetween(EncodeDate(2007, 3, 25), EncodeDate(2009, 9, 30)), YMD(2, 6, 5));
}

// The limit is on the calendar year, not on the elapsed time: 2007 + 25 keeps 31/12/2032 but moves
// 01/01/2033 back to 01/01/2032. Day and month stay, except that 29 February becomes the 28th in a
// common year. A base of 0 means no limit.
TEST(PeriodDateTest, LimitDateToYears) {
  const TDateTime base = EncodeDate(2007, 1, 1);
  EXPECT_EQ(LimitDateToYears(25, base, EncodeDate(2040, 6, 30)), EncodeDate(2032, 6, 30));
  EXPECT_EQ(LimitDateToYears(25, 0, EncodeDate(2040, 6, 30)), EncodeDate(2040, 6, 30));
  EXPECT_EQ(LimitDateToYears(25, base, EncodeDate(2032, 12, 31)), EncodeDate(2032, 12, 31));
  EXPECT_EQ(LimitDateToYears(25, base, EncodeDate(2033, 1, 1)), EncodeDate(2032, 1, 1));
  EXPECT_EQ(LimitDateToYears(5, base, EncodeDate(2016, 2, 29)), EncodeDate(2012, 2, 29));
  EXPECT_EQ(LimitDateToYears(6, base, EncodeDate(2016, 2, 29)), EncodeDate(2013, 2, 28));
}

}  // namespace
}  // namespace brantor
