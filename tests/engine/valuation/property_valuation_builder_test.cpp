#include "engine/valuation/property_valuation_builder.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/model/costs/cost.h"
#include "core/runtime/date_time.h"
#include "engine/dcf/dcf.h"
#include "engine/income/income_flow.h"
#include "engine/valuation/purchase_costs.h"
#include "engine/valuation/valuation.h"
#include "support/let_unit_model.h"

namespace brantor {
namespace {

using testing::Day;

// The let unit of 100,000 with an ERV of 120,000 valued on 1/1/2007 by term and reversion at 6 %
// and 7 %: 100,000 x YP(3 years, 6 %) + 120,000 / 7 % x PV(3 years, 7 %) = 1,666,668.98. The
// purchaser's costs are 5.75 % of the net value.
class PropertyValuationBuilderTest : public ::testing::Test, protected testing::LetUnitModel {
 protected:
  PropertyValuationBuilderTest() {
    testing::SetPercentCosts(Property.Purchase.Costs, {{"Stamp Duty and fees", 5.75}});
  }

  bool Value(TDateTime date = Day(1, 1, 2007)) {
    return VPropertyValuationBuilder(Property).Calculate(valuation_, Options, date);
  }

  VCost& AddCapitalCost() {
    VCost& cost = AddCost("Roof", TCostBasis::Amount, 100000);
    cost.Type = TCostType::Capital;
    cost.Date = Day(1, 1, 2007) + 730;
    cost.DiscountRate = 10;
    return cost;
  }

