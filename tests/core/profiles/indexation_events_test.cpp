/*
 * Checks VIndexationEvents, a list of dated events kept in order with one per date. Events enter
 * by AddDate or AddEvent, SetHolidays then marks those held by a lease's indexation holiday, and
 * AddRows writes the events into a rental profile. The holiday tests add all their dates before
 * calling SetHolidays. The fixture resets the process-wide display formats because error texts
 * print dates.
 */
#include "core/profiles/indexation_events.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "core/profiles/rental_profile.h"
#include "core/runtime/error.h"
#include "core/runtime/format_settings.h"
#include "support/rental_rows.h"

namespace brantor {
namespace {

using testing::RowFacts;
using testing::RowsOf;

TDateTime D(int year, int month, int day) {
  return EncodeDate(year, month, day);
}

std::vector<TDateTime> DatesOf(const VIndexationEvents& events) {
  std::vector<TDateTime> dates;
  for (int i = 0; i < events.GetCount(); ++i) dates.push_back(events.GetEvent(i).Date);
  return dates;
}

// Error texts carry dates in the display formats the application sets at start-up.
class IndexationEventsTest : public ::testing::Test {
 protected:
  // The old settings are copied before the body overwrites them, so the expected text 01/01/2008
  // does not depend on what ran before.
  IndexationEventsTest() : savedSettings_(DisplayFormatSettings()) {
    DisplayFormatSettings() = FormatSettings{};
  }
  ~IndexationEventsTest() override { DisplayFormatSettings() = savedSettings_; }

