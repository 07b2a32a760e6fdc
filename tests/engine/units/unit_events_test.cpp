/*
 * Checks how a unit's events become the layers of an income flow. VUnitEvents gathers the rent
 * events of the unit's rental profile, the events of a head lease with a profile rent and the
 * starts and ends of costs, then builds a layer for each date left. VEventProfile underneath keeps
 * the first caption given to a date and sorts by day, which decides the caption where events meet.
 */
#include "engine/units/unit_events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/income/income_flow.h"
#include "flow_lines.h"
#include "support/let_unit_model.h"

namespace brantor {
namespace {

using testing::Day;
using testing::FlowLines;
using Lines = std::vector<std::string>;

class UnitEventsTest : public ::testing::Test, protected testing::LetUnitModel {
 protected:
  // The unit's layers at date as "event dd/mm/yyyy".
  Lines LayersAt(TDateTime date) {
    // The profile is calculated afresh for the date, because the layers are built from its rows.
    // Only events are added at this stage, without rent or capitalisation lines, so FlowLines
    // gives one text a layer.
    Unit.CalcRentalProfile(date, Options);
    VUnitEvents(Unit, Unit.RentalProfile).Build(flow_, date);
    return FlowLines(flow_);
  }

  // A head lease whose head rent follows its own profile: from 2000, reviewed every five years.
  VHeadLease& LetUnderProfileHeadRent() {
    VTenure& leasehold = AddLeasehold("Leasehold");
    Unit.TenureRef.SetObject(leasehold);
    VHeadLease& headLease = *leasehold.HeadLease;
    headLease.HeadRent = THeadRentMethod::Profile;
    headLease.Lease.ReviewFrequency = 5;
    // The head lease's own profile is not calculated yet: a test does that once it has made its
    // changes, and before it asks for the layers.
    return headLease;
  }

