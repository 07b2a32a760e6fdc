#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/currencies/fx_rate_scenario.h"
#include "core/model/settings/model_options.h"
#include "core/model/settings/valuation_settings.h"
#include "core/runtime/progress.h"
#include "engine/income/flow_builder.h"
#include "engine/income/income_flow_list.h"
#include "engine/valuation/purchase_costs.h"
#include "engine/valuation/valuation.h"

namespace brantor {
namespace {

using testing::D;
using testing::FlowOf;

const TDateTime kDate = D(1, 1, 2007);

// A property let at 100,000 with a review to 120,000 in three years and a relet at the same rent
// in eight, valued term and reversion at 6 % and 7 %: 100,000 x YP 3 years at 6 % plus
// 120,000 / 0.07 deferred 3 years at 7 % = 1,666,668.98 (worked out with python3). Purchaser's
// costs are 5.75 %. The equivalent yields solve the same sums at one rate (python3, with a
// separate bisection): 6.980094636 % annually in arrears, 7.286425624 % quarterly in advance.
class ValuationYieldsTest : public ::testing::Test {
 protected:
  ValuationYieldsTest() {
    VTransactionCost costs;
    testing::SetPercentCosts(costs, {{"Costs", 5.75}});
    valuation_.SetPurchaseCosts(costs, false, 0);
  }

  VIncomeFlow& AddTermAndReversion(VCapitalIncome& income) {
    auto property = std::make_unique<VPropertyIncome>(options_, "GBP", 1);
    VIncomeFlow& flow =
        property->Flows.Add(FlowOf({{kDate, 100000, 6}, {D(1, 1, 2010), 120000, 7}}));
    income.Add(std::move(property));
    return flow;
  }

  void ValueTermAndReversion() {
    AddTermAndReversion(valuation_.Income);
    valuation_.SetGross(settings_, valuation_.Income.Capitalise(pounds_, kDate, 0));
  }

  void CalcRunningYields() {
    VIncomeFlowList flows;
    flows.Add(FlowOf({{kDate, 100000}, {D(1, 1, 2010), 120000}, {D(1, 1, 2015), 120000}}, "GBP"))
        .CalcNetIncome();
    valuation_.CalcRunningYields(flows, settings_, pounds_, progress_);
  }

