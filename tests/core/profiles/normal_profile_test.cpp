/*
 * Checks the rows VNormalProfile builds for a let unit: any void or rent free, the current lease
 * with its reviews, and the reletting after it. Each case adjusts a FakeUnit, which supplies the
 * lease facts and prices rows through CalcRowAmount. Build then fills a VRentalProfile for the
 * valuation date, and RowsOf turns the result into plain values that are compared with the full
 * expected list. A last test feeds in review cycles too long for the calendar and expects an
 * error.
 */
#include "core/profiles/normal_profile.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "core/profiles/lease.h"
#include "core/profiles/rental_profile.h"
#include "core/profiles/unit_lease_facts.h"
#include "support/expect_error.h"
#include "support/rental_rows.h"

namespace brantor {
namespace {

using testing::ExpectError;
using testing::RowFacts;
using testing::RowsOf;
using E = TRentEvent;
using B = TRentBasis;
using Rows = std::vector<RowFacts>;

TDateTime D(int year, int month, int day) {
  return EncodeDate(year, month, day);
}

// A unit let from 1/1/2005 to 31/12/2014 at 40,000 with reviews every 5 years, an ERV of
// 50,000 geared at 90 % (45,000) and a next letting at 95 % of the ERV (47,500).
struct FakeUnit : IUnitLeaseFacts {
  FakeUnit() {
    Lease.StartDate = D(2005, 1, 1);
    Lease.ExpiryDate = D(2014, 12, 31);
    Lease.ReviewFrequency = 5;
  }

  const VLease& GetLease() const override { return Lease; }
  bool IsHoldingOver() const override { return HoldingOver; }
  Money GetCurrentRent() const override { return CurrentRent; }
  int GetRentFreePeriod() const override { return RentFreePeriod; }
  TDateTime GetNextReviewDate() const override { return NextReviewDate; }
  bool HasOutstandingRR() const override { return OutstandingRR; }
  double GetAnticipatedRentAsEntered() const override { return AnticipatedRent; }
  double GetERV() const override { return ERV; }
  // 90 / 100 * 50,000 gives the 45,000 seen in rows on the ERV basis.
  double GetGearedERV() const override { return Gearing / 100 * ERV; }
  TDateTime GetTermEndDate() const override {
    // The end of the term is the first day after it. An expiry on 31/12/2014 therefore gives
    // 1/1/2015, while a break date is taken as it stands. An empty break date must not count as
    // positive, or the expiry would never be used.
    return BreakDate > 0 ? BreakDate : Lease.ExpiryDate + 1;
  }
  double GetReletProbability() const override { return ReletProbability; }
  void CalcRowAmount(VRentalRow& row) const override {
    switch (row.Basis) {
      case B::Current:
        row.Amount = CurrentRent.ToDouble();
        break;
      case B::Anticipated:
        row.Amount = AnticipatedRent;
        break;
      case B::ERV:
        row.Amount = GetGearedERV();
        break;
      case B::FullERV:
        // Neither the gearing nor the relet probability is applied here: this gives 50,000, while
        // the expected relet rows hold 47,500, so the 95 % has to come in outside this method.
        row.Amount = ERV;
        break;
      // Rows on other bases, such as Amount, keep the amount they already have.
      default:
        break;
    }
  }

