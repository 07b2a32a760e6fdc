/*
 * Checks the dates that weekly, monthly and anchored repeating schedules produce, along with their
 * month arithmetic and periods per year. Each table row holds a factory for its schedule and a
 * window. One shared test builds the schedule, lists its dates through the base class and compares
 * them with dates written out by hand. The three kinds treat odd input differently: a frequency
 * below 1 is read as 1, a repeating schedule with an impossible anchor gives no dates, and a bad
 * week day throws on construction.
 */
#include "core/schedules/schedule.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/runtime/error.h"
#include "core/schedules/monthly_schedule.h"
#include "core/schedules/repeat_schedule.h"
#include "core/schedules/weekly_schedule.h"
#include "schedule_test_support.h"

namespace brantor {
namespace {

using testing::D;
using testing::ListDates;

struct AddMonthsCase {
  int year, month, delta, expectedYear, expectedMonth;
};

TEST(VScheduleTest, AddMonthsCarriesWholeYearsBothWays) {
  // The rows that land on December guard the year border, where month 12 must not become month 0
  // of the next year: January 2007 less 13 months is December 2005.
  const AddMonthsCase cases[] = {
      {2007, 11, 3, 2008, 2},  {2007, 1, -13, 2005, 12}, {2007, 5, 0, 2007, 5},
      {2007, 12, 1, 2008, 1},  {2007, 1, -1, 2006, 12},  {2007, 12, -12, 2006, 12},
      {2007, 6, 30, 2009, 12}, {2007, 6, -30, 2004, 12},
  };
  for (const AddMonthsCase& c : cases) {
    // AddMonths changes both values in place, so it gets copies and the case keeps its input for
    // the failure messages.
    int year = c.year;
    int month = c.month;
    VSchedule::AddMonths(year, month, c.delta);
    EXPECT_EQ(year, c.expectedYear) << c.year << "/" << c.month << " by " << c.delta;
    EXPECT_EQ(month, c.expectedMonth) << c.year << "/" << c.month << " by " << c.delta;
  }
}

// The factory is called inside the test, so each case lists dates from a schedule of its own. The
// two counts ask for dates outside the window, which itself includes both start and end.
struct ScheduleCase {
  std::string name;
  std::function<std::unique_ptr<VSchedule>()> create;
  int countBefore;
  TDateTime start;
  TDateTime end;
  int countAfter;
  std::vector<TDateTime> expected;
};

// Makes GoogleTest show the case by name instead of as raw bytes.
void PrintTo(const ScheduleCase& c, std::ostream* out) {
  *out << c.name;
}

class ScheduleDates : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(ScheduleDates, ListsTheDatesOfTheWindow) {
  const ScheduleCase& c = GetParam();
  const std::unique_ptr<VSchedule> schedule = c.create();
  EXPECT_EQ(ListDates(*schedule, c.countBefore, c.start, c.end, c.countAfter), c.expected);
}

// This helper and the four after it return a factory to be called later, when their arguments no
// longer exist. The capture must therefore be by value; references would dangle.
const auto Weekly = [](int weekDay, int frequency) {
  return [=] { return VSchedule::CreateWeekly(weekDay, frequency); };
};
const auto Monthly = [](int day, int frequency) {
  return [=] { return VSchedule::CreateMonthly(day, frequency); };
};
// Takes an anchor date, not an interval: dates fall on this day in the anchor month and in every
// third month before and after it.
const auto Quarterly = [](int day, int month) {
  return [=] { return VSchedule::CreateQuarterly(day, month); };
};
const auto HalfYearly = [](int day, int month) {
  return [=] { return VSchedule::CreateHalfYearly(day, month); };
};
const auto Yearly = [](int day, int month) {
  return [=] { return VSchedule::CreateYearly(day, month); };
};

// Week days run from 0 for Sunday to 6 for Saturday, and a start on the right week day is itself
// listed. Every other week is counted from the first date found, so Sundays from Wednesday 3
// January 2007 are 7 January, 21 January and 4 February.
INSTANTIATE_TEST_SUITE_P(Weekly, ScheduleDates,
                         ::testing::Values(
                             // 3/1/2007 is a Wednesday.
                             ScheduleCase{"SundayEveryOtherWeekFromAWednesday",
                                          Weekly(0, 2),
                                          0,
                                          D(3, 1, 2007),
                                          D(4, 2, 2007),
                                          0,
                                          {D(7, 1, 2007), D(21, 1, 2007), D(4, 2, 2007)}},
                             ScheduleCase{"MondayFromAMondayWithOneBeforeAndAfter",
                                          Weekly(1, 1),
                                          1,
                                          D(1, 1, 2007),
                                          D(15, 1, 2007),
                                          1,
                                          {D(25, 12, 2006), D(1, 1, 2007), D(8, 1, 2007),
                                           D(15, 1, 2007), D(22, 1, 2007)}},
                             ScheduleCase{"FrequencyZeroIsEveryWeek",
                                          Weekly(6, 0),
                                          0,
                                          D(1, 1, 2007),
                                          D(20, 1, 2007),
                                          0,
                                          {D(6, 1, 2007), D(13, 1, 2007), D(20, 1, 2007)}},
                             ScheduleCase{"NegativeFrequencyIsEveryWeek",
                                          Weekly(6, -3),
                                          0,
                                          D(1, 1, 2007),
                                          D(13, 1, 2007),
                                          0,
                                          {D(6, 1, 2007), D(13, 1, 2007)}}),
                         [](const auto& testCase) { return testCase.param.name; });

// Day 31 is cut to the month's end but not lost: 28 February 2007 is followed by 31 March. Day 0
// is read as 1. A frequency of 3 counts from the first date found, so a start on 15 January gives
// 1 February, then 1 May, and one step back gives 1 November 2006.
INSTANTIATE_TEST_SUITE_P(
    Monthly, ScheduleDates,
    ::testing::Values(
        ScheduleCase{"Day31CutToShortMonths",
                     Monthly(31, 1),
                     0,
                     D(15, 1, 2007),
                     D(30, 4, 2007),
                     0,
                     {D(31, 1, 2007), D(28, 2, 2007), D(31, 3, 2007), D(30, 4, 2007)}},
        ScheduleCase{"Day31InALeapYear",
                     Monthly(31, 1),
                     0,
                     D(15, 1, 2008),
                     D(30, 4, 2008),
                     0,
                     {D(31, 1, 2008), D(29, 2, 2008), D(31, 3, 2008), D(30, 4, 2008)}},
        // The first date is searched month by month: 1/2, not 1/4.
        ScheduleCase{"EveryThreeMonthsWithOneBefore",
                     Monthly(1, 3),
                     1,
                     D(15, 1, 2007),
                     D(31, 12, 2007),
                     0,
                     {D(1, 11, 2006), D(1, 2, 2007), D(1, 5, 2007), D(1, 8, 2007), D(1, 11, 2007)}},
        ScheduleCase{
            "TwoAfter",
            Monthly(15, 1),
            0,
            D(1, 1, 2007),
            D(31, 3, 2007),
            2,
            {D(15, 1, 2007), D(15, 2, 2007), D(15, 3, 2007), D(15, 4, 2007), D(15, 5, 2007)}},
        ScheduleCase{"DayZeroIsTheFirst",
                     Monthly(0, 1),
                     0,
                     D(2, 1, 2007),
                     D(1, 3, 2007),
                     0,
                     {D(1, 2, 2007), D(1, 3, 2007)}},
        ScheduleCase{"FrequencyZeroIsEveryMonth",
                     Monthly(10, 0),
                     0,
                     D(1, 1, 2007),
                     D(31, 3, 2007),
                     0,
                     {D(10, 1, 2007), D(10, 2, 2007), D(10, 3, 2007)}}),
    [](const auto& testCase) { return testCase.param.name; });

// Unlike the monthly schedule, these keep in phase with the anchor month: anchored on 25 December,
// a start on 1 January 2007 gives 25 March, nine months ahead of that year's anchor. A day of 0,
// which the monthly schedule reads as 1, gives no dates here, and neither does a month of 0 or 13,
// even with dates before and after asked for.
INSTANTIATE_TEST_SUITE_P(
    Repeat, ScheduleDates,
    ::testing::Values(
        ScheduleCase{"YearlyAnchorPassedInTheStartYear",
                     Yearly(24, 6),
                     0,
                     D(1, 7, 2007),
                     D(31, 12, 2009),
                     0,
                     {D(24, 6, 2008), D(24, 6, 2009)}},
        // The quarters of the year before the anchor month are listed too.
        ScheduleCase{"QuarterlyAnchoredInDecember",
                     Quarterly(25, 12),
                     0,
                     D(1, 1, 2007),
                     D(31, 12, 2007),
                     0,
                     {D(25, 3, 2007), D(25, 6, 2007), D(25, 9, 2007), D(25, 12, 2007)}},
        ScheduleCase{
            "QuarterlyAnchoredInDecemberOverTwoYearsWithOneBefore",
            Quarterly(25, 12),
            1,
            D(1, 1, 2007),
            D(31, 12, 2008),
            0,
            {D(25, 12, 2006), D(25, 3, 2007), D(25, 6, 2007), D(25, 9, 2007), D(25, 12, 2007),
             D(25, 3, 2008), D(25, 6, 2008), D(25, 9, 2008), D(25, 12, 2008)}},
        ScheduleCase{"HalfYearlyAnchoredInSeptember",
                     HalfYearly(29, 9),
                     0,
                     D(1, 1, 2007),
                     D(31, 12, 2007),
                     1,
                     {D(29, 3, 2007), D(29, 9, 2007), D(29, 3, 2008)}},
        ScheduleCase{"QuarterlyStartOnTheAnchorWithOneBefore",
                     Quarterly(25, 3),
                     1,
                     D(25, 3, 2007),
                     D(25, 6, 2007),
                     0,
                     {D(25, 12, 2006), D(25, 3, 2007), D(25, 6, 2007)}},
        ScheduleCase{"QuarterlyStartAfterTheAnchor",
                     Quarterly(25, 3),
                     0,
                     D(26, 3, 2007),
                     D(31, 12, 2007),
                     0,
                     {D(25, 6, 2007), D(25, 9, 2007), D(25, 12, 2007)}},
        ScheduleCase{"QuarterlyDay31KeepsTheDayAfterShortMonths",
                     Quarterly(31, 1),
                     0,
                     D(1, 1, 2007),
                     D(31, 12, 2007),
                     0,
                     {D(31, 1, 2007), D(30, 4, 2007), D(31, 7, 2007), D(31, 10, 2007)}},
        ScheduleCase{
            "DayZeroGivesNoDates", Quarterly(0, 3), 1, D(1, 1, 2007), D(31, 12, 2007), 1, {}},
        ScheduleCase{
            "MonthZeroGivesNoDates", Yearly(25, 0), 1, D(1, 1, 2007), D(31, 12, 2007), 1, {}},
        ScheduleCase{"MonthOutsideTheYearGivesNoDates",
                     Yearly(25, 13),
                     1,
                     D(1, 1, 2007),
                     D(31, 12, 2007),
                     1,
                     {}}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(VScheduleTest, PeriodsPerYear) {
  EXPECT_EQ(VSchedule::CreateWeekly(0, 1)->GetPeriodsPerYear(), 52);
  EXPECT_EQ(VSchedule::CreateWeekly(0, 2)->GetPeriodsPerYear(), 26);
  EXPECT_EQ(VSchedule::CreateWeekly(0, 0)->GetPeriodsPerYear(), 52);
  EXPECT_EQ(VSchedule::CreateMonthly(1, 1)->GetPeriodsPerYear(), 12);
  // 12 / 5 is 2.4, cut to 2 whole periods.
  EXPECT_EQ(VSchedule::CreateMonthly(1, 5)->GetPeriodsPerYear(), 2);
  EXPECT_EQ(VSchedule::CreateMonthly(1, 0)->GetPeriodsPerYear(), 12);
  // A negative frequency counts as 1, just as 0 does, so the result stays positive.
  EXPECT_EQ(VSchedule::CreateMonthly(1, -4)->GetPeriodsPerYear(), 12);
  EXPECT_EQ(VSchedule::CreateQuarterly(1, 1)->GetPeriodsPerYear(), 4);
  EXPECT_EQ(VSchedule::CreateHalfYearly(1, 1)->GetPeriodsPerYear(), 2);
  EXPECT_EQ(VSchedule::CreateYearly(1, 1)->GetPeriodsPerYear(), 1);
  EXPECT_EQ(VRepeatSchedule(1, 0, 1).GetPeriodsPerYear(), 1);
}

// ISO numbers the days 1 for Monday to 7 for Sunday, so only Sunday changes, from 0 to 7.
TEST(VWeeklyScheduleTest, ConvertsWeekDaysToISONumbers) {
  EXPECT_EQ(VWeeklySchedule::ConvertWeekDay(0), 7);
  for (int day = 1; day <= 6; ++day) EXPECT_EQ(VWeeklySchedule::ConvertWeekDay(day), day);
  EXPECT_EQ(VWeeklySchedule(0, 1).ISOWeekDay(), 7);
  // 7 is refused as input although it is the ISO number for Sunday. The constructor itself throws,
  // so no schedule with a bad week day comes into being.
  for (int bad : {-1, 7}) {
    try {
      VWeeklySchedule schedule(bad, 1);
      // Reached only when the constructor does not throw.
      ADD_FAILURE() << "week day " << bad << " accepted";
    } catch (const EVError& e) {
      EXPECT_STREQ(e.what(), "Unknown WeekDay in VWeeklySchedule.ConvertWeekDay");
    }
  }
}

}  // namespace
}  // namespace brantor