 private:
  FormatSettings savedSettings_;
};

TEST_F(IndexationEventsTest, EventsStayInDateOrderOnePerDate) {
  VIndexationEvents events;
  events.AddDate(D(2008, 1, 1));
  events.AddDate(D(2006, 1, 1));
  // A repeated AddDate is ignored, unlike a repeated AddEvent, which raises.
  events.AddDate(D(2008, 1, 1));
  VIndexationEvent& review = events.AddEvent(D(2007, 1, 1));
  review.Amount = 120000;
  // Index 2 is 01/01/2008 at this point. The insertion below moves it to index 3, yet the pointer
  // and the reference must still lead to the same events, so events may not be relocated when
  // others are added.
  VIndexationEvent* last = &events.GetEvent(2);
  events.AddEvent(D(2005, 6, 1));

  EXPECT_EQ(DatesOf(events),
            (std::vector{D(2005, 6, 1), D(2006, 1, 1), D(2007, 1, 1), D(2008, 1, 1)}));
  EXPECT_EQ(events.IndexOf(D(2007, 1, 1)), 2);
  EXPECT_EQ(events.IndexOf(D(2007, 1, 2)), -1);
  EXPECT_EQ(events.FindEvent(D(2007, 1, 1)), &review);
  EXPECT_EQ(events.FindEvent(D(2008, 1, 1)), last);
  // A TDateTime's fraction is the time of day, and noon does not match midnight: lookups need the
  // exact value.
  EXPECT_EQ(events.FindEvent(D(2007, 1, 1) + 0.5), nullptr);
  EXPECT_EQ(events.GetEvent(2).Amount, 120000);
  EXPECT_THROW(events.GetEvent(4), EVError);
  EXPECT_THROW(events.GetEvent(-1), EVError);
}

TEST_F(IndexationEventsTest, AddingASecondEventOnADateRaises) {
  VIndexationEvents events;
  events.AddDate(D(2008, 1, 1));
  try {
    events.AddEvent(D(2008, 1, 1));
    FAIL() << "no error";
  } catch (const EVError& e) {
    EXPECT_STREQ(e.what(), "AddEvent: Event already exists at 01/01/2008");
  }
  // The refused event leaves the list as it was.
  EXPECT_EQ(events.GetCount(), 1);
}

TEST_F(IndexationEventsTest, AddRowsPutsAnIndexedRowOnEachEventDateInDateOrder) {
  VRentalProfile profile;
  // The relet row goes in before the earlier lease start, and the profile still comes out by date.
  // The indexed rows carry 0 because no rent has been calculated yet.
  profile.AddRow(TRentEvent::Relet, TRentBasis::FullERV, D(2010, 1, 1), Money::FromDouble(90000));
  profile.AddRow(TRentEvent::LeaseStart, TRentBasis::Current, D(2005, 1, 1),
                 Money::FromDouble(80000));
  VIndexationEvents events;
  events.AddDate(D(2009, 1, 1));
  events.AddDate(D(2006, 1, 1));
  events.AddRows(profile);
  using E = TRentEvent;
  using B = TRentBasis;
  EXPECT_EQ(RowsOf(profile),
            (std::vector<RowFacts>{{E::LeaseStart, B::Current, D(2005, 1, 1), 80000},
                                   {E::Indexation, B::Indexed, D(2006, 1, 1), 0},
                                   {E::Indexation, B::Indexed, D(2009, 1, 1), 0},
                                   {E::Relet, B::FullERV, D(2010, 1, 1), 90000}}));
}

// One holiday and the months left expected for the events, in date order; 0 means that the event
// is not held.
struct HolidayCase {
  const char* what;
  TDateTime from;
  int holidayMonths;
  // Whether the anniversary was moved off the lease start's day, which changes the rule for
  // holding an event.
  bool moved;
  std::vector<TDateTime> dates;
  std::vector<int> monthsLeft;
};

void PrintTo(const HolidayCase& c, std::ostream* os) {
  *os << c.what;
}

// The base fixture already derives from testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class IndexationHolidayTest : public IndexationEventsTest,
                              public ::testing::WithParamInterface<HolidayCase> {};

TEST_P(IndexationHolidayTest, AnEventIsHeldWhileItsYearOrItsDateFallsInTheHoliday) {
  const HolidayCase& c = GetParam();
  VIndexationEvents events;
  for (TDateTime date : c.dates) events.AddDate(date);
  events.SetHolidays(c.holidayMonths, c.from, c.moved);
  std::vector<int> monthsLeft;
  for (int i = 0; i < events.GetCount(); ++i) {
    monthsLeft.push_back(events.GetEvent(i).HolidayMonthsLeft);
  }
  EXPECT_EQ(monthsLeft, c.monthsLeft);
}

// Here an event is held when the year that ends on it began inside the holiday, and the months
// left are counted at that beginning. With 18 months from 01/01/2005, the 2007 event's year begins
// twelve months in, leaving 6; the 2008 event's year begins after the end, leaving 0. The year is
// counted back from the event's own date, so a missing anniversary changes nothing.
INSTANTIATE_TEST_SUITE_P(
    OnTheLeaseStartsDay, IndexationHolidayTest,
    ::testing::Values(
        HolidayCase{"no holiday", D(2005, 1, 1), 0, false, {D(2006, 1, 1), D(2007, 1, 1)}, {0, 0}},
        HolidayCase{"a year leaves the first anniversary unindexed",
                    D(2005, 1, 1),
                    12,
                    false,
                    {D(2006, 1, 1), D(2007, 1, 1), D(2008, 1, 1)},
                    {12, 0, 0}},
        HolidayCase{"two years leave the first two",
                    D(2005, 1, 1),
                    24,
                    false,
                    {D(2006, 1, 1), D(2007, 1, 1), D(2008, 1, 1), D(2009, 1, 1)},
                    {24, 12, 0, 0}},
        // The holiday covers half of the first year.
        HolidayCase{"six months hold the first anniversary",
                    D(2005, 1, 1),
                    6,
                    false,
                    {D(2006, 1, 1), D(2007, 1, 1)},
                    {6, 0}},
        // The year up to 2007 starts inside the holiday, which ends on 01/07/2006.
        HolidayCase{"eighteen months hold the first two",
                    D(2005, 1, 1),
                    18,
                    false,
                    {D(2006, 1, 1), D(2007, 1, 1), D(2008, 1, 1)},
                    {18, 6, 0}},
        // The anniversary of 2006 belongs to a review: the year up to 2007 is all after the
        // holiday.
        HolidayCase{"an anniversary taken by a review still ends a year",
                    D(2005, 1, 1),
                    12,
                    false,
                    {D(2007, 1, 1), D(2008, 1, 1)},
                    {0, 0}},
        HolidayCase{"a longer holiday over an anniversary taken by a review",
                    D(2005, 1, 1),
                    30,
                    false,
                    {D(2007, 1, 1), D(2008, 1, 1), D(2009, 1, 1)},
                    {18, 6, 0}},
        // The holiday ends on 28/02/2009, the first anniversary, eleven whole months on.
        HolidayCase{"a 29 February lease",
                    D(2008, 2, 29),
                    12,
                    false,
                    {D(2009, 2, 28), D(2010, 2, 28), D(2011, 2, 28)},
                    {12, 0, 0}}));

// Here the event's own date decides: it is held up to and including the holiday's last day. The
// months left are counted from the event before, or from the start for the first. With 24 months
// from 25/03/2005, the event of 2007 follows one that lies nine whole months in, leaving 15. In
// the last case 25/03/2006 follows an event eleven whole months in, leaving 1, and the day after
// is free.
INSTANTIATE_TEST_SUITE_P(
    Moved, IndexationHolidayTest,
    ::testing::Values(
        // The holiday ends on 25/03/2006, before the second anniversary on 1 January.
        HolidayCase{"anniversary moved off the lease start's day",
                    D(2005, 3, 25),
                    12,
                    true,
                    {D(2006, 1, 1), D(2007, 1, 1), D(2008, 1, 1)},
                    {12, 0, 0}},
        HolidayCase{"anniversary moved before the holiday's end",
                    D(2005, 3, 25),
                    24,
                    true,
                    {D(2006, 1, 1), D(2007, 1, 1), D(2008, 1, 1)},
                    {24, 15, 0}},
        // Ends on 01/07/2006: the anniversary of 2007 is indexed.
        HolidayCase{
            "eighteen months", D(2005, 1, 1), 18, true, {D(2006, 1, 1), D(2007, 1, 1)}, {18, 0}},
        HolidayCase{"six months end before the first anniversary",
                    D(2005, 3, 25),
                    6,
                    true,
                    {D(2006, 1, 1), D(2007, 1, 1)},
                    {0, 0}},
        HolidayCase{"an anniversary on the holiday's last day",
                    D(2005, 3, 25),
                    12,
                    true,
                    {D(2006, 3, 24), D(2006, 3, 25), D(2006, 3, 26)},
                    {12, 1, 0}}));

}  // namespace
}  // namespace brantor