  VIncomeFlow flow_{"GBP"};
};

TEST_F(UnitEventsTest, ALayerForTheRentAtTheDateAndOneForEachLaterRentEvent) {
  EXPECT_EQ(LayersAt(Day(1, 6, 2007)),
            (Lines{"Current Rent 01/06/2007", "Review 01/01/2010", "Relet 01/01/2015"}));
  EXPECT_EQ(flow_.ReviewDate, Day(1, 1, 2010));
  EXPECT_EQ(flow_.LettingDate, Day(1, 1, 2015));
}

TEST_F(UnitEventsTest, AnOutstandingReviewShowsTheAnticipatedRent) {
  Unit.OutstandingRR = true;
  Unit.AnticipatedRent = 115000;
  EXPECT_EQ(LayersAt(Day(1, 6, 2011)), (Lines{"Anticipated Rent 01/06/2011", "Relet 01/01/2015"}));
  // The review of 1/1/2010 lies before the valuation date and the next event is the relet, so no
  // review date is left to report.
  EXPECT_EQ(flow_.ReviewDate, kEmptyDate);
}

TEST_F(UnitEventsTest, AHeadLeaseReviewOnTheDayOfTheUnitsReviewLeavesOneLayer) {
  VHeadLease& headLease = LetUnderProfileHeadRent();
  // Five-yearly reviews from 2000 bring the head lease to 1/1/2010 too, the day of the unit's
  // review. The unit's caption is the one that stays.
  headLease.CalcRentalProfile(Day(1, 6, 2007));
  EXPECT_EQ(LayersAt(Day(1, 6, 2007)),
            (Lines{"Current Rent 01/06/2007", "Review 01/01/2010", "Relet 01/01/2015"}));
}

TEST_F(UnitEventsTest, HeadLeaseEventsOfAProfileHeadRentAreCaptionedAsSuch) {
  VHeadLease& headLease = LetUnderProfileHeadRent();
  headLease.NextReviewDate = Day(1, 3, 2008);
  headLease.CalcRentalProfile(Day(1, 6, 2007));
  EXPECT_EQ(LayersAt(Day(1, 6, 2007)),
            (Lines{"Current Rent 01/06/2007", "Head Lease Review 01/03/2008", "Review 01/01/2010",
                   "Relet 01/01/2015"}));

  // The flow still holds the layers of the first build, and emptying it lets the comparison below
  // cover the second build alone.
  flow_.SetCount(0);
  headLease.HeadRent = THeadRentMethod::AsWhen;  // paid from the rents: no events of its own
  EXPECT_EQ(LayersAt(Day(1, 6, 2007)),
            (Lines{"Current Rent 01/06/2007", "Review 01/01/2010", "Relet 01/01/2015"}));
}

TEST_F(UnitEventsTest, RecurringIncomeCostsInValuationsStartAndEnd) {
  VCost& charge = AddCost("Service Charge", TCostBasis::Amount, 5000);
  charge.Recurrence.StartDate = Day(1, 1, 2008);
  charge.Recurrence.EndDate = Day(31, 12, 2009);
  // Each cost from here to "Signage" breaks one condition for having events: its schedule, its
  // type, its place in the valuation or the unit it applies to. They start on days of their own in
  // 2008, so a layer added by mistake would show and not merge with another.
  for (TCostSchedule schedule : {TCostSchedule::NonRecurring, TCostSchedule::Trigger}) {
    VCost& other = AddCost("Fit Out", TCostBasis::Amount, 1000);
    other.Schedule = schedule;
    other.Recurrence.StartDate = Day(1, 3, 2008);
  }
  VCost& capital = AddCost("Roof", TCostBasis::Amount, 1000);
  capital.Type = TCostType::Capital;
  capital.Recurrence.StartDate = Day(1, 4, 2008);
  VCost& excluded = AddCost("Insurance", TCostBasis::Amount, 1000);
  excluded.IncludeValuation = false;
  excluded.Recurrence.StartDate = Day(1, 5, 2008);
  VCost& otherUnits = AddCost("Signage", TCostBasis::Amount, 1000);
  otherUnits.ApplyUnitRef.SetObject(AddUnit("Unit 2"));
  otherUnits.Recurrence.StartDate = Day(1, 6, 2008);
  VCost& endless = AddCost("Cleaning", TCostBasis::Amount, 1000);
  endless.Recurrence.StartDate = Day(1, 7, 2008);
  endless.Recurrence.EndDate = Day(1, 7, 2008);  // not after its start: no end

  EXPECT_EQ(LayersAt(Day(1, 6, 2007)),
            (Lines{"Current Rent 01/06/2007", "Service Charge Starts 01/01/2008",
                   "Cleaning Starts 01/07/2008", "Service Charge Ends 31/12/2009",
                   "Review 01/01/2010", "Relet 01/01/2015"}));
}

TEST_F(UnitEventsTest, ACostAlreadyRunningAddsOnlyItsEnd) {
  VCost& charge = AddCost("Service Charge", TCostBasis::Amount, 5000);
  charge.Recurrence.StartDate = Day(1, 1, 2006);
  // Only the end could add a layer, as the start of 2006 is past at the valuation date. Here it
  // meets the review and gives way to it, while the end of 1/1/2009 below stands alone.
  charge.Recurrence.EndDate = Day(1, 1, 2010);  // a rent event already has the day
  EXPECT_EQ(LayersAt(Day(1, 6, 2007)),
            (Lines{"Current Rent 01/06/2007", "Review 01/01/2010", "Relet 01/01/2015"}));
  charge.Recurrence.EndDate = Day(1, 1, 2009);
  flow_.SetCount(0);
  EXPECT_EQ(LayersAt(Day(1, 6, 2007)),
            (Lines{"Current Rent 01/06/2007", "Service Charge Ends 01/01/2009", "Review 01/01/2010",
                   "Relet 01/01/2015"}));
}

TEST(EventProfileTest, TheFirstCaptionOfADateWinsAndEventsSortByDay) {
  VEventProfile events;
  events.AddEvent("Relet", Day(1, 1, 2015));
  events.AddEvent("Review", Day(1, 1, 2010) + 0.5);
  events.AddEvent("Head Lease Review", Day(1, 1, 2015));
  events.AddEvent("Current Rent", Day(1, 1, 2010));
  // Four are added and three kept. The second event of 1/1/2015 has exactly the date of "Relet"
  // and is dropped, whereas "Review" at noon and "Current Rent" at midnight differ as date values
  // and both stay.
  ASSERT_EQ(events.GetCount(), 3);
  events.Sort();
  // The two events of 1/1/2010 keep their order: a time of day does not order them.
  EXPECT_EQ(events.GetEvent(0).Text, "Review");
  EXPECT_EQ(events.GetEvent(1).Text, "Current Rent");
  EXPECT_EQ(events.GetEvent(2).Text, "Relet");
  EXPECT_THROW(events.GetEvent(3), EVError);
}

TEST(EventProfileTest, ManyEventsOutOfOrderSortAsAStableSortByDayWould) {
  VEventProfile events;
  events.Reserve(4);  // fewer than are added: the profile grows past it
  std::vector<VEvent> added;
  // Days repeat every 23 events. Events 0, 23 and 46 share the first day at the fractions 0, 0.3
  // and 0.1, so a sort by full time would put 46 before 23, and a stable sort by day must not.
  for (int i = 0; i < 60; ++i) {
    // Days out of order, two or three events to a day at distinct times of day.
    const TDateTime date = Day(1, 1, 2010) + (i * 37) % 23 + (i % 5) * 0.1;
    const std::string text = "Event " + std::to_string(i);
    events.AddEvent(text, date);
    added.push_back({date, text});
  }
  // No two events share both day and time, so none is dropped as a duplicate and the indexes below
  // are valid.
  ASSERT_EQ(events.GetCount(), 60);
  std::stable_sort(added.begin(), added.end(), [](const VEvent& a, const VEvent& b) {
    // The cast drops the time of day, leaving events of one day equal, and the stable sort then
    // keeps them in the order they were added.
    return static_cast<int>(a.Date) < static_cast<int>(b.Date);
  });
  events.Sort();
  for (int i = 0; i < 60; ++i) {
    EXPECT_EQ(events.GetEvent(i).Text, added[static_cast<std::size_t>(i)].Text) << i;
  }
}

}  // namespace
}  // namespace brantor
