/*
 * Checks how a unit's assumptions choose between the unit's own values and those of its property.
 * TestUnit supplies the unit's side through VUnitAssumptionSource, while the tests set values and
 * Apply flags on the property's GlobalAssumptions. The choice is made for each kind separately and
 * on each call, so a changed flag or profile shows at the next question without any refresh.
 * Further tests cover the fallback of exit rates to ordinary rates, the dating of breaks under a
 * rule, and the error for a unit with no property.
 */
#include "core/model/assumptions/unit_assumptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/model/assumptions/break_schedule.h"
#include "core/model/investment/property.h"
#include "core/profiles/cap_profile.h"
#include "core/profiles/rate_profile.h"
#include "core/runtime/error.h"

namespace brantor {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

// A unit as its assumptions see it, with a lease start and breaks to date the chosen break.
class TestUnit : public VUnitAssumptionSource {
 public:
  explicit TestUnit(VProperty* property) : property_(property) {}

  VProperty* GetProperty() const override { return property_; }
  int GetFinalVoidPeriod() const override { return FinalVoidPeriod; }
  int GetReletRentFreePeriod() const override { return NextLeaseRentFreePeriod; }
  // Answers through the pointer, so a test can switch the unit to another profile while it is in
  // use.
  const VCapProfile& GetCapProfile() override { return *CapProfile; }
  const VRateProfile& GetGrowthProfile() override { return LocalGrowthProfile; }
  const VRateProfile& GetIndexationProfile() override { return LocalIndexationProfile; }

  // The rule may come from the unit or from an applied property value, but it is always worked out
  // on this unit's own breaks and lease start. One property rule can therefore give two units
  // different dates.
  TDateTime GetBreakDate() const {
    return Breaks.GetBreakDate(Assumptions.GetBreak().GetBreakRule(), LeaseStart);
  }

  int FinalVoidPeriod = 0;
  int NextLeaseRentFreePeriod = 0;
  VCapProfile LocalCapProfile;
  // Must not be null, as GetCapProfile dereferences it. A profile put here is not owned and has to
  // outlive its use by the unit.
  const VCapProfile* CapProfile = &LocalCapProfile;
  VRateProfile LocalGrowthProfile;
  VRateProfile LocalIndexationProfile;
  VBreakSchedule Breaks;
  TDateTime LeaseStart = kEmptyDate;
  // Bound to this unit while it is still being built. Members are set in order of declaration and
  // property_ comes later, so the property can be asked for only once construction is over.
  VUnitAssumptions Assumptions{*this};

