/*
 * Checks how a valuation is copied, cleared and attached to an investment. The fixture fills one
 * valuation completely and leaves a second nearly empty; the tests then assign the first to the
 * second, or clear the first, and read back which parts changed. Both operations treat a valuation
 * as two kinds of content: Assign takes the yields, costs and figures but no incomes, while Clear
 * empties the lists, costs and incomes but keeps the figures. The last test covers creation on
 * first use through GetValuation.
 */
#include "engine/valuation/valuation.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/model/costs/cost.h"
#include "core/model/investment/property.h"
#include "core/model/settings/model_options.h"
#include "engine/income/flow_builder.h"
#include "engine/valuation/purchase_costs.h"

namespace brantor {
namespace {

using testing::D;
using testing::FlowOf;

const TDateTime kDate = D(1, 1, 2007);

// A valuation with every part filled, each value distinct.
class FilledValuationTest : public ::testing::Test {
 protected:
  // The target's own income is in euros and the source's are in pounds, so an income copied by
  // mistake would show in its currency.
  FilledValuationTest() {
    Fill(source_);
    target_.Income.Add(std::make_unique<VPropertyIncome>(options_, "EUR", 1));
  }

  void Fill(VValuation& valuation) {
    // Net is gross less costs and head rent: 100000 - 4000 - 6000 = 90000.
    valuation.RunningYields.Add({kDate, 100000, 90000, 4000, 6000, 6});
    valuation.RunningYields.Add({D(1, 1, 2010), 120000, 110000, 4000, 6000, 7.2});
    const VCost refurbishment;
    valuation.CapitalCosts.AddCost(refurbishment).Calculate(kDate, kDate + 730, -100000, 10);
    // Set by hand to the cost's present value, -100000 / 1.1^2.
    valuation.CapitalCosts.Total = -82644.63;
    VTransactionCost costs;
    testing::SetPercentCosts(costs, {{"Stamp Duty", 4}, {"Agent", 1}}, 2);
    // The costs are a local, so the total has to be in place before SetPurchaseCosts carries them
    // into the valuation.
    costs.PurchasersCosts.Total = 51750;
    valuation.SetPurchaseCosts(costs, true, 17.5);
    for (VCapitalIncome* income : {&valuation.Income, &valuation.EquivalentYieldIncome,
                                   &valuation.TrueEquivalentYieldIncome}) {
      income->Add(std::make_unique<VPropertyIncome>(options_, "GBP", 1))
          .Flows.Add(FlowOf({{kDate, 100000, 6}}));
    }
    // Eight different figures, so that two fields swapped in a copy would be noticed.
    valuation.Gross = 1;
    valuation.Net = 2;
    valuation.NetNet = 3;
    valuation.NetSay = 4;
    valuation.InitialYield = 5;
    valuation.ReversionaryYield = 6;
    valuation.EquivalentYield = 7;
    valuation.TrueEquivalentYield = 8;
    valuation.Locked = true;
  }

