/*
 * Checks how a unit's lease becomes a dated list of rents, and how such a list is merged with the
 * user's rows, projected over later leases, grown or indexed. The tests start from the same let
 * unit, change a few inputs, run a calculation and compare the rows. Two parameterised groups
 * cover merging and the cost events of breaks. Building comes first in the chain, because growth
 * and indexation rewrite the amounts of a profile that is already there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/model/units/calc_unit_rental_profile.h"
#include "core/model/units/unit.h"
#include "core/profiles/dcf_cost_events.h"
#include "support/let_unit_model.h"
#include "support/rental_rows.h"

namespace brantor {
namespace {

using testing::Day;
using testing::RowFacts;
using testing::RowsOf;
using E = TRentEvent;
using B = TRentBasis;
using Rows = std::vector<RowFacts>;

// Lets the tests write their rows as literals. The profile is not cleared first, so the new rows
// join those already in it.
void AddRows(VRentalProfile& profile, const Rows& rows) {
  for (const RowFacts& row : rows) {
    profile.AddRow(row.Event, row.Basis, row.Date, Money::FromDouble(row.Amount));
  }
}

// The automatic profile of the let unit: its lease start, the review of 2010 and the relet.
const Rows kAutomatic{{E::LeaseStart, B::Current, Day(1, 1, 2005), 100000},
                      {E::Review, B::ERV, Day(1, 1, 2010), 120000},
                      {E::Relet, B::FullERV, Day(1, 1, 2015), 120000}};

// The expected figures rest on a ten-year lease from 1/1/2005 at 100,000, an ERV of 120,000 and a
// review after five years. LetUnitModel supplies Unit, Property and Options; googletest builds a
// new fixture for each test, so a change made in one does not reach the next.
class UnitRentalProfileTest : public ::testing::Test, protected testing::LetUnitModel {};

TEST_F(UnitRentalProfileTest, AnAutomaticOrEmptyProfileIsBuiltFromTheLease) {
  Unit.RentalProfile.Auto = true;
  // A stray step that has to vanish: with Auto on, the rows present are replaced and not merged.
  AddRows(Unit.RentalProfile, {{E::Step, B::Amount, Day(1, 1, 2006), 1}});
  Unit.CalcRentalProfile(Day(1, 6, 2007), Options);
  EXPECT_EQ(RowsOf(Unit.RentalProfile), kAutomatic);
  EXPECT_TRUE(Unit.RentalProfile.Auto);

  // Nothing kept by the user, so nothing to merge, even with Auto off.
  Unit.RentalProfile.Clear();
  Unit.RentalProfile.Auto = false;
  Unit.CalcRentalProfile(Day(1, 6, 2007), Options);
  EXPECT_EQ(RowsOf(Unit.RentalProfile), kAutomatic);
}

TEST_F(UnitRentalProfileTest, TheModelOptionTakesTheERVAtTheEndOfARentFreeStillRunning) {
  Unit.RentFreePeriod = 12;
  const Rows start{{E::RentFree, B::Amount, Day(1, 1, 2005), 0},
                   {E::Step, B::Current, Day(1, 1, 2006), 100000}};
  // The twelve free months last until 1/1/2006, so on 1/6/2005 they are still running. Without the
  // option the step that ends them goes to the current rent of 100,000; with it, to the ERV of
  // 120,000.
  Unit.CalcRentalProfile(Day(1, 6, 2005), Options);
  EXPECT_EQ(RowsOf(Unit.RentalProfile)[1], start[1]);
  Options.RentFreeERV = true;
  Unit.CalcRentalProfile(Day(1, 6, 2005), Options);
  EXPECT_EQ(RowsOf(Unit.RentalProfile)[1], (RowFacts{E::Step, B::ERV, Day(1, 1, 2006), 120000}));
}

TEST_F(UnitRentalProfileTest, TheAssumedFinalVoidAndReletRentFreeShapeTheEndOfTheProfile) {
  Property.GlobalAssumptions.FinalVoid.Apply = true;
  Property.GlobalAssumptions.FinalVoid.FinalVoidPeriod = 6;
  Unit.FinalVoidPeriod = 1;  // replaced by the property's assumption
  Unit.NextLease.RentFreePeriod = 3;
  Unit.CalcRentalProfile(Day(1, 6, 2007), Options);
  const Rows rows = RowsOf(Unit.RentalProfile);
  // Skips the lease start and the review. The lease ends on 1/1/2015, six months of void lead to
  // 1/7/2015 and three rent-free months to 1/10/2015; the unit's own void of one month would have
  // put the second row on 1/2/2015.
  EXPECT_EQ(Rows(rows.begin() + 2, rows.end()),
            (Rows{{E::ExpiryVoid, B::Amount, Day(1, 1, 2015), 0},
                  {E::RentFree, B::Amount, Day(1, 7, 2015), 0},
                  {E::Step, B::FullERV, Day(1, 10, 2015), 120000}}));
}

// The rows a user has kept, and what should be there once they are merged with a fresh automatic
// profile.
struct MergeCase {
  std::string what;
  int reletRentFree;  // months
  Rows kept;          // the user's rows
  Rows merged;
};

// googletest finds this by argument-dependent lookup and prints the description; without it a
// failing case would show up as the raw bytes of the struct.
void PrintTo(const MergeCase& c, std::ostream* os) {
  *os << c.what;
}

// Takes the let unit from UnitRentalProfileTest and adds the parameter, so the cases start from
// the same lease.
class UnitMergeTest : public UnitRentalProfileTest,
                      public ::testing::WithParamInterface<MergeCase> {};

TEST_P(UnitMergeTest, KeepsTheUsersRowsInAFreshAutomaticProfile) {
  const MergeCase& c = GetParam();
  // Three months here put an automatic step on 1/4/2015, the day for which two of the cases hold a
  // row of the user's.
  Unit.NextLease.RentFreePeriod = c.reletRentFree;
  // A merge needs Auto off and rows present; otherwise the profile is simply built afresh.
  Unit.RentalProfile.Auto = false;
  AddRows(Unit.RentalProfile, c.kept);
  Unit.CalcRentalProfile(Day(1, 6, 2007), Options);
  EXPECT_EQ(RowsOf(Unit.RentalProfile), c.merged);
  EXPECT_FALSE(Unit.RentalProfile.Auto);
}

// In the first case the user's lease start of 90,000 gives way to the automatic 100,000, and the
// review stored with 0 takes 120,000 from its ERV basis. The automatic review of 2010 and relet of
// 2015 go, although the user has no row on those dates. In the last two cases the automatic step
// of 1/4/2015 is 120,000: the user's 125,000 differs and wins with its Amount basis, whereas an
// equal 120,000 is dropped and the automatic row keeps its FullERV basis.
INSTANTIATE_TEST_SUITE_P(
    Merges, UnitMergeTest,
    ::testing::Values(
        MergeCase{"user reviews and steps survive, automatic relets and reviews go, amounts "
                  "follow their basis",
                  0,
                  {{E::LeaseStart, B::Amount, Day(1, 1, 2005), 90000},
                   {E::Review, B::Amount, Day(1, 1, 2008), 110000},
                   {E::Review, B::ERV, Day(1, 1, 2012), 0},
                   {E::Step, B::Amount, Day(1, 7, 2012), 125000}},
                  {{E::LeaseStart, B::Current, Day(1, 1, 2005), 100000},
                   {E::Review, B::Amount, Day(1, 1, 2008), 110000},
                   {E::Review, B::ERV, Day(1, 1, 2012), 120000},
                   {E::Step, B::Amount, Day(1, 7, 2012), 125000}}},
        MergeCase{"a user relet takes the place of the automatic one",
                  0,
                  {{E::Relet, B::Amount, Day(1, 1, 2016), 130000}},
                  {{E::LeaseStart, B::Current, Day(1, 1, 2005), 100000},
                   {E::Relet, B::Amount, Day(1, 1, 2016), 130000}}},
        MergeCase{"a user row on the day of an automatic row with another amount replaces it",
                  3,
                  {{E::Review, B::Amount, Day(1, 1, 2005), 95000},
                   {E::Step, B::Amount, Day(1, 4, 2015), 125000}},
                  {{E::Review, B::Amount, Day(1, 1, 2005), 95000},
                   {E::RentFree, B::Amount, Day(1, 1, 2015), 0},
                   {E::Step, B::Amount, Day(1, 4, 2015), 125000}}},
        MergeCase{"a user row on the day of an automatic row with the same amount is dropped",
                  3,
                  {{E::Review, B::Amount, Day(1, 1, 2005), 100000},
                   {E::Step, B::Amount, Day(1, 4, 2015), 120000}},
                  {{E::LeaseStart, B::Current, Day(1, 1, 2005), 100000},
                   {E::RentFree, B::Amount, Day(1, 1, 2015), 0},
                   {E::Step, B::FullERV, Day(1, 4, 2015), 120000}}}));

TEST_F(UnitRentalProfileTest, TheCalculatorBuildsMergesAndPricesRowsForTheUnit) {
  // Works on profiles of the test's own rather than on Unit.RentalProfile.
  VCalcUnitRentalProfile calculator(Unit, Options);
  VRentalProfile profile;
  calculator.Build(profile, Day(1, 6, 2007));
  EXPECT_EQ(RowsOf(profile), kAutomatic);
  VRentalProfile kept;
  AddRows(kept, {{E::Step, B::Amount, Day(1, 7, 2012), 125000}});
  // Merge changes its argument in place: the user's rows go in and the merged profile comes out,
  // here with the automatic lease start added but without the automatic review and relet.
  calculator.Merge(kept, Day(1, 6, 2007));
  EXPECT_EQ(RowsOf(kept), (Rows{kAutomatic[0], {E::Step, B::Amount, Day(1, 7, 2012), 125000}}));
  VRentalRow row;
  row.Basis = B::FullERV;
  calculator.CalcRowAmount(row, Day(1, 6, 2007));
  EXPECT_EQ(row.Amount, 120000);
}

struct RowAmountCase {
  TRentBasis basis;
  double amount;
};

TEST_F(UnitRentalProfileTest, ARowsAmountFollowsItsBasis) {
  // Half gearing tells the two bases apart: ERV gives 50 % of 100,000 = 50,000, FullERV the
  // ungeared 100,000. The current rent is not geared either.
  Unit.Gearing = 50;
  Unit.ERV.Value = 100000;
  Unit.AnticipatedRent = 105000;
  const RowAmountCase cases[] = {{B::Current, 100000}, {B::Anticipated, 105000}, {B::ERV, 50000},
                                 {B::FullERV, 100000}, {B::Amount, 7},           {B::Indexed, 7}};
  for (const RowAmountCase& c : cases) {
    VRentalRow row;
    row.Basis = c.basis;
    // A marker: Amount and Indexed rows must keep the amount they hold, while the other bases
    // overwrite it.
    row.Amount = 7;
    Unit.CalcRowAmount(row);
    EXPECT_EQ(row.Amount, c.amount) << EnumToText(c.basis);
  }
}

TEST_F(UnitRentalProfileTest, TheNextReviewIsTheFirstReviewAfterTheDate) {
  Unit.CalcRentalProfile(Day(1, 6, 2007), Options);
  // Emptied after the calculation, so that the date below can come from UpdateNextReviewDate
  // alone.
  Unit.NextReviewDate = kEmptyDate;
  Unit.UpdateNextReviewDate(Day(1, 6, 2007));
  EXPECT_EQ(Unit.NextReviewDate, Day(1, 1, 2010));
  // The comparison is strict: a review on the date itself does not count, and the relet of 2015 is
  // not a review.
  Unit.UpdateNextReviewDate(Day(1, 1, 2010));  // none after: kept
  EXPECT_EQ(Unit.NextReviewDate, Day(1, 1, 2010));
}

TEST_F(UnitRentalProfileTest, AnInitialVoidMovesTheLeaseKeepingItsTermAndClearsTheRent) {
  // With no initial void set, the call must leave the lease and the rent as they are.
  Unit.ApplyInitialVoid(Day(1, 6, 2007));
  EXPECT_EQ(Unit.Lease.StartDate, Day(1, 1, 2005));
  EXPECT_EQ(Unit.CurrentRent, Money::FromDouble(100000));

  Unit.InitialVoidPeriod = 6;
  Unit.ApplyInitialVoid(Day(1, 6, 2007));
  // Six months on from 1/6/2007, the date passed in, not from the old lease start. The expiry
  // moves along so that the term stays ten years.
  EXPECT_EQ(Unit.Lease.StartDate, Day(1, 12, 2007));
  EXPECT_EQ(Unit.Lease.ExpiryDate, Day(30, 11, 2017));
  EXPECT_EQ(Unit.CurrentRent, Money());
}

TEST_F(UnitRentalProfileTest, AProjectionAddsTheNextLeasesReviewsAtItsShareOfTheERV) {
  // 90 % of 120,000 is 108,000, for the relet and the reviews after it; the review of 2010 belongs
  // to the present lease and keeps the full amount. The end date of 2022 does not cut the rows off
  // there, as the review of 2025 is still expected.
  Unit.NextLease.ReletProbability = 90;
  VRentalProfile projected;
  Unit.BuildProjectedProfile(projected, Day(1, 1, 2007), Day(1, 1, 2022), Options);
  EXPECT_EQ(RowsOf(projected), (Rows{kAutomatic[0],
                                     kAutomatic[1],
                                     {E::Relet, B::FullERV, Day(1, 1, 2015), 108000},
                                     {E::Review, B::FullERV, Day(1, 1, 2020), 108000},
                                     {E::Review, B::FullERV, Day(1, 1, 2025), 108000}}));
  // The unit's own profile is brought up to date on the way.
  EXPECT_EQ(Unit.RentalProfile.GetCount(), 3);
}

TEST_F(UnitRentalProfileTest, AnActiveRecurringLeaseReletsAgainAndAgain) {
  // The relet of 2015 runs for ten years with a review after five. From 1/1/2025 the cycle
  // repeats: six months of void, a relet on 1/7/2025, a review on 1/7/2030 and the next void on
  // 1/7/2035. The recurring void does not delay the first relet, and the rows go on past the end
  // date of 2030 up to a relet.
  Unit.RecurringLease.Active = true;
  Unit.RecurringLease.LeaseTerm.Years = 10;
  Unit.RecurringLease.FinalVoidPeriod = 6;
  VRentalProfile projected;
  Unit.BuildProjectedProfile(projected, Day(1, 1, 2007), Day(1, 1, 2030), Options);
  EXPECT_EQ(RowsOf(projected), (Rows{kAutomatic[0],
                                     kAutomatic[1],
                                     kAutomatic[2],
                                     {E::Review, B::FullERV, Day(1, 1, 2020), 120000},
                                     {E::ExpiryVoid, B::Amount, Day(1, 1, 2025), 0},
                                     {E::Relet, B::FullERV, Day(1, 7, 2025), 120000},
                                     {E::Review, B::FullERV, Day(1, 7, 2030), 120000},
                                     {E::ExpiryVoid, B::Amount, Day(1, 7, 2035), 0},
                                     {E::Relet, B::FullERV, Day(1, 1, 2036), 120000}}));
}

// A growth profile of rate percent every year from 2007.
void SetFlatGrowth(VRateProfile& profile, double rate) {
  profile.StartYear = 2007;
  // With the same rate in every slot, the expected amounts are plain powers of one factor,
  // whichever years are used.
  for (int i = 0; i < profile.GetCount(); ++i) profile.SetRate(i, rate);
}

TEST_F(UnitRentalProfileTest, GrowthProjectsTheRentalValuesToTheirDates) {
  VRateProfile growth;
  SetFlatGrowth(growth, 10);
  VRentalProfile profile;
  Unit.BuildAutoProfile(profile, Day(1, 1, 2007), Options);
  // Growth rewrites the amounts in place. The last argument sets how far it reaches: ten years
  // from 1/1/2008 take in both the review of 2010 and the relet of 2015.
  Unit.ApplyGrowth(growth, profile, Day(1, 1, 2007), Day(1, 1, 2008));
  // 120,000 x 1.1^3 and x 1.1^8; the rent passing does not grow.
  const Rows grown = RowsOf(profile);
  EXPECT_EQ(grown[0], kAutomatic[0]);
  EXPECT_NEAR(grown[1].Amount, 159720, 1e-6);
  EXPECT_NEAR(grown[2].Amount, 257230.6572, 1e-4);

  // Rows ten years or more after the date given stay as they are.
  Unit.BuildAutoProfile(profile, Day(1, 1, 2007), Options);
  // Ten years from 1/1/2004 end before the relet of 2015, which therefore keeps its 120,000. The
  // profile had to be rebuilt because the first call had already grown it.
  Unit.ApplyGrowth(growth, profile, Day(1, 1, 2007), Day(1, 1, 2004));
  EXPECT_EQ(RowsOf(profile)[2], kAutomatic[2]);
}

TEST_F(UnitRentalProfileTest, FallingValuesNeverLowerTheRentOfAnUpwardOnlyLease) {
  VRateProfile growth;
  SetFlatGrowth(growth, -10);
  for (const bool upwardOnly : {false, true}) {
    Unit.Lease.UpwardOnly = upwardOnly;
    // Built anew in each pass, since ApplyGrowth changes the amounts. The flag makes a difference
    // to the relet alone: the review is expected at 87,480 either way.
    VRentalProfile profile;
    Unit.BuildAutoProfile(profile, Day(1, 1, 2007), Options);
    Unit.ApplyGrowth(growth, profile, Day(1, 1, 2007), Day(1, 1, 2007));
    // 120,000 x 0.9^3 at the review; x 0.9^8 at the relet, held at the review's rent.
    EXPECT_NEAR(profile.GetRow(1).Amount, 87480, 1e-6);
    EXPECT_NEAR(profile.GetRow(2).Amount, upwardOnly ? 87480 : 51656.0652, 1e-4);
  }
}

TEST_F(UnitRentalProfileTest, IndexationUsesTheAssumedIndexationProfile) {
  Unit.LeaseType = TLeaseType::IndexLinked;
  // A decoy: if the unit's own 10 % were used, 2009 would show 110,000 and not 103,000.
  SetFlatGrowth(Unit.LocalIndexationProfile, 10);
  VRateProfile& applied = Property.GlobalAssumptions.Indexation.IndexationProfile;
  applied.StartYear = 2005;
  applied.SetRate(0, 3);
  Property.GlobalAssumptions.Indexation.Apply = true;
  VRentalProfile profile;
  Unit.BuildAutoProfile(profile, Day(1, 1, 2008), Options);
  Unit.ApplyIndexation(profile, Day(1, 1, 2008), Day(1, 6, 2009));
  // Indexed only after the date, a year at 3 %.
  std::vector<std::pair<TDateTime, double>> indexed;
  for (const RowFacts& row : RowsOf(profile)) {
    // Leaves out the lease start, the review and the relet. What remains is one row for each 1
    // January from 2006 to 2009; that of 2008 falls on the date itself and so stays at 100,000.
    if (row.Event == E::Indexation) indexed.emplace_back(row.Date, row.Amount);
  }
  EXPECT_EQ(indexed, (std::vector<std::pair<TDateTime, double>>{{Day(1, 1, 2006), 100000},
                                                                {Day(1, 1, 2007), 100000},
                                                                {Day(1, 1, 2008), 100000},
                                                                {Day(1, 1, 2009), 103000}}));
}

// An absolute break is placed by date, a relative one by years counted from the lease start. The
// expected events are listed in the order in which they must be added.
struct BreakEventCase {
  std::string what;
  TBreakType type;
  TDateTime date;
  int years;
  bool tenant;
  bool landlord;
  std::vector<VDCFCostEvent> events;
};

void PrintTo(const BreakEventCase& c, std::ostream* os) {
  *os << c.what;
}

class UnitBreakEventTest : public UnitRentalProfileTest,
                           public ::testing::WithParamInterface<BreakEventCase> {};

TEST_P(UnitBreakEventTest, TheActiveBreakInTheWindowTriggersCostsByParty) {
  const BreakEventCase& c = GetParam();
  auto brk = std::make_unique<VBreak>();
  brk->BreakType = c.type;
  brk->Date = c.date;
  brk->Years = c.years;
  brk->Tenant = c.tenant;
  brk->Landlord = c.landlord;
  // Adding a break does not make it the active one, so its index has to be set as well.
  Unit.Breaks.Add(std::move(brk));
  Unit.Breaks.SetActiveBreakIndex(0);
  VDCFCostEvents events;
  // Both ends of the window count: breaks on 1/1/2008 and 1/1/2010 give events, those one day
  // outside do not.
  Unit.AddBreakEvents(events, Day(1, 1, 2008), Day(1, 1, 2010));
  // Has to stop the test on a mismatch, because the loop uses the count of events to index
  // c.events.
  ASSERT_EQ(events.Count(), static_cast<int>(c.events.size()));
  for (int i = 0; i < events.Count(); ++i) {
    EXPECT_EQ(events.GetEvent(i).Kind, c.events[i].Kind) << i;
    EXPECT_EQ(events.GetEvent(i).Date, c.events[i].Date) << i;
  }
}

using K = TTriggerEvent;
// The relative case holds a date in 2030 that must be ignored: 1/1/2005 plus four years is
// 1/1/2009, inside the window.
INSTANTIATE_TEST_SUITE_P(
    Breaks, UnitBreakEventTest,
    ::testing::Values(
        BreakEventCase{"tenant",
                       TBreakType::Absolute,
                       Day(1, 6, 2009),
                       0,
                       true,
                       false,
                       {{K::TenantBreak, Day(1, 6, 2009)}}},
        BreakEventCase{"landlord",
                       TBreakType::Absolute,
                       Day(1, 6, 2009),
                       0,
                       false,
                       true,
                       {{K::LandlordBreak, Day(1, 6, 2009)}}},
        BreakEventCase{"mutual: landlord first",
                       TBreakType::Absolute,
                       Day(1, 1, 2010),
                       0,
                       true,
                       true,
                       {{K::LandlordBreak, Day(1, 1, 2010)}, {K::TenantBreak, Day(1, 1, 2010)}}},
        BreakEventCase{"neither party named binds both",
                       TBreakType::Absolute,
                       Day(1, 1, 2008),
                       0,
                       false,
                       false,
                       {{K::LandlordBreak, Day(1, 1, 2008)}, {K::TenantBreak, Day(1, 1, 2008)}}},
        BreakEventCase{"relative: four years into the lease, whatever date it holds",
                       TBreakType::Relative,
                       Day(1, 1, 2030),
                       4,
                       true,
                       false,
                       {{K::TenantBreak, Day(1, 1, 2009)}}},
        BreakEventCase{
            "after the window", TBreakType::Absolute, Day(2, 1, 2010), 0, true, false, {}},
        BreakEventCase{
            "before the window", TBreakType::Absolute, Day(31, 12, 2007), 0, true, false, {}}));

TEST_F(UnitRentalProfileTest, WithoutAnActiveBreakThereAreNoBreakEvents) {
  auto brk = std::make_unique<VBreak>();
  // Inside the window and with a party named, so the missing SetActiveBreakIndex is what leaves
  // the events empty.
  brk->Date = Day(1, 6, 2009);
  brk->Tenant = true;
  Unit.Breaks.Add(std::move(brk));
  VDCFCostEvents events;
  Unit.AddBreakEvents(events, Day(1, 1, 2008), Day(1, 1, 2010));
  EXPECT_EQ(events.Count(), 0);
}

}  // namespace
}  // namespace brantor
