/*
 * Follows a tenure's money from the rents of its units to the value of its head rent. The units'
 * rents are first totalled into a rent schedule with the total ERV, the head rent is then derived
 * from that schedule or from the head lease's own profile and laid out as layers of an income
 * flow, and the layers are capitalised to the expiry. Tests of the middle stage fill the schedule
 * or the profile by hand, while CalcTenureValue and UpdateTenureSchedules build the schedules
 * themselves.
 */
#include "engine/tenures/tenure_valuation.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/income/income_flow.h"
#include "engine/tenures/tenure_value.h"
#include "engine/tenures/update_tenure_schedules.h"
#include "support/expect_error.h"
#include "support/let_unit_model.h"

namespace brantor {
namespace {

using testing::Day;
using Layers = std::vector<std::pair<std::string, double>>;

// Reduces a flow to pairs of event and rent, so that one comparison checks the number, order and
// content of the layers. Dates are left out and are checked apart where they matter.
Layers LayersOf(const VIncomeFlow& flow) {
  Layers layers;
  for (int i = 0; i < flow.GetCount(); ++i) {
    layers.emplace_back(flow.GetItem(i).Event, flow.GetItem(i).Rent);
  }
  return layers;
}

using Rows = std::vector<std::pair<TDateTime, double>>;

Rows RowsOf(const VRentSchedule& schedule) {
  Rows rows;
  for (int i = 0; i < schedule.GetCount(); ++i) {
    rows.emplace_back(schedule.GetRow(i).Date, schedule.GetRow(i).Amount);
  }
  return rows;
}

// The let unit and a second one (50,000 from 1/1/2008, ERV 60,000) under a head lease valued as
// a capital deduction, a third unit let under the freehold.
class TenureValuationTest : public ::testing::Test, protected testing::LetUnitModel {
 protected:
  TenureValuationTest()
      : leasehold_(AddLeasehold("Leasehold")),
        headLease_(*leasehold_.HeadLease),
        second_(AddUnit("Unit 2")) {
    headLease_.HeadRentValuation = THeadRentValuation::CapitalValue;
    // Both rates are 8 %, so the expected value can be worked out with a single rate for the rent
    // passing now and the rent after review.
    headLease_.LocalCapProfile.Rate1.Value = 8;
    headLease_.LocalCapProfile.Rate2.Value = 8;
    Unit.TenureRef.SetObject(leasehold_);
    second_.TenureRef.SetObject(leasehold_);
    // The lease starts a year after the valuation date, which gives the schedule a void to cover,
    // and ends on 31/12/2017, so its relet falls on 1/1/2018.
    second_.Lease.StartDate = Day(1, 1, 2008);
    second_.Lease.ExpiryDate = Day(31, 12, 2017);
    second_.Lease.ReviewFrequency = 0;
    second_.ERV.Value = 60000;
    second_.Overage.Enabled = false;
    VUnit& freeheld = AddUnit("Unit 3");
    // Far larger than the other rents, so a total that took in this unit by mistake would be
    // plainly wrong.
    freeheld.CurrentRent = Money::FromDouble(1000000);
    freeheld.ERV.Value = 1000000;
    std::unique_ptr<VTenure> freehold = Property.Tenures.NewTenure();
    freehold->Name = "Freehold";
    freeheld.TenureRef.SetObject(*freehold);
    // The list takes over ownership here, so the unit's reference to the tenure is set beforehand,
    // while the pointer still holds it. The freehold becomes item 1, after the leasehold.
    Property.Tenures.Add(freehold.release());
  }

