/*
 * Checks the answers a unit gives about itself: when its term ends and it is relet, what rent and
 * reversion it has at a date, how it is captioned, and which costs, rate profiles and tenure it
 * uses. The fixture places one let unit in a property of a portfolio, because several answers
 * depend on the property's assumptions, costs and shared lists. The later tests follow references
 * between these objects through copying, removal and lookup by identity.
 */
#include "core/model/units/unit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/model/investment/portfolio.h"
#include "core/runtime/error.h"

namespace brantor {
namespace {

// Takes the day first, the reverse of EncodeDate, so that dates read as they do in the comments.
TDateTime D(int day, int month, int year) {
  return EncodeDate(year, month, day);
}

// A unit of a property of a master portfolio, let from 25/3/2005 to 24/3/2010.
class UnitTest : public ::testing::Test {
 protected:
  UnitTest() : property_(portfolio_.Properties.AddProperty()), unit_(AddUnit("Unit 1")) {
    property_.Name = "High Street";
    unit_.Lease.StartDate = D(25, 3, 2005);
    unit_.Lease.ExpiryDate = D(24, 3, 2010);
  }

  VUnit& AddUnit(const std::string& name, const std::string& tenant = {}) {
    std::unique_ptr<VUnit> unit = property_.Units.NewUnit();
    unit->Name = name;
    unit->Tenant = tenant;
    // Taken before release() empties the pointer; the reference stays good because the unit itself
    // does not move.
    VUnit& added = *unit;
    property_.Units.Add(unit.release());
    return added;
  }

  VBreak& AddBreak(TDateTime date, bool tenant, bool landlord) {
    auto brk = std::make_unique<VBreak>();
    brk->Date = date;
    brk->Tenant = tenant;
    brk->Landlord = landlord;
    VBreak& added = *brk;
    unit_.Breaks.Add(std::move(brk));
    return added;
  }