  VModelOptions options_;
  VFXRateScenario rates_;
  VCurrency pounds_{"GBP", &rates_};
  VSilentProgress progress_;
  VValuationSettings settings_;
  VValuation valuation_;
};

TEST_F(ValuationYieldsTest, EquivalentYieldsLeaveTheIncomeCapitalisedAtThem) {
  ValueTermAndReversion();
  ASSERT_NEAR(valuation_.Gross, 1666668.98, 0.005);

  VIncomeFlow& flow = AddTermAndReversion(valuation_.EquivalentYieldIncome);
  valuation_.CalcEquivalentYields(pounds_, kDate, valuation_.Gross, progress_);
  EXPECT_NEAR(valuation_.EquivalentYield, 6.980094636, 1e-7);
  for (int i = 0; i < flow.GetCount(); ++i) {
    EXPECT_EQ(flow.GetItem(i).YPRate, valuation_.EquivalentYield);
    EXPECT_EQ(flow.GetItem(i).PVRate, valuation_.EquivalentYield);
  }
  EXPECT_EQ(flow.YPMethod, TYPMethod::AnnuallyInArrears);

  // The true equivalent yield's income is a copy of the same income, received quarterly.
  ASSERT_EQ(valuation_.TrueEquivalentYieldIncome.GetCount(), 1);
  VIncomeFlow& trueFlow = valuation_.TrueEquivalentYieldIncome.GetItem(0).Flows.GetItem(0);
  EXPECT_NEAR(valuation_.TrueEquivalentYield, 7.286425624, 1e-7);
  EXPECT_EQ(trueFlow.YPMethod, TYPMethod::QuarterlyInAdvance);
  EXPECT_EQ(trueFlow.GetItem(1).YPRate, valuation_.TrueEquivalentYield);
  // The solves leave the value they solve for as it was.
  EXPECT_NEAR(valuation_.Gross, 1666668.98, 0.005);
}

TEST_F(ValuationYieldsTest, AnIncomeWorthNothingHasNoEquivalentYield) {
  auto property = std::make_unique<VPropertyIncome>(options_, "GBP", 1);
  property->Flows.Add(FlowOf({{kDate, 0, 6}}));
  valuation_.EquivalentYieldIncome.Add(std::move(property));
  valuation_.EquivalentYield = 5;
  valuation_.TrueEquivalentYield = 5;
  valuation_.CalcEquivalentYields(pounds_, kDate, 1000, progress_);
  EXPECT_EQ(valuation_.EquivalentYield, 0);
  EXPECT_EQ(valuation_.TrueEquivalentYield, 0);
}

// A typed yield values the income the equivalent yields are solved on, not the one at the
// valuation's own rates, which here is worth nothing.
TEST_F(ValuationYieldsTest, ValuedAtOneRate) {
  auto property = std::make_unique<VPropertyIncome>(options_, "GBP", 1);
  property->Flows.Add(FlowOf({{kDate, 100000, 9}}));
  valuation_.EquivalentYieldIncome.Add(std::move(property));
  auto nothing = std::make_unique<VPropertyIncome>(options_, "GBP", 1);
  nothing->Flows.Add(FlowOf({{kDate, 0, 9}}));
  valuation_.Income.Add(std::move(nothing));
  valuation_.CalcEquivalentYields(pounds_, kDate, 1000000, progress_);

  valuation_.CalculateAtRate(pounds_, settings_, kDate, 6);
  EXPECT_NEAR(valuation_.Gross, 100000 / 0.06, 1e-6);
  EXPECT_NEAR(valuation_.Net, 100000 / 0.06 / 1.0575, 1e-6);

  // Quarterly in advance a perpetuity at 6 % has a years' purchase of 1 / (4 (1 - 1.06^-0.25)).
  valuation_.CalculateAtTrueRate(pounds_, settings_, kDate, 6);
  EXPECT_NEAR(valuation_.Gross, 1728711.4682, 1e-4);
}

TEST_F(ValuationYieldsTest, RunningYieldsOnEachBasis) {
  ValueTermAndReversion();
  // Gross 1,666,668.98; Net = Gross / 1.0575 = 1,576,046.32; its say value 1,576,000.
  const struct {
    TRunningYieldsBasis basis;
    double initial, reversionary;
  } cases[] = {
      {TRunningYieldsBasis::Gross, 5.999992, 7.199990},
      {TRunningYieldsBasis::Net, 6.344991, 7.613989},
      {TRunningYieldsBasis::NetSay, 6.345178, 7.614213},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(EnumToText(c.basis));
    settings_.RunningYieldsBasis = c.basis;
    CalcRunningYields();
    // The relet at the reviewed rent gives the same yield again: only the review is kept.
    ASSERT_EQ(valuation_.RunningYields.GetCount(), 2);
    EXPECT_EQ(valuation_.RunningYields.GetItem(1).Date, D(1, 1, 2010));
    EXPECT_NEAR(valuation_.RunningYields.GetItem(0).Yield, c.initial, 1e-6);
    EXPECT_NEAR(valuation_.InitialYield, c.initial, 1e-6);
    EXPECT_NEAR(valuation_.ReversionaryYield, c.reversionary, 1e-6);
  }
}

TEST_F(ValuationYieldsTest, RunningYieldsOnABasisOfNothing) {
  valuation_.InitialYield = 5;
  valuation_.ReversionaryYield = 6;
  CalcRunningYields();
  ASSERT_EQ(valuation_.RunningYields.GetCount(), 1);
  EXPECT_EQ(valuation_.RunningYields.GetItem(0).NetIncome, 100000);
  EXPECT_EQ(valuation_.RunningYields.GetItem(0).Yield, 0);
  EXPECT_EQ(valuation_.InitialYield, 0);
  EXPECT_EQ(valuation_.ReversionaryYield, 0);
}

TEST_F(ValuationYieldsTest, ATypedRunningYieldSetsTheValueOnItsBasis) {
  // 100,000 at 7 % is worth 1,428,571.43; a seller's cost of 2 % comes off the net value.
  VTransactionCost costs;
  testing::SetPercentCosts(costs, {{"Costs", 5.75}}, 2);
  valuation_.SetPurchaseCosts(costs, false, 0);
  const struct {
    TRunningYieldsBasis basis;
    bool locked;
    double gross, net, netNet, netSay;
  } cases[] = {
      {TRunningYieldsBasis::Gross, false, 1428571.4286, 1350894.9679, 1323877.0686, 1323900},
      {TRunningYieldsBasis::Net, false, 1510714.2857, 1428571.4286, 1400000, 1400000},
      // The say value is what the yield is on: it is the value typed, unrounded, and the values
      // it is said for follow from it.
      {TRunningYieldsBasis::NetSay, false, 1541545.1895, 1457725.9475, 1428571.4286, 1428571.4286},
      {TRunningYieldsBasis::NetSay, true, 1541545.1895, 1457725.9475, 1428571.4286, 777},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(EnumToText(c.basis)) + (c.locked ? " locked" : ""));
    settings_.RunningYieldsBasis = c.basis;
    valuation_.Locked = c.locked;
    valuation_.NetSay = 777;
    VRunningYield item{.Date = kDate, .NetIncome = 100000, .Yield = 7};
    valuation_.SetFromYield(item, settings_);
    EXPECT_NEAR(valuation_.Gross, c.gross, 1e-4);
    EXPECT_NEAR(valuation_.Net, c.net, 1e-4);
    EXPECT_NEAR(valuation_.NetNet, c.netNet, 1e-4);
    EXPECT_NEAR(valuation_.NetSay, c.netSay, 1e-4);
    EXPECT_EQ(item.Yield, 7);
  }
}

TEST_F(ValuationYieldsTest, AYieldOfNothingIsFilledInFromTheBasis) {
  valuation_.SetGross(settings_, 1250000);
  VRunningYield item{.Date = kDate, .NetIncome = 100000};
  valuation_.SetFromYield(item, settings_);
  EXPECT_DOUBLE_EQ(item.Yield, 8);
  EXPECT_EQ(valuation_.Gross, 1250000);

  // Without a basis value there is no yield to fill in: it stays 0, never a division by zero,
  // and the values stay as they were.
  settings_.RunningYieldsBasis = TRunningYieldsBasis::Net;
  valuation_.Net = 0;
  VRunningYield noBasis{.Date = kDate, .NetIncome = 100000};
  valuation_.SetFromYield(noBasis, settings_);
  EXPECT_EQ(noBasis.Yield, 0);
  VRunningYield noIncome{.Date = kDate};
  valuation_.SetFromYield(noIncome, settings_);
  EXPECT_EQ(noIncome.Yield, 0);
  EXPECT_EQ(valuation_.Gross, 1250000);
  EXPECT_EQ(valuation_.Net, 0);

  // Nor does a yield too small to divide by make the values infinite.
  VRunningYield tiny{.Date = kDate, .NetIncome = 100000, .Yield = 1e-310};
  valuation_.SetFromYield(tiny, settings_);
  EXPECT_EQ(valuation_.Gross, 1250000);
  EXPECT_EQ(valuation_.Net, 0);
  EXPECT_TRUE(std::isfinite(valuation_.NetNet));
}

}  // namespace
}  // namespace brantor
