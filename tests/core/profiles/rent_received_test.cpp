/*
 * Checks how a rent-received profile turns its fields into a description, a payments-per-year
 * figure and a list of payment dates. The fixture owns the quarter-day sets; a VRentReceived gets
 * a pointer to them and finds its set by name when it is queried. The tests set the public fields
 * directly and then query, with no call in between to announce the change. The date helper D takes
 * day, month, year.
 */
#include "core/profiles/rent_received.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/schedules/schedule_test_support.h"

namespace brantor {
namespace {

using testing::D;

class VRentReceivedTest : public ::testing::Test {
 protected:
  VRentReceivedTest() { quarterDays_.SetDefaults(); }

  // Copies the result into a vector so that a test can compare the whole list, order included, in
  // one expectation.
  std::vector<TDateTime> DatesIn(VRentReceived& received, TDateTime start, TDateTime end) {
    VDates dates;
    dates.Add(1);  // a stale date the query must clear
    received.GetDates(dates, 0, start, end, 0);
    std::vector<TDateTime> result;
    for (int i = 0; i < dates.Count(); ++i) result.push_back(dates[i]);
    return result;
  }

  // GoogleTest builds a new fixture for each test, so a set added by one test is not seen by
  // another. The profiles point at this member and, being locals of the test body, are gone before
  // it is.
  VQuarterDaysProfile quarterDays_;
};

struct ShapeCase {
  TRentRecurrence recurrence;
  int frequency;
  std::string description;
  int paymentsPerYear;
};

TEST_F(VRentReceivedTest, DescriptionAndPaymentsPerYearFollowTheRecurrence) {
  using enum TRentRecurrence;
  // A weekly frequency of 0 counts as 1, and larger frequencies divide the yearly count: 52 / 2 =
  // 26 and 12 / 3 = 4.
  const ShapeCase cases[] = {
      {QuarterDays, 1, "English Traditional Qtr Days", 4},
      {Weekly, 0, "Weekly", 52},
      {Weekly, 1, "Weekly", 52},
      {Weekly, 2, "Every 2 Weeks", 26},
      {Monthly, 1, "Monthly", 12},
      {Monthly, 3, "Every 3 Months", 4},
      {Quarterly, 1, "Quarterly", 4},
      {HalfYearly, 1, "Half-Yearly", 2},
      {Yearly, 1, "Yearly", 1},
  };
  for (const ShapeCase& c : cases) {
    VRentReceived received(&quarterDays_);
    received.QuarterDaysProfileName = "English Traditional";
    received.Recurrence = c.recurrence;
    received.Frequency = c.frequency;
    EXPECT_EQ(received.GetDescription(), c.description);
    EXPECT_EQ(received.GetPaymentsPerYear(), c.paymentsPerYear) << c.description;
  }
}

TEST_F(VRentReceivedTest, QuarterDaySetIsFoundIgnoringCase) {
  VRentReceived received(&quarterDays_);
  received.QuarterDaysProfileName = "english traditional";
  EXPECT_EQ(
      DatesIn(received, D(1, 1, 2008), D(31, 12, 2008)),
      (std::vector<TDateTime>{D(25, 3, 2008), D(24, 6, 2008), D(29, 9, 2008), D(25, 12, 2008)}));
}

TEST_F(VRentReceivedTest, UnknownQuarterDaySetGivesNoScheduleAndNoDates) {
  // Recurrence keeps its default, quarter days, so the name alone decides whether there is a
  // schedule.
  VRentReceived received(&quarterDays_);
  received.QuarterDaysProfileName = "Martian";
  EXPECT_EQ(received.GetSchedule(), nullptr);
  EXPECT_EQ(received.GetPaymentsPerYear(), 0);
  EXPECT_TRUE(DatesIn(received, D(1, 1, 2008), D(31, 12, 2008)).empty());
}

TEST_F(VRentReceivedTest, EditsTakeEffectAtTheNextQuery) {
  VRentReceived received(&quarterDays_);
  received.Recurrence = TRentRecurrence::Monthly;
  received.DayOfMonth = 15;
  EXPECT_EQ(DatesIn(received, D(1, 1, 2008), D(31, 3, 2008)),
            (std::vector<TDateTime>{D(15, 1, 2008), D(15, 2, 2008), D(15, 3, 2008)}));
  // October is not set anywhere: it is April, month 4, plus six months.
  received.Recurrence = TRentRecurrence::HalfYearly;
  received.DayOfMonth = 1;
  received.MonthOfYear = 4;
  EXPECT_EQ(DatesIn(received, D(1, 1, 2008), D(31, 12, 2008)),
            (std::vector<TDateTime>{D(1, 4, 2008), D(1, 10, 2008)}));
}

TEST_F(VRentReceivedTest, EachQueryReadsTheQuarterDaySetAsItIsThen) {
  VQuarterDays& custom = quarterDays_.AddQuarterDays("Custom");
  custom.Add(10, 5);
  VRentReceived received(&quarterDays_);
  received.QuarterDaysProfileName = "English Traditional";
  const TDateTime start = D(1, 1, 2008);
  const TDateTime end = D(31, 12, 2008);
  EXPECT_EQ(
      DatesIn(received, start, end),
      (std::vector<TDateTime>{D(25, 3, 2008), D(24, 6, 2008), D(29, 9, 2008), D(25, 12, 2008)}));

  received.QuarterDaysProfileName = "custom";
  EXPECT_EQ(DatesIn(received, start, end), (std::vector<TDateTime>{D(10, 5, 2008)}));
  // Added last but dated first: the dates come out in calendar order, not in the order the days
  // were added.
  custom.Add(3, 1);
  EXPECT_EQ(DatesIn(received, start, end), (std::vector<TDateTime>{D(3, 1, 2008), D(10, 5, 2008)}));

  received.QuarterDaysProfileName = "Martian";
  EXPECT_EQ(received.GetSchedule(), nullptr);
  EXPECT_TRUE(DatesIn(received, start, end).empty());

  received.QuarterDaysProfileName = "Scottish Modern";
  EXPECT_EQ(
      DatesIn(received, start, end),
      (std::vector<TDateTime>{D(28, 2, 2008), D(28, 5, 2008), D(28, 8, 2008), D(28, 11, 2008)}));
  // The set name stays "Scottish Modern" but plays no part in a yearly schedule.
  received.Recurrence = TRentRecurrence::Yearly;
  received.DayOfMonth = 7;
  received.MonthOfYear = 7;
  EXPECT_EQ(DatesIn(received, start, end), (std::vector<TDateTime>{D(7, 7, 2008)}));
  received.Recurrence = TRentRecurrence::QuarterDays;
  received.QuarterDaysProfileName = "Custom";
  // The range runs from February to February, so 3 January 2008 falls before it and 10 May 2010
  // after it, while both days appear for 2009.
  EXPECT_EQ(DatesIn(received, D(1, 2, 2008), D(1, 2, 2010)),
            (std::vector<TDateTime>{D(10, 5, 2008), D(3, 1, 2009), D(10, 5, 2009), D(3, 1, 2010)}));
}

TEST_F(VRentReceivedTest, AssignCopiesTheFieldsButNotTheSchedule) {
  VRentReceived source(&quarterDays_);
  source.Recurrence = TRentRecurrence::Weekly;
  source.QuarterDaysProfileName = "Irish";
  source.Advance = true;
  source.Frequency = 2;
  source.WeekDay = TWeekDay::Friday;
  source.DayOfMonth = 9;
  source.MonthOfYear = 7;
  // Makes the source build its schedule before the copy, so that a shared pointer would show up in
  // the last check.
  ASSERT_NE(source.GetSchedule(), nullptr);

  VRentReceived copy(&quarterDays_);
  copy.Assign(source);
  EXPECT_EQ(copy.Recurrence, TRentRecurrence::Weekly);
  EXPECT_EQ(copy.QuarterDaysProfileName, "Irish");
  EXPECT_TRUE(copy.Advance);
  EXPECT_EQ(copy.Frequency, 2);
  EXPECT_EQ(copy.WeekDay, TWeekDay::Friday);
  EXPECT_EQ(copy.DayOfMonth, 9);
  EXPECT_EQ(copy.MonthOfYear, 7);
  EXPECT_NE(copy.GetSchedule(), source.GetSchedule());
}

}  // namespace
}  // namespace brantor