  VLease Lease;
  bool HoldingOver = false;
  Money CurrentRent = Money::FromDouble(40000);
  int RentFreePeriod = 0;
  // While this is empty the cases expect reviews counted from the lease start. A date off that
  // cycle moves it: 1/3/2003 with five years between reviews gives 1/3/2008 and 1/3/2013, the
  // first of them after the start in 2005.
  TDateTime NextReviewDate = kEmptyDate;
  bool OutstandingRR = false;
  double AnticipatedRent = 0;
  double ERV = 50000;
  double Gearing = 90;
  TDateTime BreakDate = kEmptyDate;
  double ReletProbability = 95;
  // The model option the profile is built under.
  bool RentFreeERV = false;
};

// One row of the test table. setUp changes a default unit in place, date is the valuation date,
// and rows is the whole expected profile in order. finalVoid and reletRentFree are in months: 6
// and 3 after a term ending on 1/1/2015 put the rent free at 1/7/2015 and the step at 1/10/2015.
struct BuildCase {
  std::string name;
  std::function<void(FakeUnit&)> setUp;
  TDateTime date;
  int finalVoid;
  int reletRentFree;
  Rows rows;
};

const RowFacts kStart{E::LeaseStart, B::Current, D(2005, 1, 1), 40000};
// Five years after the lease start, at the geared ERV. The following review would fall on
// 1/1/2015, the end of the term, and is left out.
const RowFacts kReview2010{E::Review, B::ERV, D(2010, 1, 1), 45000};
const RowFacts kRelet2015{E::Relet, B::FullERV, D(2015, 1, 1), 47500};

// For cases that use the default unit. The test calls setUp without checking it, and an empty
// std::function would throw.
void Keep(FakeUnit&) {}

// Puts the start after the valuation date of 1/6/2007 used with it, so the lease is still to come.
// The term stays ten years, with a review on 1/1/2013 and the relet on 1/1/2018.
void StartIn2008(FakeUnit& unit) {
  unit.Lease.StartDate = D(2008, 1, 1);
  unit.Lease.ExpiryDate = D(2017, 12, 31);
}

const std::vector<BuildCase>& Cases() {
  // Built on the first call from a test, by which time the row constants above, copied into the
  // list, have been initialised.
  static const std::vector<BuildCase> cases{
      {"let, valued before the first review",
       Keep,
       D(2007, 6, 1),
       0,
       0,
       {kStart, kReview2010, kRelet2015}},
      {"a review before the valuation date takes the current rent",
       Keep,
       D(2011, 6, 1),
       0,
       0,
       {kStart, {E::Review, B::Current, D(2010, 1, 1), 40000}, kRelet2015}},
      {"a review on the valuation date is to come",
       Keep,
       D(2010, 1, 1),
       0,
       0,
       {kStart, kReview2010, kRelet2015}},
      {"lease to come, with six months rent free",
       [](FakeUnit& u) {
         StartIn2008(u);
         // The six months run from the lease start, not from the valuation date, so rent begins on
         // 1/7/2008. The review stays five years from the start itself.
         u.RentFreePeriod = 6;
       },
       D(2007, 6, 1),
       0,
       0,
       {{E::InitialVoid, B::Amount, D(2007, 6, 1), 0},
        {E::RentFree, B::Amount, D(2008, 1, 1), 0},
        {E::Step, B::ERV, D(2008, 7, 1), 45000},
        {E::Review, B::ERV, D(2013, 1, 1), 45000},
        {E::Relet, B::FullERV, D(2018, 1, 1), 47500}}},
      {"lease to come, the tenant holding over",
       [](FakeUnit& u) {
         StartIn2008(u);
         // The time before the lease starts now earns the current 40,000 instead of being an
         // initial void.
         u.HoldingOver = true;
       },
       D(2007, 6, 1),
       0,
       0,
       {{E::HoldingOver, B::Current, D(2007, 6, 1), 40000},
        {E::LeaseStart, B::ERV, D(2008, 1, 1), 45000},
        {E::Review, B::ERV, D(2013, 1, 1), 45000},
        {E::Relet, B::FullERV, D(2018, 1, 1), 47500}}},
      {"over-rented on an upward-only lease",
       [](FakeUnit& u) {
         // Above the geared ERV of 45,000. With the upward-only flag the review keeps 60,000 on
         // the Current basis; the next case leaves the flag off and falls to 45,000. The relet
         // drops to 47,500 in both.
         u.CurrentRent = Money::FromDouble(60000);
         u.Lease.UpwardOnly = true;
       },
       D(2007, 6, 1),
       0,
       0,
       {{E::LeaseStart, B::Current, D(2005, 1, 1), 60000},
        {E::Review, B::Current, D(2010, 1, 1), 60000},
        kRelet2015}},
      {"over-rented, reviews may lower the rent",
       [](FakeUnit& u) { u.CurrentRent = Money::FromDouble(60000); },
       D(2007, 6, 1),
       0,
       0,
       {{E::LeaseStart, B::Current, D(2005, 1, 1), 60000}, kReview2010, kRelet2015}},
      {"a next review off the cycle sets the cycle",
       [](FakeUnit& u) { u.NextReviewDate = D(2008, 3, 1); },
       D(2007, 6, 1),
       0,
       0,
       {kStart,
        {E::Review, B::ERV, D(2008, 3, 1), 45000},
        {E::Review, B::ERV, D(2013, 3, 1), 45000},
        kRelet2015}},
      {"a cycle from a next review before the lease start starts after it",
       [](FakeUnit& u) { u.NextReviewDate = D(2003, 3, 1); },
       D(2007, 6, 1),
       0,
       0,
       {kStart,
        {E::Review, B::ERV, D(2008, 3, 1), 45000},
        {E::Review, B::ERV, D(2013, 3, 1), 45000},
        kRelet2015}},
      {"a next review on the cycle changes nothing",
       [](FakeUnit& u) { u.NextReviewDate = D(2010, 1, 1); },
       D(2007, 6, 1),
       0,
       0,
       {kStart, kReview2010, kRelet2015}},
      {"a next review on the expiry date is ignored",
       [](FakeUnit& u) { u.NextReviewDate = D(2014, 12, 31); },
       D(2007, 6, 1),
       0,
       0,
       {kStart, kReview2010, kRelet2015}},
      {"a next review without a review cycle leaves no reviews",
       [](FakeUnit& u) {
         u.NextReviewDate = D(2008, 3, 1);
         // With no cycle even the explicit next review date is dropped, leaving only the start and
         // the relet.
         u.Lease.ReviewFrequency = 0;
       },
       D(2007, 6, 1),
       0,
       0,
       {kStart, kRelet2015}},
      {"an outstanding review shows the anticipated rent",
       [](FakeUnit& u) {
         // The review of 1/1/2010 has passed by 1/6/2011 and would otherwise show the current
         // 40,000. While it is outstanding it shows the anticipated 120,000.
         u.OutstandingRR = true;
         u.AnticipatedRent = 120000;
       },
       D(2011, 6, 1),
       0,
       0,
       {kStart, {E::Review, B::Anticipated, D(2010, 1, 1), 120000}, kRelet2015}},
      {"an outstanding review with no review passed changes nothing",
       [](FakeUnit& u) {
         u.OutstandingRR = true;
         u.AnticipatedRent = 120000;
       },
       D(2007, 6, 1),
       0,
       0,
       {kStart, kReview2010, kRelet2015}},
      {"final void and relet rent free",
       Keep,
       D(2007, 6, 1),
       6,
       3,
       {kStart,
        kReview2010,
        {E::ExpiryVoid, B::Amount, D(2015, 1, 1), 0},
        {E::RentFree, B::Amount, D(2015, 7, 1), 0},
        {E::Step, B::FullERV, D(2015, 10, 1), 47500}}},
      {"the term ends at a break",
       [](FakeUnit& u) { u.BreakDate = D(2012, 6, 24); },
       D(2007, 6, 1),
       0,
       0,
       {kStart, kReview2010, {E::Relet, B::FullERV, D(2012, 6, 24), 47500}}},
      {"a review on the end of the term is left out",
       [](FakeUnit& u) { u.BreakDate = D(2010, 1, 1); },
       D(2007, 6, 1),
       0,
       0,
       {kStart, {E::Relet, B::FullERV, D(2010, 1, 1), 47500}}},
      {"rent free running, the current rent after it",
       [](FakeUnit& u) { u.RentFreePeriod = 6; },
       D(2005, 3, 1),
       0,
       0,
       {{E::RentFree, B::Amount, D(2005, 1, 1), 0},
        {E::Step, B::Current, D(2005, 7, 1), 40000},
        kReview2010,
        kRelet2015}},
      {"rent free running, the ERV after it by the model's option",
       [](FakeUnit& u) {
         u.RentFreePeriod = 6;
         // The option counts only while the rent free is running. On 1/3/2005 it still has until
         // 1/7/2005 to go, so the step takes 45,000 rather than 40,000.
         u.RentFreeERV = true;
       },
       D(2005, 3, 1),
       0,
       0,
       {{E::RentFree, B::Amount, D(2005, 1, 1), 0},
        {E::Step, B::ERV, D(2005, 7, 1), 45000},
        kReview2010,
        kRelet2015}},
      {"rent free over, the current rent whatever the option",
       [](FakeUnit& u) {
         // Valued on 1/7/2005, the very day the rent free ends, which already counts as over. The
         // option then has no effect.
         u.RentFreePeriod = 6;
         u.RentFreeERV = true;
       },
       D(2005, 7, 1),
       0,
       0,
       {{E::RentFree, B::Amount, D(2005, 1, 1), 0},
        {E::Step, B::Current, D(2005, 7, 1), 40000},
        kReview2010,
        kRelet2015}},
      {"expiry before the start gives no rows",
       [](FakeUnit& u) { u.Lease.ExpiryDate = D(2004, 12, 31); },
       D(2007, 6, 1),
       6,
       3,
       {}},
      {"a negative start date gives no rows",
       [](FakeUnit& u) { u.Lease.StartDate = -1; },
       D(2007, 6, 1),
       0,
       0,
       {}},
  };
  return cases;
}

TEST(NormalProfileTest, BuildsRowsFromTheLeaseFacts) {
  for (const BuildCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    FakeUnit unit;
    // Has to run before the builder is constructed, because the RentFreeERV option is read from
    // the unit as a constructor argument.
    c.setUp(unit);
    VRentalProfile profile;
    // A leftover row that Build must clear. It would show up in the comparison, even in the cases
    // that expect no rows at all.
    profile.AddRow(E::Catchup, B::Projected, D(2001, 1, 1), Money::FromDouble(1));
    VNormalProfile(unit, c.finalVoid, c.reletRentFree, unit.RentFreeERV).Build(profile, c.date);
    EXPECT_EQ(RowsOf(profile), c.rows);
  }
}

TEST(NormalProfileTest, ADamagedReviewCycleBeyondTheCalendarRaises) {
  // 10,000 years already leads to a five-digit year. The larger two would overflow a 32-bit int
  // when converted to months, and INT_MAX even when added to a year, so the same error is expected
  // rather than a wrapped date.
  for (int cycle : {10000, 1 << 30, INT_MAX}) {
    FakeUnit unit;
    unit.Lease.ReviewFrequency = cycle;
    VRentalProfile profile;
    ExpectError([&] { VNormalProfile(unit, 0, 0, false).Build(profile, D(2007, 6, 1)); },
                "Date out of range");
  }
}

}  // namespace
}  // namespace brantor
