/*
 * Checks which of a property's global assumptions CopyGlobalAssumptionsToUnits writes into its
 * units. The fixture gives the property and its two units, one included and one excluded,
 * differing values. Each parameterised case switches on one part and compares a whole snapshot of
 * the unit's values, so a part that spills into other fields fails too. The remaining tests cover
 * nothing applied, a unit that uses a shared cap profile, and the choice between a property's and
 * its portfolio's valuation settings.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/model/investment/portfolio.h"
#include "support/unit_facts.h"

namespace brantor {
namespace {

using testing::AddUnit;

enum class Part { Rates, ExitRates, Growth, Indexation, ReletRentFree, FinalVoid };

// A unit's own values that the property-wide assumptions may overwrite.
struct OwnValues {
  // ValuesOf and kUnitValues fill these fields by position, so a change of order here must be
  // repeated in both.
  double rate1, rate2, excess;
  TCapMethod method;
  double exit1, exit2;
  TCapMethod exitMethod;
  double growth, indexation;
  std::string growthName, indexationName;
  int rentFree, finalVoid;
  // The defaulted comparison takes in every field, so a single EXPECT_EQ covers the whole
  // snapshot.
  bool operator==(const OwnValues&) const = default;
};

// Copies the values out, so a snapshot does not follow later changes to the unit. Growth and
// indexation are represented by the rate at index 0, the one the fixture sets.
OwnValues ValuesOf(VUnit& unit) {
  const VCapProfile& cap = unit.LocalCapProfile;
  return {cap.Rate1.Value,
          cap.Rate2.Value,
          cap.ExcessRate.Value,
          cap.Method,
          cap.ExitRate1.Value,
          cap.ExitRate2.Value,
          cap.ExitMethod,
          unit.LocalGrowthProfile.GetRate(0),
          unit.LocalIndexationProfile.GetRate(0),
          unit.LocalGrowthProfile.Name,
          unit.LocalIndexationProfile.Name,
          unit.NextLease.RentFreePeriod,
          unit.FinalVoidPeriod};
}

const OwnValues kUnitValues{5,
                                6,
                                9,
                                TCapMethod::TermReversion,
                                5.5,
                                6.5,
                                TCapMethod::TermReversion,
                                1,
                                2,
                                "own growth",
                                "own index",
                                3,
                                6};

// The property-wide values, each different from the unit's.
class PropertyAssumptionsTest : public ::testing::TestWithParam<Part> {
 protected:
  PropertyAssumptionsTest() : property_(portfolio_.Properties.AddProperty()) {
    VGlobalAssumptions& global = property_.GlobalAssumptions;
    global.Rates.Rate1 = 7;
    global.Rates.Rate2 = 8;
    global.Rates.ExcessRate = 12;
    global.Rates.Method = TCapMethod::Hardcore;
    global.ExitRates.ExitRate1 = 7.5;
    global.ExitRates.ExitRate2 = 8.5;
    global.ExitRates.ExitMethod = TCapMethod::InitialYield;
    global.Growth.GrowthProfile.Name = "property growth";
    global.Growth.GrowthProfile.SetRate(0, 3);
    global.Indexation.IndexationProfile.Name = "property index";
    global.Indexation.IndexationProfile.SetRate(0, 4);
    global.ReletRentFree.ReletRentFreePeriod = 9;
    global.FinalVoid.FinalVoidPeriod = 12;

    // The first unit's address is taken before the second is added, so the tests rely on units
    // keeping their address as the list grows.
    included_ = &AddOwnValues(AddUnit(property_, {}));
    excluded_ = &AddOwnValues(AddUnit(property_, {.Include = false}));
  }

  // Writes kUnitValues into the unit, the reverse of ValuesOf; a field handled in only one of the
  // two would make the comparisons fail.
  static VUnit& AddOwnValues(VUnit& unit) {
    VCapProfile& cap = unit.LocalCapProfile;
    cap.Rate1.Value = kUnitValues.rate1;
    cap.Rate2.Value = kUnitValues.rate2;
    cap.ExcessRate.Value = kUnitValues.excess;
    cap.Method = kUnitValues.method;
    cap.ExitRate1.Value = kUnitValues.exit1;
    cap.ExitRate2.Value = kUnitValues.exit2;
    cap.ExitMethod = kUnitValues.exitMethod;
    unit.LocalGrowthProfile.SetRate(0, kUnitValues.growth);
    unit.LocalIndexationProfile.SetRate(0, kUnitValues.indexation);
    unit.LocalGrowthProfile.Name = kUnitValues.growthName;
    unit.LocalIndexationProfile.Name = kUnitValues.indexationName;
    unit.NextLease.RentFreePeriod = kUnitValues.rentFree;
    unit.FinalVoidPeriod = kUnitValues.finalVoid;
    return unit;
  }

  // Must be declared before property_, which refers to a property inside it and is bound in the
  // constructor's initialiser list.
  VPortfolio portfolio_;
  VProperty& property_;
  VUnit* included_;
  VUnit* excluded_;
};

TEST_P(PropertyAssumptionsTest, OnlyTheAppliedPartReachesTheIncludedUnits) {
  VGlobalAssumptions& global = property_.GlobalAssumptions;
  // Starts from the unit's own values and changes only the fields of the part under test; every
  // other field is expected to stay as it was.
  OwnValues expected = kUnitValues;
  switch (GetParam()) {
    case Part::Rates:
      global.Rates.Apply = true;
      expected.rate1 = 7;
      expected.rate2 = 8;
      expected.excess = 12;
      expected.method = TCapMethod::Hardcore;
      break;
    case Part::ExitRates:
      global.ExitRates.Apply = true;
      expected.exit1 = 7.5;
      expected.exit2 = 8.5;
      expected.exitMethod = TCapMethod::InitialYield;
      break;
    case Part::Growth:
      global.Growth.Apply = true;
      expected.growth = 3;
      // The unit receives the rate of 3 but not the name "property growth": its own profile ends
      // up named "Local". Indexation behaves the same way.
      expected.growthName = "Local";
      break;
    case Part::Indexation:
      global.Indexation.Apply = true;
      expected.indexation = 4;
      expected.indexationName = "Local";
      break;
    case Part::ReletRentFree:
      global.ReletRentFree.Apply = true;
      expected.rentFree = 9;
      break;
    case Part::FinalVoid:
      global.FinalVoid.Apply = true;
      expected.finalVoid = 12;
      break;
  }
  property_.CopyGlobalAssumptionsToUnits();
  EXPECT_EQ(ValuesOf(*included_), expected);
  // The excluded unit keeps its own values whichever part is applied.
  EXPECT_EQ(ValuesOf(*excluded_), kUnitValues);
  // The copy leaves the growth profile it copied from under its own name.
  EXPECT_EQ(global.Growth.GrowthProfile.Name, "property growth");
}

// The parts are listed by hand, so a new enumerator needs an entry here as well as a case in the
// switch.
INSTANTIATE_TEST_SUITE_P(EachPart, PropertyAssumptionsTest,
                         ::testing::Values(Part::Rates, Part::ExitRates, Part::Growth,
                                           Part::Indexation, Part::ReletRentFree, Part::FinalVoid));

// TEST_F works on this parameterised fixture as long as the body and the fixture never call
// GetParam().
TEST_F(PropertyAssumptionsTest, NothingAppliedChangesNothing) {
  property_.CopyGlobalAssumptionsToUnits();
  EXPECT_EQ(ValuesOf(*included_), kUnitValues);
}

TEST_F(PropertyAssumptionsTest, AUnitOnASharedProfileKeepsUsingIt) {
  auto* shared = new VCapProfile(&property_.CapProfiles);
  property_.CapProfiles.Add(shared);
  shared->Rate1.Value = 10;
  included_->CapProfileRef.SetObject(*shared);
  // Switches the parts on together rather than through one Apply flag; the local rate below shows
  // that Rates is among them.
  property_.GlobalAssumptions.SetApplyState(TApplyState::Checked);
  property_.CopyGlobalAssumptionsToUnits();
  // The copy still overwrites the local profile, from 5 to 7, but the unit goes on reading the
  // shared one, whose rate stays 10.
  EXPECT_EQ(included_->LocalCapProfile.Rate1.Value, 7);
  EXPECT_EQ(&included_->GetCapProfile(), shared);
  EXPECT_EQ(included_->GetCapProfile().Rate1.Value, 10);
}

TEST(PropertySettingsTest, OwnSettingsOnlyWhileTheyOverrideThePortfolios) {
  VPortfolio portfolio;
  VProperty& property = portfolio.Properties.AddProperty();
  // Addresses are compared because the getter returns one of the two settings objects itself, not
  // a merged copy.
  EXPECT_EQ(&property.GetValuationSettings(), &portfolio.ValuationSettings);
  property.ValuationSettings.OverrideParent = true;
  EXPECT_EQ(&property.GetValuationSettings(), &property.ValuationSettings);
}

}  // namespace
}  // namespace brantor