  VValuation valuation_;
};

TEST_F(PropertyValuationBuilderTest, ValuesTheLetUnitWithItsYields) {
  ASSERT_TRUE(Value());
  EXPECT_NEAR(valuation_.Gross, 1666668.98, 0.005);
  EXPECT_NEAR(valuation_.Net, 1576046.32, 0.005);  // gross / 1.0575
  EXPECT_NEAR(valuation_.EquivalentYield, 6.980095, 1e-5);
  EXPECT_NEAR(valuation_.TrueEquivalentYield, 7.286426, 1e-5);
  // The relet at the same rental value as the review adds no running yield of its own.
  ASSERT_EQ(valuation_.RunningYields.GetCount(), 2);
  EXPECT_EQ(valuation_.RunningYields.GetItem(0).Date, Day(1, 1, 2007));
  EXPECT_NEAR(valuation_.RunningYields.GetItem(0).Yield, 5.999992, 1e-6);  // 100,000 / gross
  EXPECT_EQ(valuation_.RunningYields.GetItem(1).Date, Day(1, 1, 2010));
  EXPECT_NEAR(valuation_.RunningYields.GetItem(1).Yield, 7.199990, 1e-6);  // 120,000 / gross
  EXPECT_NEAR(valuation_.InitialYield, 5.999992, 1e-6);
  EXPECT_NEAR(valuation_.ReversionaryYield, 7.199990, 1e-6);
  ASSERT_EQ(valuation_.Income.GetCount(), 1);
  EXPECT_EQ(valuation_.Income.GetItem(0).Flows.GetItem(0).Name, "Unit 1");
}

// The unit's profile is left as calculated for the last date valued; a valuation at another
// date values the profile of its own date, with the figures it has alone.
TEST_F(PropertyValuationBuilderTest, AValuationAfterOneAtAnotherDateHasItsOwnFigures) {
  ASSERT_TRUE(Value(Day(1, 1, 2011)));
  ASSERT_TRUE(Value());
  EXPECT_NEAR(valuation_.Gross, 1666668.98, 0.005);
  ASSERT_EQ(valuation_.RunningYields.GetCount(), 2);
  EXPECT_EQ(valuation_.RunningYields.GetItem(1).Date, Day(1, 1, 2010));
}

TEST_F(PropertyValuationBuilderTest, AHalfShareHalvesValueCostsAndIncomesButNotYields) {
  Property.EquityShare = 50;
  AddCapitalCost();
  Property.Purchase.Costs.PurchasersCosts.Add({"Legal", TAmountType::Amount, 10000, 0});
  ASSERT_TRUE(Value());

  EXPECT_NEAR(valuation_.Gross, 833334.49, 0.005);
  // -100,000 / 1.1^2 for half the property.
  EXPECT_NEAR(valuation_.CapitalCosts.Total, -41322.31, 0.005);
  // The fixed fee is halved, the percentage is not: (gross - 5,000) / 1.0575 x 5.75 % + 5,000.
  EXPECT_NEAR(valuation_.PurchaseCosts.PurchasersCosts.Total, 50039.46, 0.005);
  EXPECT_NEAR(valuation_.Net, 741972.71, 0.005);
  EXPECT_NEAR(valuation_.EquivalentYield, 6.980095, 1e-5);
  ASSERT_EQ(valuation_.RunningYields.GetCount(), 2);
  EXPECT_NEAR(valuation_.RunningYields.GetItem(0).NetIncome, 50000, 1e-6);
  EXPECT_NEAR(valuation_.RunningYields.GetItem(1).NetIncome, 60000, 1e-6);
  EXPECT_NEAR(valuation_.InitialYield, 5.999992, 1e-6);
}

TEST_F(PropertyValuationBuilderTest, ASingleYieldSetsTheValueAndTheYieldsAreStillSolved) {
  Property.UseSingleYield = true;
  Property.SingleYield.Value = 7;
  ASSERT_TRUE(Value());
  // 100,000 x YP(3 years, 7 %) + 120,000 / 7 % x PV(3 years, 7 %).
  EXPECT_NEAR(valuation_.Gross, 1661799.39, 0.005);
  // Every layer at 7 % gives that value, so 7 % is the equivalent yield.
  EXPECT_NEAR(valuation_.EquivalentYield, 7, 1e-5);
  EXPECT_GT(valuation_.TrueEquivalentYield, valuation_.EquivalentYield);
}

TEST_F(PropertyValuationBuilderTest, AnExcludedUnitAddsNoIncome) {
  VUnit& excluded = AddUnit("Unit 2");
  excluded.Lease.Assign(Unit.Lease);
  excluded.CurrentRent = Money::FromDouble(50000);
  excluded.ERV.Value = 60000;
  excluded.Include = false;
  ASSERT_TRUE(Value());
  EXPECT_NEAR(valuation_.Gross, 1666668.98, 0.005);
  EXPECT_EQ(valuation_.Income.GetItem(0).Flows.GetCount(), 1);
  EXPECT_NEAR(valuation_.RunningYields.GetItem(0).NetIncome, 100000, 1e-6);
}

// A head rent of a tenth of the unit's rent (10,000, then 12,000 from the review) under a head
// lease to 31/12/2049 at 6 % and 7 %. Deducted inside the unit's flow or valued as a flow of its
// own, the value is the same:
//   90,000 x YP 3 y @ 6 % + 108,000 x YP 40 y @ 7 % x 1.07^-3 = 1,415,896.80,
// the head rent's own flow 10,000 x YP 3 y @ 6 % + 12,000 x YP 40 y @ 7 % x 1.07^-3. The yields
// are the single rates giving that value, found by bisection in python3 over the sums of the
// payments: annually in arrears (equivalent), quarterly in advance (true equivalent).
TEST_F(PropertyValuationBuilderTest, OnlyAHeadRentValuedAsCapitalHasAFlowOfItsOwn) {
  VTenure& leasehold = AddLeasehold("Long lease");
  Unit.TenureRef.SetObject(leasehold);
  VHeadLease& headLease = *leasehold.HeadLease;
  headLease.Landlord = "Estates";
  headLease.HeadRent = THeadRentMethod::AsWhen;
  headLease.HeadRentPercentage = 10;
  headLease.LocalCapProfile.Rate1.Value = 6;
  headLease.LocalCapProfile.Rate2.Value = 7;
  const double gross = 1415896.802797;
  const double equivalentYield = 6.974839;
  const double trueEquivalentYield = 7.340944;

  headLease.HeadRentValuation = THeadRentValuation::IncomeDeduction;
  ASSERT_TRUE(Value());
  ASSERT_EQ(valuation_.Income.GetItem(0).Flows.GetCount(), 1);
  // The tenth of the rent goes inside the unit's own flow.
  EXPECT_EQ(valuation_.Income.GetItem(0).Flows.GetItem(0).GetItem(0).HeadRents.Total, 10000);
  EXPECT_NEAR(valuation_.Gross, gross, 0.005);
  EXPECT_NEAR(valuation_.EquivalentYield, equivalentYield, 1e-4);
  EXPECT_NEAR(valuation_.TrueEquivalentYield, trueEquivalentYield, 1e-4);

  headLease.HeadRentValuation = THeadRentValuation::CapitalValue;
  ASSERT_TRUE(Value());
  const VIncomeFlowList& flows = valuation_.Income.GetItem(0).Flows;
  ASSERT_EQ(flows.GetCount(), 2);
  EXPECT_TRUE(flows.GetItem(0).Deduct);
  EXPECT_EQ(flows.GetItem(0).Name, "Long lease (Estates)");
  EXPECT_NEAR(flows.GetItem(0).Value, 157321.866977, 0.005);
  EXPECT_FALSE(flows.GetItem(1).Deduct);
  EXPECT_EQ(flows.GetItem(1).GetItem(0).HeadRents.Total, 0);
  EXPECT_NEAR(valuation_.Gross, gross, 0.005);
  EXPECT_NEAR(valuation_.EquivalentYield, equivalentYield, 1e-4);
  EXPECT_NEAR(valuation_.TrueEquivalentYield, trueEquivalentYield, 1e-4);
}

TEST_F(PropertyValuationBuilderTest, NoDateLeavesTheValuationAsItWas) {
  valuation_.Gross = 123;
  EXPECT_FALSE(Value(kEmptyDate));
  EXPECT_EQ(valuation_.Gross, 123);
  EXPECT_EQ(valuation_.Income.GetCount(), 0);
}

// At the exit of a cash flow from 1/1/2007 to 1/1/2012 the unit pays the 120,000 of its 2010
// review; at an exit initial yield of 8 % it is worth 1,500,000 for a sale costing the buyer
// 5.75 % and the seller 2 %.
TEST_F(PropertyValuationBuilderTest, AnExitValuationCapitalisesAtTheExitRatesForTheSale) {
  Unit.LocalCapProfile.ExitMethod = TCapMethod::InitialYield;
  Unit.LocalCapProfile.ExitRate1.Value = 8;
  Unit.LocalCapProfile.ExitRate2.Value = 8;
  testing::SetPercentCosts(Property.Sale.Costs, {{"Fees", 5.75}}, 2);
  Property.VATRate = 20;
  AddCapitalCost();
  VDCFSettings settings;
  VDCF dcf(settings);
  dcf.Settings.StartDate = Day(1, 1, 2007);

  ASSERT_TRUE(
      VPropertyExitValuationBuilder(dcf, Property).Calculate(valuation_, Options, Day(1, 1, 2012)));
  EXPECT_NEAR(valuation_.Gross, 1500000, 0.005);
  EXPECT_NEAR(valuation_.Net, 1418439.72, 0.005);  // no VAT on a sale's costs
  EXPECT_NEAR(valuation_.NetNet, 1390070.92, 0.005);
  EXPECT_EQ(valuation_.CapitalCosts.GetCount(), 0);
  EXPECT_NEAR(valuation_.EquivalentYield, 8, 1e-5);
  ASSERT_GE(valuation_.RunningYields.GetCount(), 1);
  EXPECT_NEAR(valuation_.RunningYields.GetItem(0).Yield, 8, 1e-6);
}

// The lines of a capital income's working: each flow's name and the lines of its layers, those
// of their rents and deductions and those of their capitalisation.
int LinesOf(const VCapitalIncome& income) {
  int lines = 0;
  for (int i = 0; i < income.GetCount(); ++i) {
    const VIncomeFlowList& flows = income.GetItem(i).Flows;
    for (int f = 0; f < flows.GetCount(); ++f) {
      const VIncomeFlow& flow = flows.GetItem(f);
      if (!flow.Name.empty()) ++lines;
      for (int l = 0; l < flow.GetCount(); ++l) {
        lines +=
            flow.GetItem(l).RentLines.GetCount() + flow.GetItem(l).CapitalisationLines.GetCount();
      }
    }
  }
  return lines;
}

// The let unit with a cost deducted, so that its rents have lines of their own, and a capital
// cost, valued for its purchase on 1/1/2007 or its sale at the exit of a cash flow from then to
// 1/1/2012, as a caller reading only some figures asks.
class PropertyValuationReadersTest : public PropertyValuationBuilderTest {
 protected:
  PropertyValuationReadersTest() {
    AddCostEachJuly("Insurance", 2000, "Outgoings");
    AddCapitalCost();
    dcf_.Settings.StartDate = Day(1, 1, 2007);
  }