  const TDateTime date_ = Day(1, 1, 2007);
  // The reference members are bound in the order they are declared. The head lease is reached
  // through the leasehold, so the leasehold must stay above it.
  VTenure& leasehold_;
  VHeadLease& headLease_;
  VUnit& second_;
  VIncomeFlow flow_{"GBP"};
};

TEST_F(TenureValuationTest, TheRentScheduleTotalsTheRentsOfTheIncludedUnitsUnderTheTenure) {
  const VTenureValuation valuation(Options);
  VRentSchedule schedule;
  // The second unit is void until its lease starts at the ERV of 60,000.
  EXPECT_EQ(valuation.BuildRentSchedule(leasehold_, schedule, date_), 180000);
  // The first unit passes 100,000 until its review of 2010 lifts it to 120,000, and the second
  // adds 60,000 from 2008. The relets of 2015 and 2018 keep their rows although the total stays at
  // 180,000.
  EXPECT_EQ(RowsOf(schedule), (Rows{{Day(1, 1, 2007), 100000},
                                    {Day(1, 1, 2008), 160000},
                                    {Day(1, 1, 2010), 180000},
                                    {Day(1, 1, 2015), 180000},
                                    {Day(1, 1, 2018), 180000}}));
  second_.Include = false;
  // The same schedule object is used again: its five old rows must give way to the three new ones.
  EXPECT_EQ(valuation.BuildRentSchedule(leasehold_, schedule, date_), 120000);
  EXPECT_EQ(
      RowsOf(schedule),
      (Rows{{Day(1, 1, 2007), 100000}, {Day(1, 1, 2010), 120000}, {Day(1, 1, 2015), 120000}}));
}

TEST_F(TenureValuationTest, AtExitTheScheduleTakesTheGrownRentsButTodaysERV) {
  for (VUnit* unit : {&Unit, &second_}) {
    unit->LocalGrowthProfile.StartYear = 2007;
    unit->LocalGrowthProfile.SetRate(0, 10);  // and every later year alike
  }
  VRentSchedule schedule;
  // The sum returned is today's ERV, 120,000 + 60,000, without growth. Only the rows carry the
  // grown rents, and the first of them is dated at the exit.
  EXPECT_EQ(
      VTenureValuation(Options).BuildExitRentSchedule(leasehold_, schedule, date_, Day(1, 1, 2012)),
      180000);
  // The first unit's review of 2010 grows to 120,000 x 1.1^3 and its relet of 2015 to the exit,
  // x 1.1^5; the second unit passes 60,000 until its relet of 2018, grown to 60,000 x 1.1^5.
  const std::vector<VRentScheduleRow> expected{{Day(1, 1, 2012), 159720 + 60000},
                                               {Day(1, 1, 2015), 193261.2 + 60000},
                                               {Day(1, 1, 2018), 193261.2 + 96630.6}};
  ASSERT_EQ(schedule.GetCount(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(schedule.GetRow(i).Date, expected[i].Date) << i;
    EXPECT_NEAR(schedule.GetRow(i).Amount, expected[i].Amount, 1e-6) << i;
  }
}

TEST_F(TenureValuationTest, AnAsAndWhenHeadRentIsItsPercentageOfEachScheduledRent) {
  headLease_.HeadRentPercentage = 10;
  // CalcHeadRent reads the tenure's stored schedule and does not build it, so a row is put in by
  // hand: 10 % of 100,000 is 10,000.
  leasehold_.RentSchedule.Add({date_, 100000});
  VTenureValuation(Options).CalcHeadRent(leasehold_, flow_, date_);
  EXPECT_EQ(LayersOf(flow_), (Layers{{"Head Rent (As & When)", 10000}}));
  EXPECT_EQ(flow_.GetItem(0).Date, date_);
}

TEST_F(TenureValuationTest, AProfileHeadRentTakesItsRowsAfterTheDate) {
  headLease_.HeadRent = THeadRentMethod::Profile;
  headLease_.Lease.ReviewFrequency = 5;
  headLease_.CurrentRent = Money::FromDouble(20000);
  headLease_.ERV.Value = 25000;
  // The profile must be calculated after the lease terms and rents are set and before
  // CalcHeadRent, which takes its rows from it.
  headLease_.CalcRentalProfile(date_);
  VTenureValuation(Options).CalcHeadRent(leasehold_, flow_, date_);
  EXPECT_EQ(LayersOf(flow_), (Layers{{"Current Rent", 20000}, {"Review", 25000}}));
  EXPECT_EQ(flow_.GetItem(1).Date, Day(1, 1, 2010));
}

TEST_F(TenureValuationTest, AGearedProfileHeadRentIsItsShareOfTheTenuresRentOrValue) {
  headLease_.HeadRent = THeadRentMethod::Profile;
  headLease_.Geared = true;
  headLease_.Gearing = 12.5;
  headLease_.Lease.ReviewFrequency = 0;
  headLease_.CalcRentalProfile(date_);
  // Dated two years before the valuation, so the rent in force at the date has to be found, not a
  // row on that very day: 12.5 % of 80,000 is 10,000.
  leasehold_.RentSchedule.Add({Day(1, 1, 2005), 80000});
  leasehold_.TotalERV = 200000;
  const VTenureValuation valuation(Options);
  valuation.CalcHeadRent(leasehold_, flow_, date_);
  EXPECT_EQ(LayersOf(flow_), (Layers{{"Current Rent", 10000}}));

  VIncomeFlow onValue("GBP");
  headLease_.HeadRentGearedTo = THeadRentGearedTo::RentalValue;
  valuation.CalcHeadRent(leasehold_, onValue, date_);
  // Geared to the rental value, the share is taken of TotalERV instead of the scheduled rent: 12.5
  // % of 200,000.
  EXPECT_EQ(LayersOf(onValue), (Layers{{"Current Rent", 25000}}));
}

TEST_F(TenureValuationTest, AHeadLeaseStartingLaterPaysNothingUntilItStarts) {
  headLease_.HeadRent = THeadRentMethod::Profile;
  headLease_.Lease.StartDate = Day(1, 1, 2009);
  headLease_.Lease.ReviewFrequency = 0;
  headLease_.CurrentRent = Money::FromDouble(20000);
  headLease_.CalcRentalProfile(date_);
  VTenureValuation(Options).CalcHeadRent(leasehold_, flow_, date_);
  // No layer stands for the two years before the start, not even one with a rent of nil.
  EXPECT_EQ(LayersOf(flow_), (Layers{{"Lease Start", 20000}}));
  EXPECT_EQ(flow_.GetItem(0).Date, Day(1, 1, 2009));
}

TEST_F(TenureValuationTest, AFreeholdHasNoHeadRentToValue) {
  VTenure& freehold = *Property.Tenures.GetItem(1);
  testing::ExpectError([&] { CalcTenureValue(freehold, flow_, Options, date_); },
                       "The tenure Freehold has no head lease");
}

TEST_F(TenureValuationTest, HeadRentSettingsOutsideTheirListsStopTheValuation) {
  headLease_.HeadRent = static_cast<THeadRentMethod>(7);
  testing::ExpectError([&] { VTenureValuation(Options).CalcHeadRent(leasehold_, flow_, date_); },
                       "Unknown VHeadLease.HeadRent in VTenureValuation.CalcHeadRent");

  // The method is made valid again first, because an unknown one stops the calculation before the
  // gearing is looked at.
  headLease_.HeadRent = THeadRentMethod::Profile;
  headLease_.HeadRentGearedTo = static_cast<THeadRentGearedTo>(7);
  headLease_.CalcRentalProfile(date_);
  testing::ExpectError([&] { VTenureValuation(Options).CalcHeadRent(leasehold_, flow_, date_); },
                       "Unknown VHeadLease.HeadRentGearedTo in VUnitValuation.CalcHeadRent");
}

TEST_F(TenureValuationTest, TheLeaseholdsValueCapitalisesItsHeadRentToTheExpiry) {
  second_.Include = false;
  headLease_.HeadRentPercentage = 10;
  // 10,000 x YP 3 y @ 8 % + 12,000 x YP 40 y @ 8 % x 1.08^-3
  EXPECT_NEAR(CalcTenureValue(leasehold_, flow_, Options, date_), 139364.68, 0.005);
  EXPECT_EQ(leasehold_.TotalERV, 120000);
  EXPECT_EQ(flow_.EndDate, Day(31, 12, 2049));
}

TEST_F(TenureValuationTest, UpdatingThePropertysSchedulesRebuildsEveryTenure) {
  UpdateTenureSchedules(Property, Options, date_);
  EXPECT_EQ(leasehold_.TotalERV, 180000);
  // 1/1/2010 is the first unit's review, from which both units pass their full ERV: 120,000 +
  // 60,000.
  EXPECT_EQ(leasehold_.RentSchedule.GetRentAt(Day(1, 1, 2010)), 180000);
  const VTenure& freehold = *Property.Tenures.GetItem(1);
  EXPECT_EQ(freehold.TotalERV, 1000000);
  EXPECT_EQ(freehold.RentSchedule.GetRentAt(date_), 1000000);
}

}  // namespace
}  // namespace brantor
