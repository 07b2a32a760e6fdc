/*
 * Checks how the plain fields of a recurrence turn into dates, a description, an interval in
 * months and a number of periods per year. GetDates empties the caller's list and fills it with
 * the dates inside both the window asked for and the recurrence's own span; an empty StartDate or
 * EndDate leaves that side to the window. Fields may be edited between calls, and the next query
 * follows the edit without any refresh call.
 */
#include "core/profiles/recurrence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime/error.h"
#include "core/schedules/schedule_test_support.h"

namespace brantor {
namespace {

using testing::D;

// Copies the dates into a vector so that one EXPECT_EQ compares their number, order and values
// together.
std::vector<TDateTime> DatesOf(const VDates& dates) {
  std::vector<TDateTime> result;
  for (int i = 0; i < dates.Count(); ++i) result.push_back(dates[i]);
  return result;
}

struct RecurrenceShapeCase {
  TRecurrenceType type;
  int frequency;
  std::string description;
  int intervalMonths;
  int periodsPerYear;
};

TEST(VRecurrenceTest, DescriptionIntervalAndPeriodsFollowTypeAndFrequency) {
  using enum TRecurrenceType;
  // Divisions drop the remainder: every 5 months gives 12 / 5 = 2 periods, and every 9 weeks gives
  // 52 / 9 = 5. A frequency of 0 is described and counted as if it were 1, yet its interval is 0
  // months. Yearly recurrences keep 1 period whatever the frequency, although the interval for 2
  // is 24 months.
  const RecurrenceShapeCase cases[] = {
      {Yearly, 1, "Every year", 12, 1},     {Yearly, 2, "Every 2 years", 24, 1},
      {Yearly, 0, "Every year", 0, 1},      {Monthly, 1, "Every month", 1, 12},
      {Monthly, 2, "Every 2 months", 2, 6}, {Monthly, 3, "Every 3 months", 3, 4},
      {Monthly, 5, "Every 5 months", 5, 2}, {Monthly, 0, "Every month", 0, 12},
      {Weekly, 1, "Every week", 0, 52},     {Weekly, 2, "Every 2 weeks", 0, 26},
      {Weekly, 4, "Every 4 weeks", 1, 13},  {Weekly, 6, "Every 6 weeks", 1, 8},
      {Weekly, 9, "Every 9 weeks", 2, 5},   {Weekly, 0, "Every week", 0, 52},
      {Weekly, -3, "Every week", 0, 52},
  };
  for (const RecurrenceShapeCase& c : cases) {
    VRecurrence recurrence;
    recurrence.Type = c.type;
    recurrence.Frequency = c.frequency;
    const std::string label = std::string(EnumToText(c.type)) + " " + std::to_string(c.frequency);
    EXPECT_EQ(recurrence.GetDescription(), c.description) << label;
    EXPECT_EQ(recurrence.GetIntervalMonths(), c.intervalMonths) << label;
    EXPECT_EQ(recurrence.GetPeriodsPerYear(), c.periodsPerYear) << label;
  }
}

TEST(VRecurrenceTest, HugeYearlyFrequencyDoesNotOverflowTheInterval) {
  VRecurrence recurrence;
  // 2000000000 years times 12 is 24000000000 months, too many for a 32-bit int. The interval stops
  // at the largest such value and does not wrap round. The type is left alone because a new
  // recurrence is yearly.
  recurrence.Frequency = 2000000000;
  EXPECT_EQ(recurrence.GetIntervalMonths(), 2147483647);
}

struct WindowCase {
  std::string name;
  TRecurrenceType type;
  int frequency;
  int dayOfMonth;
  TDateTime startDate, endDate;  // of the recurrence
  TDateTime from, to;            // the window asked for
  std::vector<TDateTime> expected;
};

TEST(VRecurrenceTest, ListsOnlyTheDatesInsideItsOwnSpanAndTheWindow) {
  using enum TRecurrenceType;
  const TDateTime yearStart = D(1, 1, 2008);
  const TDateTime yearEnd = D(31, 12, 2008);
  // The frequency counts from the recurrence's own start where one is set: every 3 months from
  // 1/3/2008 gives March, June, September and December, while counting from the window's start
  // would give January and April. With no start date, every 2 months does count from the window's
  // January.
  const WindowCase cases[] = {
      {"start and end set",
       Monthly,
       1,
       15,
       D(1, 3, 2008),
       D(30, 6, 2008),
       yearStart,
       yearEnd,
       {D(15, 3, 2008), D(15, 4, 2008), D(15, 5, 2008), D(15, 6, 2008)}},
      {"no end date: the window's end",
       Monthly,
       3,
       15,
       D(1, 3, 2008),
       kEmptyDate,
       yearStart,
       yearEnd,
       {D(15, 3, 2008), D(15, 6, 2008), D(15, 9, 2008), D(15, 12, 2008)}},
      {"no start date: the window's start",
       Monthly,
       2,
       15,
       kEmptyDate,
       D(30, 6, 2008),
       yearStart,
       yearEnd,
       {D(15, 1, 2008), D(15, 3, 2008), D(15, 5, 2008)}},
      {"both ends inclusive",
       Monthly,
       1,
       1,
       D(1, 3, 2008),
       D(1, 6, 2008),
       yearStart,
       yearEnd,
       {D(1, 3, 2008), D(1, 4, 2008), D(1, 5, 2008), D(1, 6, 2008)}},
      {"a span wider than the window",
       Monthly,
       1,
       10,
       D(1, 1, 2000),
       D(1, 1, 2020),
       D(1, 2, 2008),
       D(30, 4, 2008),
       {D(10, 2, 2008), D(10, 3, 2008), D(10, 4, 2008)}},
      {"an end before the start",
       Monthly,
       1,
       10,
       D(1, 6, 2008),
       D(1, 3, 2008),
       yearStart,
       yearEnd,
       {}},
      // Weeks count from the first Sunday on or after the start (1/3/2008 is a Saturday).
      {"weekly from the start date",
       Weekly,
       2,
       1,
       D(1, 3, 2008),
       D(31, 3, 2008),
       yearStart,
       yearEnd,
       {D(2, 3, 2008), D(16, 3, 2008), D(30, 3, 2008)}},
  };
  for (const WindowCase& c : cases) {
    VRecurrence recurrence;
    recurrence.Type = c.type;
    recurrence.Frequency = c.frequency;
    recurrence.DayOfMonth = c.dayOfMonth;
    recurrence.StartDate = c.startDate;
    recurrence.EndDate = c.endDate;
    VDates dates;
    dates.Add(D(1, 1, 1990));  // left over from an earlier call; must not survive
    recurrence.GetDates(dates, c.from, c.to);
    EXPECT_EQ(DatesOf(dates), c.expected) << c.name;
  }
}

TEST(VRecurrenceTest, YearlyFrequencyKeepsTheDatesAYearApart) {
  VRecurrence recurrence;
  recurrence.Frequency = 2;
  recurrence.DayOfMonth = 24;
  recurrence.MonthOfYear = 6;
  VDates dates;
  // The frequency of 2 shows in the description and the interval below, but not in the dates: 24
  // June is listed for each of the four years.
  recurrence.GetDates(dates, D(1, 1, 2008), D(31, 12, 2011));
  const std::vector<TDateTime> expected = {D(24, 6, 2008), D(24, 6, 2009), D(24, 6, 2010),
                                           D(24, 6, 2011)};
  EXPECT_EQ(DatesOf(dates), expected);
  EXPECT_EQ(recurrence.GetDescription(), "Every 2 years");
  EXPECT_EQ(recurrence.GetIntervalMonths(), 24);
}

TEST(VRecurrenceTest, DatesFollowFieldEditsBetweenQueries) {
  VRecurrence recurrence;
  recurrence.Type = TRecurrenceType::Monthly;
  recurrence.DayOfMonth = 31;
  VDates dates;
  // Day 31 is cut to the length of each month separately, so February 2008 gives 29 and March goes
  // back to 31.
  recurrence.GetDates(dates, D(1, 1, 2008), D(31, 3, 2008));
  EXPECT_EQ(DatesOf(dates), (std::vector{D(31, 1, 2008), D(29, 2, 2008), D(31, 3, 2008)}));
  // Every second month now counts from January, so February drops out.
  recurrence.Frequency = 2;
  recurrence.GetDates(dates, D(1, 1, 2008), D(31, 3, 2008));
  EXPECT_EQ(DatesOf(dates), (std::vector{D(31, 1, 2008), D(31, 3, 2008)}));
}

TEST(VRecurrenceTest, UnknownTypeRaises) {
  VRecurrence recurrence;
  // A cast can put a value into the enum that none of its names has. GetDates and
  // GetPeriodsPerYear raise on it, but GetIntervalMonths quietly returns 0, so an interval of 0 is
  // no proof of a valid type.
  recurrence.Type = static_cast<TRecurrenceType>(3);
  VDates dates;
  try {
    recurrence.GetDates(dates, D(1, 1, 2008), D(31, 12, 2008));
    FAIL() << "no error";
  } catch (const EVError& error) {
    EXPECT_STREQ(error.what(), "Unknown RecurrenceType in VRecurrence.UpdateState");
  }
  EXPECT_THROW(recurrence.GetPeriodsPerYear(), EVError);
  EXPECT_EQ(recurrence.GetIntervalMonths(), 0);
}

TEST(VRecurrenceTest, AssignCopiesEveryField) {
  VRecurrence source;
  // Each value differs from what a new recurrence holds, so a field that Assign left out would
  // show up as a mismatch. A field added to the class needs a line here and a check below.
  source.Type = TRecurrenceType::Weekly;
  source.Amount = TRecurrenceAmount::Total;
  source.Frequency = 3;
  source.WeekDay = TWeekDay::Friday;
  source.DayOfMonth = 17;
  source.MonthOfYear = 9;
  source.StartDate = D(1, 2, 2008);
  source.EndDate = D(1, 2, 2010);
  VRecurrence target;
  target.Assign(source);
  EXPECT_EQ(target.Type, source.Type);
  EXPECT_EQ(target.Amount, source.Amount);
  EXPECT_EQ(target.Frequency, source.Frequency);
  EXPECT_EQ(target.WeekDay, source.WeekDay);
  EXPECT_EQ(target.DayOfMonth, source.DayOfMonth);
  EXPECT_EQ(target.MonthOfYear, source.MonthOfYear);
  EXPECT_EQ(target.StartDate, source.StartDate);
  EXPECT_EQ(target.EndDate, source.EndDate);
}

TEST(VRecurrenceTest, DefaultsToEveryYearOnTheFirstOfJanuary) {
  VRecurrence recurrence;
  VDates dates;
  // The window opens one day after 1/1/2008, so the first date is in 2009. It closes on 1/1/2010,
  // which is still listed because the end is inclusive.
  recurrence.GetDates(dates, D(2, 1, 2008), D(1, 1, 2010));
  EXPECT_EQ(DatesOf(dates), (std::vector{D(1, 1, 2009), D(1, 1, 2010)}));
  EXPECT_EQ(recurrence.Amount, TRecurrenceAmount::Annual);
  EXPECT_EQ(recurrence.StartDate, kEmptyDate);
  EXPECT_EQ(recurrence.EndDate, kEmptyDate);
}

}  // namespace
}  // namespace brantor