  void Value(VValuation& valuation, bool exit, TWorking working, bool withYields) {
    std::unique_ptr<VValuationBuilder> builder;
    if (exit) {
      builder = std::make_unique<VPropertyExitValuationBuilder>(dcf_, Property, working);
    } else {
      builder = std::make_unique<VPropertyValuationBuilder>(Property, working);
    }
    builder->WithYields = withYields;
    EXPECT_TRUE(builder->Calculate(valuation, Options, exit ? Day(1, 1, 2012) : Day(1, 1, 2007)));
  }

  VDCFSettings settings_;
  VDCF dcf_{settings_};
};

// A caller that reads only the figures skips the lines and the flows' names: purchase and exit
// valuations come out the same to the bit.
TEST_F(PropertyValuationReadersTest, WithoutItsLinesAValuationHasTheSameFiguresToTheBit) {
  for (const bool exit : {false, true}) {
    SCOPED_TRACE(exit ? "exit" : "purchase");
    VValuation written;
    Value(written, exit, TWorking::Written, true);
    VValuation skipped;
    Value(skipped, exit, TWorking::Skipped, true);
    EXPECT_GT(written.Gross, 0);
    EXPECT_EQ(skipped.Gross, written.Gross);
    EXPECT_EQ(skipped.Net, written.Net);
    EXPECT_EQ(skipped.EquivalentYield, written.EquivalentYield);
    EXPECT_EQ(skipped.TrueEquivalentYield, written.TrueEquivalentYield);
    EXPECT_EQ(skipped.InitialYield, written.InitialYield);
    EXPECT_EQ(skipped.ReversionaryYield, written.ReversionaryYield);
    EXPECT_EQ(skipped.EquivalentYieldIncome.Value, written.EquivalentYieldIncome.Value);
    EXPECT_EQ(skipped.TrueEquivalentYieldIncome.Value, written.TrueEquivalentYieldIncome.Value);
    for (const auto income : {&VValuation::Income, &VValuation::EquivalentYieldIncome,
                              &VValuation::TrueEquivalentYieldIncome}) {
      EXPECT_GT(LinesOf(written.*income), 0);
      EXPECT_EQ(LinesOf(skipped.*income), 0);
    }
  }
}

// A caller that reads only the prices skips the yields: purchase and exit prices come out the
// same to the bit, and the yields are left as they were.
TEST_F(PropertyValuationReadersTest, PricesAloneAreTheSameToTheBitWithoutTheYields) {
  for (const bool exit : {false, true}) {
    SCOPED_TRACE(exit ? "exit" : "purchase");
    VValuation full;
    Value(full, exit, TWorking::Written, true);
    VValuation prices;
    Value(prices, exit, TWorking::Skipped, false);
    EXPECT_GT(full.EquivalentYield, 0);
    EXPECT_EQ(prices.Gross, full.Gross);
    EXPECT_EQ(prices.Net, full.Net);
    EXPECT_EQ(prices.NetNet, full.NetNet);
    EXPECT_EQ(prices.PurchaseCosts.PurchasersCosts.Total, full.PurchaseCosts.PurchasersCosts.Total);
    EXPECT_EQ(prices.PurchaseCosts.SellersCost.Calculated,
              full.PurchaseCosts.SellersCost.Calculated);
    EXPECT_EQ(prices.CapitalCosts.GetCount(), full.CapitalCosts.GetCount());
    EXPECT_EQ(prices.EquivalentYield, 0);
    EXPECT_EQ(prices.InitialYield, 0);
    EXPECT_EQ(prices.RunningYields.GetCount(), 0);
    EXPECT_EQ(prices.EquivalentYieldIncome.GetCount(), 0);
  }
}

}  // namespace
}  // namespace brantor