  // Declared before the valuations, so it is destroyed after them; their incomes are built with
  // it.
  VModelOptions options_;
  VValuation source_;
  VValuation target_;
};

TEST_F(FilledValuationTest, AssignCopiesWhatTheDialogEditsButNotTheIncomes) {
  // Three blank rows against the source's two: appending would leave five and overwriting in place
  // three, so only a true replacement gives two.
  target_.RunningYields.Add({});
  target_.RunningYields.Add({});
  target_.RunningYields.Add({});
  target_.Assign(source_);

  // Fatal on a wrong count, because the next line reads row 1.
  ASSERT_EQ(target_.RunningYields.GetCount(), 2);
  const VRunningYield& item = target_.RunningYields.GetItem(1);
  EXPECT_EQ(item.Date, D(1, 1, 2010));
  EXPECT_EQ(item.GrossIncome, 120000);
  EXPECT_EQ(item.NetIncome, 110000);
  EXPECT_EQ(item.Costs, 4000);
  EXPECT_EQ(item.HeadRent, 6000);
  EXPECT_EQ(item.Yield, 7.2);

  ASSERT_EQ(target_.CapitalCosts.GetCount(), 1);
  EXPECT_EQ(target_.CapitalCosts.GetCost(0).Amount, -100000);
  EXPECT_EQ(target_.CapitalCosts.Total, -82644.63);
  ASSERT_EQ(target_.PurchaseCosts.PurchasersCosts.GetCount(), 2);
  EXPECT_EQ(target_.PurchaseCosts.PurchasersCosts.GetCost(1).Description, "Agent");
  EXPECT_EQ(target_.PurchaseCosts.PurchasersCosts.Total, 51750);
  EXPECT_EQ(target_.PurchaseCosts.SellersCost.Amount, 2);

  // The rate goes in as a percentage, 17.5, and is held as a fraction.
  EXPECT_EQ(target_.VATRate, 0.175);
  EXPECT_TRUE(target_.VATElected);
  EXPECT_EQ(target_.Gross, 1);
  EXPECT_EQ(target_.Net, 2);
  EXPECT_EQ(target_.NetNet, 3);
  EXPECT_EQ(target_.NetSay, 4);
  EXPECT_EQ(target_.InitialYield, 5);
  EXPECT_EQ(target_.ReversionaryYield, 6);
  EXPECT_EQ(target_.EquivalentYield, 7);
  EXPECT_EQ(target_.TrueEquivalentYield, 8);
  EXPECT_TRUE(target_.Locked);

  // The incomes stay the target's own.
  ASSERT_EQ(target_.Income.GetCount(), 1);
  EXPECT_EQ(target_.Income.GetItem(0).CurrencyCode, "EUR");
  EXPECT_EQ(target_.EquivalentYieldIncome.GetCount(), 0);
  EXPECT_EQ(target_.TrueEquivalentYieldIncome.GetCount(), 0);

  // A copy, not a share: editing it leaves the source alone.
  target_.RunningYields.GetItem(0).Yield = 9;
  target_.PurchaseCosts.PurchasersCosts.GetCost(0).Amount = 5;
  EXPECT_EQ(source_.RunningYields.GetItem(0).Yield, 6);
  EXPECT_EQ(source_.PurchaseCosts.PurchasersCosts.GetCost(0).Amount, 4);
}

TEST_F(FilledValuationTest, ClearEmptiesThePartsAndKeepsTheFigures) {
  source_.Clear();
  EXPECT_EQ(source_.RunningYields.GetCount(), 0);
  EXPECT_EQ(source_.CapitalCosts.GetCount(), 0);
  // The total is a field of its own and has to be reset along with the list.
  EXPECT_EQ(source_.CapitalCosts.Total, 0);
  EXPECT_EQ(source_.PurchaseCosts.PurchasersCosts.GetCount(), 0);
  EXPECT_EQ(source_.PurchaseCosts.SellersCost.Amount, 0);
  // The seller's cost is a single item, not a list, so clearing it means a percentage of 0.
  EXPECT_EQ(source_.PurchaseCosts.SellersCost.Type, TAmountType::Percentage);
  EXPECT_EQ(source_.Income.GetCount(), 0);
  EXPECT_EQ(source_.EquivalentYieldIncome.GetCount(), 0);
  EXPECT_EQ(source_.TrueEquivalentYieldIncome.GetCount(), 0);
  // The figures and the lock survive, so a cleared valuation still reports its old values until
  // they are set again.
  EXPECT_EQ(source_.Gross, 1);
  EXPECT_EQ(source_.NetSay, 4);
  EXPECT_EQ(source_.TrueEquivalentYield, 8);
  EXPECT_TRUE(source_.Locked);
}

TEST(GetValuationTest, AnInvestmentKeepsOneValuationMadeOnFirstUse) {
  VProperty property;
  EXPECT_EQ(property.Valuation, nullptr);
  // The property owns what is created here; the caller gets a reference to it.
  VValuation& valuation = GetValuation(property);
  EXPECT_EQ(property.Valuation.get(), &valuation);
  EXPECT_EQ(valuation.Gross, 0);
  EXPECT_EQ(valuation.RunningYields.GetCount(), 0);
  EXPECT_FALSE(valuation.Locked);

  valuation.Gross = 1000000;
  valuation.RunningYields.Add({.Date = kDate, .Yield = 6});
  // A second call returns the same object with its contents, so a reference taken earlier still
  // refers to the property's valuation.
  EXPECT_EQ(&GetValuation(property), &valuation);
  EXPECT_EQ(GetValuation(property).Gross, 1000000);

  // Clearing the investment empties its valuation's parts.
  property.Clear();
  // Fetched again instead of through the earlier reference, so the check does not depend on Clear
  // keeping the same object.
  EXPECT_EQ(GetValuation(property).RunningYields.GetCount(), 0);
}

}  // namespace
}  // namespace brantor
