/*
 * Checks a set of days of the year that lists its dates over a window and steps from one date to
 * another. Each table row fills a new set, and one shared test compares the listed dates with
 * those written out by hand. The set also keeps a cursor, the index of the day it last reached.
 * The stepping test therefore starts with First and hands Previous and Next the date that the call
 * before returned.
 */
#include "core/schedules/quarter_days.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "schedule_test_support.h"

namespace brantor {
namespace {

using testing::D;
using testing::ListDates;

// Shows the leap day in both kinds of year: it falls on 28 February in 2007 and 29 February in
// 2008, while 29 August stays put.
void SetLeapDaySet(VQuarterDays& set) {
  set.Clear();
  set.Add(29, 8);
  set.Add(29, 2);  // out of order on purpose: the set keeps calendar order
}

// A window from start to end, both included, with the number of dates wanted ahead of it and
// behind it. The name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
struct QuarterDaysCase {
  std::string name;
  std::function<void(VQuarterDays&)> fill;
  int countBefore;
  TDateTime start;
  TDateTime end;
  int countAfter;
  std::vector<TDateTime> expected;
};

// GoogleTest finds this through the argument's namespace when it reports a case; without it the
// struct would be printed as raw bytes.
void PrintTo(const QuarterDaysCase& c, std::ostream* out) {
  *out << c.name;
}

class QuarterDaysDates : public ::testing::TestWithParam<QuarterDaysCase> {};

TEST_P(QuarterDaysDates, ListsTheQuarterDaysOfTheWindow) {
  const QuarterDaysCase& c = GetParam();
  // A new set for each case, so the filler that does nothing really leaves it empty.
  VQuarterDays set;
  c.fill(set);
  EXPECT_EQ(ListDates(set, c.countBefore, c.start, c.end, c.countAfter), c.expected);
}

const auto kEnglishTraditional = [](VQuarterDays& s) { s.SetEnglishTraditional(); };

// When the end comes before the start, the dates around are counted from the start: for 1 May 2007
// the one before is 25 March and the one after is 24 June. An empty set gives no dates even when
// one before and one after are asked for.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuarterDaysDates,
    ::testing::Values(
        QuarterDaysCase{"OneYear",
                        kEnglishTraditional,
                        0,
                        D(1, 1, 2007),
                        D(31, 12, 2007),
                        0,
                        {D(25, 3, 2007), D(24, 6, 2007), D(29, 9, 2007), D(25, 12, 2007)}},
        QuarterDaysCase{"OneYearWithOneBeforeAndAfter",
                        kEnglishTraditional,
                        1,
                        D(1, 1, 2007),
                        D(31, 12, 2007),
                        1,
                        {D(25, 12, 2006), D(25, 3, 2007), D(24, 6, 2007), D(29, 9, 2007),
                         D(25, 12, 2007), D(25, 3, 2008)}},
        QuarterDaysCase{"TwoBeforeCrossTheYear",
                        kEnglishTraditional,
                        2,
                        D(1, 1, 2007),
                        D(31, 3, 2007),
                        0,
                        {D(29, 9, 2006), D(25, 12, 2006), D(25, 3, 2007)}},
        QuarterDaysCase{"StartAndEndOnQuarterDaysAreListed",
                        kEnglishTraditional,
                        0,
                        D(24, 6, 2007),
                        D(29, 9, 2007),
                        0,
                        {D(24, 6, 2007), D(29, 9, 2007)}},
        QuarterDaysCase{"StartTheDayAfterAQuarterDay",
                        [](VQuarterDays& s) { s.SetEnglishModern(); },
                        0,
                        D(2, 1, 2007),
                        D(1, 4, 2007),
                        0,
                        {D(1, 4, 2007)}},
        QuarterDaysCase{"LeapDayInALeapYear",
                        SetLeapDaySet,
                        0,
                        D(1, 1, 2008),
                        D(31, 12, 2008),
                        0,
                        {D(29, 2, 2008), D(29, 8, 2008)}},
        QuarterDaysCase{"LeapDayOutsideLeapYears",
                        SetLeapDaySet,
                        1,
                        D(1, 3, 2007),
                        D(1, 3, 2008),
                        1,
                        {D(28, 2, 2007), D(29, 8, 2007), D(29, 2, 2008), D(29, 8, 2008)}},
        QuarterDaysCase{"YearsAcrossWithTwoBeforeAndAfter",
                        [](VQuarterDays& s) { s.SetEnglishModern(); },
                        2,
                        D(30, 12, 2007),
                        D(2, 1, 2010),
                        2,
                        {D(1, 7, 2007), D(1, 10, 2007), D(1, 1, 2008), D(1, 4, 2008), D(1, 7, 2008),
                         D(1, 10, 2008), D(1, 1, 2009), D(1, 4, 2009), D(1, 7, 2009),
                         D(1, 10, 2009), D(1, 1, 2010), D(1, 4, 2010), D(1, 7, 2010)}},
        QuarterDaysCase{"EndBeforeStartListsOnlyTheDatesAround",
                        kEnglishTraditional,
                        1,
                        D(1, 5, 2007),
                        D(1, 2, 2007),
                        1,
                        {D(25, 3, 2007), D(24, 6, 2007)}},
        QuarterDaysCase{"EmptySetGivesNoDates",
                        [](VQuarterDays&) {},
                        1,
                        D(1, 1, 2007),
                        D(31, 12, 2007),
                        1,
                        {}}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(VQuarterDaysTest, PresetsReplaceTheDaysInCalendarOrder) {
  using Days = std::vector<std::pair<int, int>>;
  const auto days = [](const VQuarterDays& set) {
    Days result;
    for (int i = 0; i < set.Count(); ++i) {
      result.emplace_back(set.QuarterDay(i).Day, set.QuarterDay(i).Month);
    }
    return result;
  };
  VQuarterDays set;
  // This day must be gone after the first preset, which replaces the days instead of adding to
  // them.
  set.Add(5, 5);
  set.SetEnglishTraditional();
  EXPECT_EQ(days(set), (Days{{25, 3}, {24, 6}, {29, 9}, {25, 12}}));
  set.SetEnglishModern();
  EXPECT_EQ(days(set), (Days{{1, 1}, {1, 4}, {1, 7}, {1, 10}}));
  set.SetScottishTraditional();
  EXPECT_EQ(days(set), (Days{{2, 2}, {15, 5}, {1, 8}, {11, 11}}));
  set.SetScottishModern();
  EXPECT_EQ(days(set), (Days{{28, 2}, {28, 5}, {28, 8}, {28, 11}}));
  set.SetIrish();
  EXPECT_EQ(days(set), (Days{{25, 3}, {24, 6}, {29, 9}, {25, 12}}));
  EXPECT_EQ(set.GetPeriodsPerYear(), 4);
}

TEST(VQuarterDaysTest, StepsFromTheDateLastProduced) {
  VQuarterDays set;
  set.SetEnglishTraditional();
  // 26 December is past the last quarter day of 2007, so the search wraps to index 0 in 2008.
  EXPECT_EQ(set.First(D(26, 12, 2007)), D(25, 3, 2008));
  EXPECT_EQ(set.Cursor(), 0);
  // Stepping back from index 0 wraps to index 3 and takes the year back with it.
  EXPECT_EQ(set.Previous(D(25, 3, 2008)), D(25, 12, 2007));
  EXPECT_EQ(set.Cursor(), 3);
  EXPECT_EQ(set.Next(D(25, 12, 2007)), D(25, 3, 2008));
  EXPECT_EQ(set.Next(D(25, 3, 2008)), D(24, 6, 2008));
  // A start that is itself a quarter day is returned, not skipped.
  EXPECT_EQ(set.First(D(29, 9, 2007)), D(29, 9, 2007));
  EXPECT_EQ(set.Cursor(), 2);
}

TEST(VQuarterDaysTest, AssignCopiesTheDaysButNotTheName) {
  VQuarterDays source;
  source.Name = "Source";
  source.SetScottishTraditional();
  VQuarterDays copy;
  copy.Name = "Copy";
  // A day of its own, so that the count of 4 below proves Assign drops it rather than appending.
  copy.Add(1, 1);
  copy.Assign(source);
  EXPECT_EQ(copy.Name, "Copy");
  // Stops the test on a wrong count, because the read at index 3 below needs four days.
  ASSERT_EQ(copy.Count(), 4);
  EXPECT_EQ(copy.QuarterDay(0).Day, 2);
  EXPECT_EQ(copy.QuarterDay(3).Month, 11);
  EXPECT_EQ(copy.QuarterDay(0).DateInYear(2007), D(2, 2, 2007));
}

}  // namespace
}  // namespace brantor
