/*
 * Checks that property-wide assumptions fold seven Apply flags into one three-way state, and that
 * setting the state writes back to the flags. The first three tests reach the flags through
 * kApplyFlags, so a loop can switch one kind on or leave one out. The last test writes the parts'
 * public fields and reads them back through the VAssumptions interface. Each test builds its own
 * objects, so no state passes between them.
 */
#include "core/model/assumptions/global_assumptions.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace brantor {
namespace {

using ApplyFlag = std::function<bool&(VGlobalAssumptions&)>;

// Each entry returns a reference, so one function both reads and writes its flag. The order
// counts: the SetApplyState test below relies on Break at index 2 and Growth at index 5.
const std::array<ApplyFlag, 7> kApplyFlags{
    [](VGlobalAssumptions& a) -> bool& { return a.FinalVoid.Apply; },
    [](VGlobalAssumptions& a) -> bool& { return a.ReletRentFree.Apply; },
    [](VGlobalAssumptions& a) -> bool& { return a.Break.Apply; },
    [](VGlobalAssumptions& a) -> bool& { return a.Rates.Apply; },
    [](VGlobalAssumptions& a) -> bool& { return a.ExitRates.Apply; },
    [](VGlobalAssumptions& a) -> bool& { return a.Growth.Apply; },
    [](VGlobalAssumptions& a) -> bool& { return a.Indexation.Apply; },
};

TEST(GlobalAssumptionsTest, ApplyStateIsCheckedForAllGrayedForSomeUncheckedForNone) {
  VGlobalAssumptions assumptions;
  EXPECT_EQ(assumptions.GetApplyState(), TApplyState::Unchecked);
  assumptions.Rates.Apply = true;
  EXPECT_EQ(assumptions.GetApplyState(), TApplyState::Grayed);
  for (const ApplyFlag& flag : kApplyFlags) flag(assumptions) = true;
  EXPECT_EQ(assumptions.GetApplyState(), TApplyState::Checked);
}

TEST(GlobalAssumptionsTest, EveryKindCountsTowardsTheApplyState) {
  // A kind left out of the count would give Unchecked when set alone, or Checked when it is the
  // only one cleared, so both edges are tried for each of the seven.
  for (std::size_t k = 0; k < kApplyFlags.size(); ++k) {
    VGlobalAssumptions onlyThis;
    kApplyFlags[k](onlyThis) = true;
    EXPECT_EQ(onlyThis.GetApplyState(), TApplyState::Grayed) << "only kind " << k;

    VGlobalAssumptions allButThis;
    for (const ApplyFlag& flag : kApplyFlags) flag(allButThis) = true;
    kApplyFlags[k](allButThis) = false;
    EXPECT_EQ(allButThis.GetApplyState(), TApplyState::Grayed) << "all but kind " << k;
  }
}

TEST(GlobalAssumptionsTest, SetApplyStateSetsOrClearsAllKindsAndGrayedChangesNothing) {
  VGlobalAssumptions assumptions;
  assumptions.Break.Apply = true;
  assumptions.Growth.Apply = true;
  // The flags start mixed, so either setting or clearing them all by mistake would show.
  for (TApplyState ignored : {TApplyState::Grayed, static_cast<TApplyState>(7)}) {
    assumptions.SetApplyState(ignored);
    for (std::size_t k = 0; k < kApplyFlags.size(); ++k) {
      EXPECT_EQ(kApplyFlags[k](assumptions), k == 2 || k == 5) << "kind " << k;
    }
  }

  assumptions.SetApplyState(TApplyState::Checked);
  for (const ApplyFlag& flag : kApplyFlags) EXPECT_TRUE(flag(assumptions));

  assumptions.SetApplyState(TApplyState::Unchecked);
  for (const ApplyFlag& flag : kApplyFlags) EXPECT_FALSE(flag(assumptions));
}

TEST(GlobalAssumptionsTest, EachKindAnswersItsOwnPartsValues) {
  VGlobalAssumptions global;
  global.FinalVoid.FinalVoidPeriod = 9;
  global.ReletRentFree.ReletRentFreePeriod = 6;
  global.Break.BreakRule = TBreakRule::NextLandlord;
  global.Rates.Rate1 = 6.5;
  global.Rates.Rate2 = 7.25;
  global.Rates.ExcessRate = 10;
  global.Rates.Method = TCapMethod::Hardcore;
  global.ExitRates.ExitRate1 = 8;
  global.ExitRates.ExitRate2 = 8.5;
  global.ExitRates.ExitMethod = TCapMethod::InitialYield;

  const VAssumptions& a = global;
  EXPECT_EQ(a.GetFinalVoid().GetFinalVoidPeriod(), 9);
  EXPECT_EQ(a.GetReletRentFree().GetReletRentFreePeriod(), 6);
  EXPECT_EQ(a.GetBreak().GetBreakRule(), TBreakRule::NextLandlord);
  EXPECT_EQ(a.GetRates().GetRate1(), 6.5);
  EXPECT_EQ(a.GetRates().GetRate2(), 7.25);
  EXPECT_EQ(a.GetRates().GetExcessRate(), 10);
  EXPECT_EQ(a.GetRates().GetMethod(), TCapMethod::Hardcore);
  EXPECT_EQ(a.GetExitRates().GetExitRate1(), 8);
  EXPECT_EQ(a.GetExitRates().GetExitRate2(), 8.5);
  EXPECT_EQ(a.GetExitRates().GetExitMethod(), TCapMethod::InitialYield);
  // Profiles are compared by address: the getter must hand out the part's own object, not a copy.
  EXPECT_EQ(&a.GetGrowth().GetGrowthProfile(), &global.Growth.GrowthProfile);
  EXPECT_EQ(&a.GetIndexation().GetIndexationProfile(), &global.Indexation.IndexationProfile);

  // Unlike a unit's, the property's exit rates never fall back to its ordinary rates.
  global.ExitRates.ExitRate1 = 0;
  global.ExitRates.ExitRate2 = 0;
  // The ordinary rates still hold 6.5 and 7.25 here, so a fallback would be seen.
  EXPECT_EQ(a.GetExitRates().GetExitRate1(), 0);
  EXPECT_EQ(a.GetExitRates().GetExitRate2(), 0);
}

}  // namespace
}  // namespace brantor