  // The order of these three matters, since members are initialised as declared: property_ comes
  // out of portfolio_, and unit_ is made by AddUnit, which already uses property_.
  VPortfolio portfolio_;
  VProperty& property_;
  VUnit& unit_;
};

TEST_F(UnitTest, NewUnitsAreIncludedFullyGearedAndReletFiveYearlyAtFullValue) {
  EXPECT_TRUE(unit_.Include);
  EXPECT_EQ(unit_.Gearing, 100);
  EXPECT_EQ(unit_.NextLease.ReviewFrequency, 5);
  EXPECT_EQ(unit_.NextLease.ReletProbability, 100);
  // A new unit is its own source, whereas a copy carries the ID of the unit it was made from.
  EXPECT_EQ(unit_.SourceID, unit_.GetID());
  EXPECT_EQ(unit_.GetProperty(), &property_);
  EXPECT_EQ(unit_.GetCurrencyCode(), "GBP");
  EXPECT_EQ(&unit_.GetCapProfile(), &unit_.LocalCapProfile);
  EXPECT_EQ(unit_.GetTenure(), nullptr);
}

TEST_F(UnitTest, TermEndIsTheDayAfterExpiryOrThePickedBreakWithinTwoCenturies) {
  EXPECT_EQ(unit_.GetBreakDate(), 0);
  EXPECT_EQ(unit_.GetTermEndDate(), D(25, 3, 2010));

  unit_.Lease.StartDate = D(1, 1, 2000);
  // This lease would run to 2999, but the term end is held at 200 years from the start.
  unit_.Lease.ExpiryDate = IncYear(D(1, 1, 2000), 999) - 1;
  EXPECT_EQ(unit_.GetTermEndDate(), D(1, 1, 2200));

  unit_.Lease.StartDate = D(25, 3, 2005);
  unit_.Lease.ExpiryDate = D(24, 3, 2020);
  AddBreak(D(25, 3, 2015), true, false);
  unit_.Breaks.SetActiveBreakIndex(0);
  EXPECT_EQ(unit_.GetTermEndDate(), D(25, 3, 2015));
  property_.GlobalAssumptions.Break.Apply = true;
  // The one break is the tenant's, so a rule looking for a landlord's finds none and the term runs
  // to the expiry again. The assumption outranks the break picked by index.
  property_.GlobalAssumptions.Break.BreakRule = TBreakRule::NextLandlord;
  EXPECT_EQ(unit_.GetTermEndDate(), D(25, 3, 2020));
}

TEST_F(UnitTest, ReletAndOverageEndFollowTheTermEnd) {
  EXPECT_EQ(unit_.GetReletDate(), D(25, 3, 2010));
  // Six months on from the term end of 25/3/2010; further down the property's assumption of three
  // months replaces them.
  unit_.FinalVoidPeriod = 6;
  EXPECT_EQ(unit_.GetReletDate(), D(25, 9, 2010));
  property_.GlobalAssumptions.FinalVoid.Apply = true;
  property_.GlobalAssumptions.FinalVoid.FinalVoidPeriod = 3;
  EXPECT_EQ(unit_.GetReletDate(), D(25, 6, 2010));

  // The void applied above does not move this date. An end date of the overage's own counts when
  // it comes before the term end, so 2008 is taken and 2011 is not.
  EXPECT_EQ(unit_.GetOverageEndDate(), D(25, 3, 2010));
  unit_.Overage.EndDate = D(1, 1, 2008);
  EXPECT_EQ(unit_.GetOverageEndDate(), D(1, 1, 2008));
  unit_.Overage.EndDate = D(1, 1, 2011);
  EXPECT_EQ(unit_.GetOverageEndDate(), D(25, 3, 2010));
}

TEST_F(UnitTest, UnexpiredTermsCountFromTheLaterOfTheDateAndTheLeaseStart) {
  // 25/3/2005 to 24/3/2010 is 1,825 days; 1/1/2008 to 24/3/2010 is 813.
  EXPECT_NEAR(unit_.GetUnexpiredLease(D(1, 1, 2000)), 1825 / 365.25, 1e-12);
  EXPECT_NEAR(unit_.GetUnexpiredLease(D(1, 1, 2008)), 813 / 365.25, 1e-12);
  // After the expiry the result is 0 and not a negative term.
  EXPECT_EQ(unit_.GetUnexpiredLease(D(1, 1, 2011)), 0);

  EXPECT_EQ(unit_.GetUnexpiredBreak(D(1, 1, 2008)), 0);
  // The date can stay empty, since a relative break is placed by its years from the lease start.
  VBreak& relative = AddBreak(kEmptyDate, true, true);
  relative.BreakType = TBreakType::Relative;
  relative.Years = 4;  // 25/3/2009, 449 days after 1/1/2008 (a leap year)
  unit_.Breaks.SetActiveBreakIndex(0);
  EXPECT_NEAR(unit_.GetUnexpiredBreak(D(1, 1, 2008)), 449 / 365.25, 1e-12);
  EXPECT_EQ(unit_.GetUnexpiredBreak(D(1, 1, 2010)), 0);
}

TEST_F(UnitTest, VacancyRentAndReversionAtADate) {
  unit_.ERV.Value = 120000;
  // The rent at a date is read from the profile, so the test can leave CurrentRent alone.
  unit_.RentalProfile.AddRow(TRentEvent::LeaseStart, TRentBasis::Current, D(25, 3, 2005),
                             Money::FromDouble(100000));
  EXPECT_TRUE(unit_.IsVacant(D(1, 1, 2005)));
  EXPECT_EQ(unit_.GetReversion(D(1, 1, 2005)), 0);
  EXPECT_EQ(unit_.GetRentAt(D(1, 1, 2005)), 0);
  EXPECT_FALSE(unit_.IsVacant(D(25, 3, 2005)));
  EXPECT_EQ(unit_.GetRentAt(D(25, 3, 2005)), 100000);
  EXPECT_EQ(unit_.GetReversion(D(1, 1, 2008)), 20000);
  // A tenant holding over makes the unit count as let, even on a date before the lease starts.
  unit_.HoldingOver = true;
  EXPECT_FALSE(unit_.IsVacant(D(1, 1, 2005)));

  // Below the 100,000 passing, so the reversion turns negative instead of stopping at 0.
  unit_.ERV.Value = 90000;
  EXPECT_EQ(unit_.GetReversion(D(1, 1, 2008)), -10000);
  EXPECT_EQ(unit_.GetGearedERV(), 90000);
  unit_.Gearing = 50;
  EXPECT_EQ(unit_.GetGearedERV(), 45000);
}

struct AnticipatedCase {
  double current, erv;
  bool outstanding;
  double anticipated, expected;
};

TEST_F(UnitTest, AnticipatedRentOnlyForAnOutstandingReviewBelowTheERV) {
  const AnticipatedCase cases[] = {
      {100000, 120000, true, 115000, 115000},
      {100000, 120000, false, 115000, 100000},
      {100000, 120000, true, 0, 100000},
      {130000, 120000, true, 115000, 130000},
  };
  // The first case meets the conditions. The second has no review outstanding, the third has 0,
  // which counts as no figure given, and in the fourth the current 130,000 is above the ERV; those
  // three fall back to the current rent.
  for (const AnticipatedCase& c : cases) {
    unit_.CurrentRent = Money::FromDouble(c.current);
    unit_.ERV.Value = c.erv;
    unit_.OutstandingRR = c.outstanding;
    unit_.AnticipatedRent = c.anticipated;
    EXPECT_EQ(unit_.GetAnticipatedRent(), c.expected) << c.current << " " << c.anticipated;
  }
}

TEST_F(UnitTest, CaptionsAndStatusFlags) {
  EXPECT_EQ(unit_.GetCaption(), "Unit 1");
  unit_.Tenant = "Acme Ltd";
  EXPECT_EQ(unit_.GetCaption(), "Unit 1 - Acme Ltd");
  EXPECT_EQ(unit_.GetLongCaption(), "Unit 1 - Acme Ltd\r\nHigh Street");
  // With one part missing, the separator has to go as well.
  unit_.Name.clear();
  EXPECT_EQ(unit_.GetCaption(), "Acme Ltd");
  unit_.Tenant.clear();
  EXPECT_EQ(unit_.GetCaption(), "");

  EXPECT_EQ(unit_.GetStatusFlags(), "");
  // Sets up three conditions at once: a rent above the ERV, a profile that is not automatic and a
  // cost that names no unit and so applies to this one.
  unit_.CurrentRent = Money::FromDouble(130000);
  unit_.ERV.Value = 120000;
  unit_.RentalProfile.Auto = false;
  property_.Costs.Add(new VCost(&property_.Costs));  // for the whole property
  EXPECT_EQ(unit_.GetStatusFlags(), "OPC");
}

TEST_F(UnitTest, ACostNamingAUnitAppliesToItsCopiesAndToTheWholePropertyOnceItIsGone) {
  VUnit& other = AddUnit("Unit 2");
  auto* cost = new VCost(&property_.Costs);
  property_.Costs.Add(cost);
  cost->ApplyUnitRef.SetObject(unit_);
  EXPECT_TRUE(unit_.HasCosts());
  EXPECT_FALSE(other.HasCosts());
  // The reference names the original, yet its copy must bear the cost too, so that an edited unit
  // is valued alike.
  std::unique_ptr<VUnit> copy = property_.Units.NewUnitCopy(unit_);
  EXPECT_TRUE(copy->HasCosts());

  // The cost now names a unit that is no longer there and turns into one for the whole property,
  // which Unit 2 bears as well.
  property_.Units.Remove(&unit_);
  EXPECT_TRUE(other.HasCosts());
}

TEST_F(UnitTest, CopiesUseTheirOwnLocalProfilesOrTheSameSharedOnes) {
  auto* shared = new VRateProfile(&property_.GrowthProfiles);
  property_.GrowthProfiles.Add(shared);
  unit_.GrowthProfileRef.SetObject(*shared);
  unit_.LocalCapProfile.Rate1.Value = 7;
  unit_.Tenant = "Acme Ltd";
  unit_.IndexationScope = {TIndexationScopeItem::DCF};
  unit_.FinalVoidPeriod = 9;

  std::unique_ptr<VUnit> copy = property_.Units.NewUnitCopy(unit_);
  EXPECT_EQ(copy->SourceID, unit_.GetID());
  // A shared profile stays the same object in the copy, while a local one becomes a separate
  // object with equal contents.
  EXPECT_EQ(&copy->GetGrowthProfile(), shared);
  EXPECT_EQ(&copy->GetCapProfile(), &copy->LocalCapProfile);
  EXPECT_EQ(copy->GetCapProfile().Rate1.Value, 7);
  EXPECT_EQ(copy->Tenant, "Acme Ltd");
  EXPECT_EQ(copy->IndexationScope, TIndexationScope{TIndexationScopeItem::DCF});
  EXPECT_EQ(copy->FinalVoidPeriod, 9);

  // Once the shared profile has gone from the list, the unit falls back to its local one.
  property_.GrowthProfiles.Remove(shared);
  EXPECT_EQ(&unit_.GetGrowthProfile(), &unit_.LocalGrowthProfile);
}

// A reader makes a unit and its own profiles under the identities written for them.
TEST_F(UnitTest, IsMadeUnderTheIdentitiesGivenThatAreFreeWithItsOwnProfilesInUse) {
  // Three free identities, then one already held by unit_ and a null one; the last two have to be
  // replaced by fresh ones.
  const VUnitIdentities ids{NewGUID(), NewGUID(), NewGUID(), unit_.GetID(), kNullGUID};
  const VUnit made(&property_.Units, ids, 2031);
  EXPECT_EQ(made.GetID(), ids.Unit);
  EXPECT_EQ(made.OwnerList, &property_.Units);
  EXPECT_EQ(made.NextLease.LocalCapProfile.GetID(), ids.NextLeaseCapProfile);
  EXPECT_EQ(made.LocalGrowthProfile.GetID(), ids.GrowthProfile);
  EXPECT_EQ(VObject::FindByID(ids.GrowthProfile), &made.LocalGrowthProfile);
  // Held by another unit, or not given: drawn fresh.
  EXPECT_NE(made.LocalIndexationProfile.GetID(), unit_.GetID());
  // The clash must not take over the entry under which unit_ is found.
  EXPECT_EQ(VObject::FindByID(unit_.GetID()), &unit_);
  EXPECT_FALSE(made.LocalCapProfile.GetID().IsNull());
  EXPECT_EQ(made.CapProfileRef.GetID(), made.LocalCapProfile.GetID());
  EXPECT_EQ(made.GrowthProfileRef.GetID(), ids.GrowthProfile);
  EXPECT_EQ(made.NextLease.CapProfileID.GetID(), ids.NextLeaseCapProfile);
  EXPECT_EQ(made.NextLease.ReviewFrequency, 5);
  EXPECT_EQ(made.LocalGrowthProfile.StartYear, 2031);
  EXPECT_EQ(made.LocalIndexationProfile.StartYear, 2031);
}

TEST_F(UnitTest, TheTenureReferenceResolvesOnlyToATenure) {
  // A unit outside any property has nowhere to look for a tenure, which is an error; a property
  // without tenures merely leaves the reference unresolved.
  EXPECT_THROW(VUnit().SetDefaultTenure(), EVError);
  unit_.SetDefaultTenure();
  EXPECT_EQ(unit_.GetTenure(), nullptr);

  std::unique_ptr<VTenure> tenure = property_.Tenures.NewTenure();
  VTenure& freehold = *tenure;
  property_.Tenures.Add(tenure.release());
  unit_.SetDefaultTenure();
  EXPECT_EQ(unit_.GetTenure(), &freehold);
  EXPECT_TRUE(freehold.ContainsUnit(unit_));
  std::unique_ptr<VTenure> edited = property_.Tenures.NewTenureCopy(freehold);
  EXPECT_TRUE(edited->ContainsUnit(unit_));

  // A live object of another type: its ID is a real one, but it does not belong to a VTenure, so
  // the unit has no tenure.
  VObject notATenure;
  unit_.TenureRef.SetIDText(GUIDToText(notATenure.GetID()));
  EXPECT_EQ(unit_.GetTenure(), nullptr);
  EXPECT_FALSE(freehold.ContainsUnit(unit_));
}

TEST_F(UnitTest, SortingIgnoresCaseAndShallowCopiesLeaveTheUnitsWithTheProperty) {
  unit_.Tenant = "zeta";
  AddUnit("Unit 2", "Alpha");
  AddUnit("Unit 3", "beta");
  // The view has an order of its own but points to the same units. Sorting it leaves unit_ first
  // in the property's list, and destroying it must not delete the units.
  std::unique_ptr<VUnitList> view = property_.Units.CreateShallowCopy();
  view->Sort(TUnitField::Tenant);
  std::vector<std::string> tenants;
  for (VUnit* unit : view->Items()) tenants.push_back(unit->Tenant);
  EXPECT_EQ(tenants, (std::vector<std::string>{"Alpha", "beta", "zeta"}));
  EXPECT_EQ(view->GetOwner(), &property_);
  view.reset();
  EXPECT_EQ(property_.Units.GetCount(), 3);
  EXPECT_EQ(property_.Units.GetItem(0), &unit_);
}

}  // namespace
}  // namespace brantor
