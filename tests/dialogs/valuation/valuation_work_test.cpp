/*
 * Checks the working copy behind the valuation dialog: Open values the property, a typed yield or
 * a new date revalues the copy, and Store writes the result back to the property. Open comes first
 * in each test, since the yields, the date and the running yields are read from what it fills in.
 * The tests compare work_.Valuation with the property's stored valuation to tell a change to the
 * copy from one to the investment. Expected figures come from one let unit, 100,000 a year rising
 * to 120,000 on 1/1/2010.
 */
#include "dialogs/valuation/valuation_work.h"

#include <gtest/gtest.h>

#include "dialogs/valuation/valuation_fixture.h"

namespace brantor {
namespace {

using testing::Day;

class ValuationWorkTest : public ::testing::Test, protected testing::LetUnitValuation {
 protected:
  // The fixture base is constructed before work_, so Property, Builder and Options exist when they
  // are passed here.
  ValuationWorkTest() : work_(Property, Property.GetValuationSettings(), Builder, Options) {}

  VValuation& Stored() { return GetValuation(Property); }

  TValuationWork work_;
};

TEST_F(ValuationWorkTest, OpensOnTheInvestmentsOwnValuation) {
  ASSERT_TRUE(work_.Open());
  // 100,000 x YP(3 y, 6 %) + 120,000 / 7 % x PV(3 y, 7 %).
  EXPECT_NEAR(work_.Valuation.Gross, 1666668.98, 0.005);
  EXPECT_NEAR(Stored().Gross, 1666668.98, 0.005);
  EXPECT_EQ(work_.Date, Day(1, 1, 2007));
  EXPECT_EQ(work_.Valuation.RunningYields.GetCount(), 2);
}

TEST_F(ValuationWorkTest, AnUndatedInvestmentIsNotValued) {
  // The date is cleared after work_ was built and Open still notices, so the property is read at
  // Open and not at construction.
  Property.Date = kEmptyDate;
  EXPECT_FALSE(work_.Open());
}

// Every layer at 6 %: 100,000 x 2.673012 + 2,000,000 x 1.06^-3 = 1,946,539.76; net of 5.75 %
// costs 1,840,699.54; the running yields 100,000 and 120,000 on that gross.
TEST_F(ValuationWorkTest, ATypedEquivalentYieldValuesTheIncomeAtThatRateToThePenny) {
  ASSERT_TRUE(work_.Open());
  work_.AtEquivalentYield(6);
  EXPECT_NEAR(work_.Valuation.Gross, 1946539.76, 0.005);
  EXPECT_NEAR(work_.Valuation.Gross, TermAndReversionAt(6, 3), 0.005);
  // Net of costs means divided by 1.0575. Taking 5.75 % off the gross would give 1,834,613.72
  // instead.
  EXPECT_NEAR(work_.Valuation.Net, 1840699.54, 0.005);
  EXPECT_NEAR(work_.Valuation.NetNet, 1840699.54, 0.005);
  EXPECT_NEAR(work_.Valuation.EquivalentYield, 6, 1e-5);
  EXPECT_GT(work_.Valuation.TrueEquivalentYield, 6);
  EXPECT_NEAR(work_.Valuation.InitialYield, 5.137321, 1e-6);
  EXPECT_NEAR(work_.Valuation.ReversionaryYield, 6.164785, 1e-6);
  EXPECT_NEAR(work_.Valuation.RunningYields.GetItem(0).Yield, 5.137321, 1e-6);
  // Only the copy is worked on.
  EXPECT_NEAR(Stored().Gross, 1666668.98, 0.005);
}

TEST_F(ValuationWorkTest, ATypedTrueEquivalentYieldValuesQuarterlyInAdvance) {
  ASSERT_TRUE(work_.Open());
  work_.AtTrueEquivalentYield(6);
  // Received quarterly in advance the same income is worth more than in arrears.
  EXPECT_GT(work_.Valuation.Gross, TermAndReversionAt(6, 3));
  EXPECT_NEAR(work_.Valuation.TrueEquivalentYield, 6, 1e-5);
}

// The last running yield is the 120,000 from 1/1/2010: at 8 % the gross is 1,500,000, on which
// the 100,000 of today is 6.667 %.
TEST_F(ValuationWorkTest, ATypedReversionaryYieldSetsTheValueFromTheLastRent) {
  ASSERT_TRUE(work_.Open());
  work_.AtReversionaryYield(8);
  EXPECT_NEAR(work_.Valuation.Gross, 1500000, 0.005);
  EXPECT_NEAR(work_.Valuation.Net, 1500000 / 1.0575, 0.005);
  EXPECT_NEAR(work_.Valuation.InitialYield, 100000.0 / 1500000 * 100, 1e-6);
  EXPECT_NEAR(work_.Valuation.ReversionaryYield, 8, 1e-6);
}

// 100,000 / 5 % = 2,000,000, and the later 120,000 on that gross is 6 %.
TEST_F(ValuationWorkTest, ATypedInitialYieldSetsTheValueFromTheFirstRent) {
  ASSERT_TRUE(work_.Open());
  work_.AtInitialYield(5);
  EXPECT_NEAR(work_.Valuation.Gross, 2000000, 0.005);
  EXPECT_NEAR(work_.Valuation.ReversionaryYield, 6, 1e-6);
}

TEST_F(ValuationWorkTest, ARunningYieldOfNothingOrBeyondTheListIsIgnored) {
  ASSERT_TRUE(work_.Open());
  // A yield of 0 gives no value to divide the rent by, and index 5 lies past the two running
  // yields; both calls must leave the gross alone. Index 1 is the 120,000, and 120,000 / 8 % =
  // 1,500,000.
  work_.AtRunningYield(0, 0);
  work_.AtRunningYield(5, 8);
  EXPECT_NEAR(work_.Valuation.Gross, 1666668.98, 0.005);
  work_.AtRunningYield(1, 8);
  EXPECT_NEAR(work_.Valuation.Gross, 1500000, 0.005);
}

TEST_F(ValuationWorkTest, InitialAndReversionaryYieldsWithoutRunningYieldsAreIgnored) {
  ASSERT_TRUE(work_.Open());
  // The first and last rents come from this list, so once it is empty a typed yield has no rent to
  // work on and the gross must stay.
  work_.Valuation.RunningYields.Clear();
  work_.AtInitialYield(5);
  work_.AtReversionaryYield(8);
  EXPECT_NEAR(work_.Valuation.Gross, 1666668.98, 0.005);
}

// Moved to 1/1/2008 the review is two years off; the equivalent yield found on 1/1/2007 values
// every layer, while the investment's own single-yield fields stay as they were.
TEST_F(ValuationWorkTest, ANewDateKeepsTheEquivalentYield) {
  ASSERT_TRUE(work_.Open());
  // Read before the move, because MoveDate revalues the copy and solves this field again.
  const double equivalent = work_.Valuation.EquivalentYield;
  work_.MoveDate(Day(1, 1, 2008));
  EXPECT_NEAR(work_.Valuation.Gross, TermAndReversionAt(equivalent, 2), 0.005);
  EXPECT_NEAR(work_.Valuation.EquivalentYield, equivalent, 1e-5);
  EXPECT_EQ(work_.Date, Day(1, 1, 2008));
  EXPECT_FALSE(Property.UseSingleYield);
  EXPECT_EQ(Property.SingleYield.Value, 0);
}

TEST_F(ValuationWorkTest, StoreGivesBackTheDateTheModeAndTheEquivalentYield) {
  ASSERT_TRUE(work_.Open());
  work_.AtEquivalentYield(6);
  work_.MoveDate(Day(1, 1, 2008));
  work_.Store(false);
  EXPECT_EQ(Property.Date, Day(1, 1, 2008));
  EXPECT_FALSE(Property.UseSingleYield);
  // The yield of 6 is written back although the single-yield mode is off.
  EXPECT_NEAR(Property.SingleYield.Value, 6, 1e-5);
  // 100,000 for two years at 6 % plus 2,000,000 x 1.06^-2 is about 1,963,332, so Store replaces
  // the stored valuation as well as the date.
  EXPECT_NEAR(Stored().Gross, TermAndReversionAt(6, 2), 0.005);
}

TEST_F(ValuationWorkTest, ResettingTheSingleYieldChangesTheInvestmentAtOnce) {
  Property.UseSingleYield = true;
  Property.SingleYield.Value = 7;
  ASSERT_TRUE(work_.Open());
  EXPECT_NEAR(work_.Valuation.Gross, TermAndReversionAt(7, 3), 0.005);
  // The reset reaches the property without a call to Store. With 7 % on both layers the gross was
  // about 1,661,799; it goes back to 1,666,668.98 because the term is valued at 6 % again.
  work_.ResetSingleYield();
  EXPECT_FALSE(Property.UseSingleYield);
  EXPECT_EQ(Property.SingleYield.Value, 0);
  EXPECT_NEAR(work_.Valuation.Gross, 1666668.98, 0.005);
}

TEST_F(ValuationWorkTest, UnlockingDerivesTheSayValueAgain) {
  ASSERT_TRUE(work_.Open());
  // Taken at the opening gross. Unlocking after the move to 6 % must give neither this figure nor
  // the typed 1,234,567, but one derived from the current value.
  const double said = work_.Valuation.NetSay;
  work_.SetLocked(true);
  work_.SetSay(1234567);
  work_.AtEquivalentYield(6);
  EXPECT_EQ(work_.Valuation.NetSay, 1234567);
  work_.SetLocked(false);
  EXPECT_FALSE(work_.Valuation.Locked);
  EXPECT_NE(work_.Valuation.NetSay, said);
  EXPECT_EQ(work_.Valuation.NetSay, work_.Valuation.GetSayValue());
}

TEST_F(ValuationWorkTest, TheEquivalentYieldsWorkingsAreSolvedForTheGrossShown) {
  ASSERT_TRUE(work_.Open());
  work_.AtEquivalentYield(6);
  VValuation solved;
  // The workings go into a separate record, and the income discounted at the solved yield must
  // come back to the gross on screen, here 1,946,539.76.
  work_.SolveEquivalentYields(solved);
  EXPECT_NEAR(solved.EquivalentYield, 6, 1e-5);
  EXPECT_NEAR(solved.EquivalentYieldIncome.Value, work_.Valuation.Gross, 0.01);
  EXPECT_GT(solved.TrueEquivalentYieldIncome.GetCount(), 0);
}

}  // namespace
}  // namespace brantor