 private:
  VProperty* property_;
};

// Leaves the excess rate and both methods as they were. Passing 0 for both exit rates sets up the
// fallback to the ordinary rates.
void SetRates(VCapProfile& profile, double rate1, double rate2, double exit1, double exit2) {
  profile.Rate1.Value = rate1;
  profile.Rate2.Value = rate2;
  profile.ExitRate1.Value = exit1;
  profile.ExitRate2.Value = exit2;
}

class UnitAssumptionsTest : public ::testing::Test {
 protected:
  VProperty property;
  // Takes the address of the property, which is declared first and so outlives the unit.
  TestUnit unit{&property};
  const VAssumptions& assumptions = unit.Assumptions;
};

TEST_F(UnitAssumptionsTest, WithoutAppliedPropertyValuesTheUnitAnswersItsOwn) {
  unit.FinalVoidPeriod = 12;
  unit.NextLeaseRentFreePeriod = 3;
  SetRates(unit.LocalCapProfile, 6, 7.5, 0, 0);
  unit.LocalCapProfile.ExcessRate.Value = 11;
  unit.LocalCapProfile.Method = TCapMethod::ShortcutDCF;
  unit.LocalCapProfile.ExitMethod = TCapMethod::InitialYield;
  // Set without Apply, so it must not hide the unit's own rule, Selected.
  property.GlobalAssumptions.Break.BreakRule = TBreakRule::None;

  EXPECT_EQ(assumptions.GetFinalVoid().GetFinalVoidPeriod(), 12);
  EXPECT_EQ(assumptions.GetReletRentFree().GetReletRentFreePeriod(), 3);
  EXPECT_EQ(assumptions.GetBreak().GetBreakRule(), TBreakRule::Selected);
  EXPECT_EQ(assumptions.GetRates().GetRate1(), 6);
  EXPECT_EQ(assumptions.GetRates().GetRate2(), 7.5);
  EXPECT_EQ(assumptions.GetRates().GetExcessRate(), 11);
  EXPECT_EQ(assumptions.GetRates().GetMethod(), TCapMethod::ShortcutDCF);
  EXPECT_EQ(assumptions.GetExitRates().GetExitMethod(), TCapMethod::InitialYield);
  EXPECT_EQ(&assumptions.GetGrowth().GetGrowthProfile(), &unit.LocalGrowthProfile);
  EXPECT_EQ(&assumptions.GetIndexation().GetIndexationProfile(), &unit.LocalIndexationProfile);
}

TEST_F(UnitAssumptionsTest, ExitRatesFallBackToTheRatesOnlyWhenBothAreZero) {
  struct Case {
    double exit1;
    double exit2;
    double expected1;
    double expected2;
  };
  // The fallback looks at the pair, not at each rate. Exit rates 0 and 0 give 6 and 7.5, but 7 and
  // 0 stay 7 and 0: the single zero is not replaced by 7.5.
  const Case cases[] = {
      {0, 0, 6, 7.5},
      {7, 0, 7, 0},
      {0, 9, 0, 9},
      {8, 8.25, 8, 8.25},
  };
  for (const Case& c : cases) {
    SetRates(unit.LocalCapProfile, 6, 7.5, c.exit1, c.exit2);
    EXPECT_EQ(assumptions.GetExitRates().GetExitRate1(), c.expected1) << c.exit1 << "/" << c.exit2;
    EXPECT_EQ(assumptions.GetExitRates().GetExitRate2(), c.expected2) << c.exit1 << "/" << c.exit2;
  }
}

TEST_F(UnitAssumptionsTest, RatesComeFromTheCapProfileInUseAtTheTimeOfAsking) {
  SetRates(unit.LocalCapProfile, 6, 6, 0, 0);
  VCapProfile shared;
  SetRates(shared, 5, 5.5, 0, 0);
  // The assumptions were built while the unit still used its local profile. The answer 5.5 below
  // is the shared profile's second rate, reached by the exit fallback; a profile remembered from
  // construction would give 6.
  unit.CapProfile = &shared;
  EXPECT_EQ(assumptions.GetRates().GetRate1(), 5);
  EXPECT_EQ(assumptions.GetExitRates().GetExitRate2(), 5.5);
}

// The part is returned as an untyped address because each kind has its own type. Comparing
// addresses tells who answers, even when both sides hold equal values.
struct Kind {
  const char* name;
  std::function<bool&(VGlobalAssumptions&)> apply;
  std::function<const void*(const VAssumptions&)> part;
};

TEST_F(UnitAssumptionsTest, EachAppliedPropertyKindReplacesTheUnitsOwnOnTheNextCall) {
  const std::vector<Kind> kinds{
      {"FinalVoid", [](VGlobalAssumptions& g) -> bool& { return g.FinalVoid.Apply; },
       [](const VAssumptions& a) -> const void* { return &a.GetFinalVoid(); }},
      {"ReletRentFree", [](VGlobalAssumptions& g) -> bool& { return g.ReletRentFree.Apply; },
       [](const VAssumptions& a) -> const void* { return &a.GetReletRentFree(); }},
      {"Break", [](VGlobalAssumptions& g) -> bool& { return g.Break.Apply; },
       [](const VAssumptions& a) -> const void* { return &a.GetBreak(); }},
      {"Growth", [](VGlobalAssumptions& g) -> bool& { return g.Growth.Apply; },
       [](const VAssumptions& a) -> const void* { return &a.GetGrowth(); }},
      {"Indexation", [](VGlobalAssumptions& g) -> bool& { return g.Indexation.Apply; },
       [](const VAssumptions& a) -> const void* { return &a.GetIndexation(); }},
      {"Rates", [](VGlobalAssumptions& g) -> bool& { return g.Rates.Apply; },
       [](const VAssumptions& a) -> const void* { return &a.GetRates(); }},
      {"ExitRates", [](VGlobalAssumptions& g) -> bool& { return g.ExitRates.Apply; },
       [](const VAssumptions& a) -> const void* { return &a.GetExitRates(); }},
  };
  VGlobalAssumptions& global = property.GlobalAssumptions;
  for (const Kind& kind : kinds) {
    // Taken before the flag is set, so that the last check of the round can prove that the very
    // same object answers again.
    const void* own = kind.part(unit.Assumptions);
    EXPECT_NE(own, kind.part(global)) << kind.name;

    kind.apply(global) = true;
    EXPECT_EQ(kind.part(unit.Assumptions), kind.part(global)) << kind.name;
    // Only the applied kind switches.
    for (const Kind& other : kinds) {
      if (&other != &kind) {
        EXPECT_NE(other.part(unit.Assumptions), other.part(global)) << kind.name << other.name;
      }
    }

    // Cleared before the next round, since the inner loop expects every other kind to be the
    // unit's own.
    kind.apply(global) = false;
    EXPECT_EQ(kind.part(unit.Assumptions), own) << kind.name;
  }
}

TEST_F(UnitAssumptionsTest, AppliedPropertyValuesAreAnsweredAsTheUnitsAssumptions) {
  VGlobalAssumptions& global = property.GlobalAssumptions;
  SetRates(unit.LocalCapProfile, 6, 6, 0, 0);
  global.SetApplyState(TApplyState::Checked);
  global.FinalVoid.FinalVoidPeriod = 6;
  global.Rates.Rate1 = 5.75;
  // An applied zero is an answer in itself. The unit's own zero exit rates would have fallen back
  // to 6.
  global.ExitRates.ExitRate1 = 0;
  EXPECT_EQ(assumptions.GetFinalVoid().GetFinalVoidPeriod(), 6);
  EXPECT_EQ(assumptions.GetRates().GetRate1(), 5.75);
  EXPECT_EQ(assumptions.GetExitRates().GetExitRate1(), 0);
  EXPECT_EQ(&assumptions.GetGrowth().GetGrowthProfile(), &global.Growth.GrowthProfile);
}

// Shows one property rule working on two units with the same lease start but different breaks.
// Each unit first follows its own selected break, then the property's rule once that is applied.
TEST(UnitBreakAssumptionsTest, AnAppliedNextTenantRuleDatesEveryUnitAtItsFirstTenantOnlyBreak) {
  VProperty property;
  TestUnit first{&property};
  TestUnit second{&property};
  const TDateTime start = EncodeDate(2008, 2, 29);
  for (TestUnit* unit : {&first, &second}) unit->LeaseStart = start;

  // The break is passed by value and copied to the heap, and the schedule receives ownership of
  // that copy.
  auto add = [](TestUnit& unit, VBreak brk) { unit.Breaks.Add(std::make_unique<VBreak>(brk)); };
  add(first, {TBreakType::Absolute, EncodeDate(2010, 6, 24), 0, true, true});
  // The flag pair true, false marks a break for the tenant only. This one is listed before the
  // 2009 break and is the one expected below, so the first match in list order wins, not the
  // earliest date.
  add(first, {TBreakType::Absolute, EncodeDate(2011, 6, 24), 0, true, false});
  add(first, {TBreakType::Absolute, EncodeDate(2009, 6, 24), 0, true, false});
  first.Breaks.SetActiveBreakIndex(0);
  add(second, {TBreakType::Absolute, EncodeDate(2012, 3, 25), 0, false, true});
  // A relative break counts 5 years from the lease start and ignores its own date of 2001. From 29
  // February 2008 that leads to 2013, which has no such day, so 28 February is expected.
  add(second, {TBreakType::Relative, EncodeDate(2001, 1, 1), 5, true, false});
  second.Breaks.SetActiveBreakIndex(0);

  // Nothing is applied yet, so each unit uses its active break, index 0.
  EXPECT_EQ(first.GetBreakDate(), EncodeDate(2010, 6, 24));
  EXPECT_EQ(second.GetBreakDate(), EncodeDate(2012, 3, 25));

  property.GlobalAssumptions.Break.BreakRule = TBreakRule::NextTenant;
  property.GlobalAssumptions.Break.Apply = true;
  EXPECT_EQ(first.GetBreakDate(), EncodeDate(2011, 6, 24));
  EXPECT_EQ(second.GetBreakDate(), EncodeDate(2013, 2, 28));
}

TEST(UnitAssumptionsOwnerTest, AUnitOutsideAPropertyCannotAnswerItsAssumptions) {
  // Building the unit without a property is allowed; the error comes only when a value is asked
  // for.
  TestUnit unit{nullptr};
  EXPECT_THAT([&] { unit.Assumptions.GetRates(); },
              ThrowsMessage<EVError>(StrEq("The unit belongs to no property")));
}

}  // namespace
}  // namespace brantor
