#include "engine/income/capital_income.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/currencies/fx_rate_scenario.h"
#include "core/model/settings/model_options.h"
#include "core/runtime/progress.h"
#include "engine/income/flow_builder.h"

namespace brantor {
namespace {

using testing::D;
using testing::FlowOf;

const TDateTime kDate = D(1, 1, 2007);

class CountingProgress : public VSilentProgress {
 public:
  void Step() override { ++steps; }
  void Refresh() override { ++refreshes; }
  int steps = 0;
  int refreshes = 0;
};

class CapitalIncomeTest : public ::testing::Test {
 protected:
  CapitalIncomeTest() { rates_.SetRate("EUR", "GBP", 0.8); }

  VPropertyIncome& AddProperty(const char* currencyCode, double share = 1) {
    return income_.Add(std::make_unique<VPropertyIncome>(options_, currencyCode, share));
  }

  // 100,000 to the review in three years at 6 %, then 120,000 at 7 % for ever, worth
  // 1,666,668.98 at those rates.
  VIncomeFlow& AddTermAndReversion(VPropertyIncome& property) {
    return property.Flows.Add(FlowOf({{kDate, 100000, 6}, {D(1, 1, 2010), 120000, 7}}));
  }

  VModelOptions options_;
  VFXRateScenario rates_;
  VCurrency pounds_{"GBP", &rates_};
  VCapitalIncome income_;
  CountingProgress progress_;
};

TEST_F(CapitalIncomeTest, APropertyIncomeIsValuedForTheShareHeld) {
  VPropertyIncome& property = AddProperty("GBP", 0.5);
  VIncomeFlow& flow = AddTermAndReversion(property);
  EXPECT_NEAR(property.Capitalise(kDate, 0), 1666668.9839019 / 2, 1e-6);
  EXPECT_NEAR(flow.Value, 1666668.9839019, 1e-6);
}

TEST_F(CapitalIncomeTest, PropertiesAreConvertedIntoOneCurrency) {
  AddProperty("GBP").Flows.Add(FlowOf({{kDate, 100000, 6}}));
  AddProperty("EUR").Flows.Add(FlowOf({{kDate, 50000, 5}}));
  EXPECT_NEAR(income_.Capitalise(pounds_, kDate, 0), 100000 / 0.06 + 0.8 * 1000000, 1e-6);
  EXPECT_NEAR(income_.Value, 100000 / 0.06 + 0.8 * 1000000, 1e-6);
  EXPECT_EQ(income_.CurrencyCode, "GBP");

  income_.SetRates(10);
  EXPECT_NEAR(income_.Capitalise(pounds_, kDate, 0), 1000000 + 0.8 * 500000, 1e-6);

  income_.Clear();
  EXPECT_EQ(income_.GetCount(), 0);
  EXPECT_EQ(income_.Value, 0);
  EXPECT_EQ(income_.CurrencyCode, "");
}

// Expected rates come from simulating the same bisection in python3 over the closed-form values.
TEST_F(CapitalIncomeTest, EquivalentYieldOfAPerpetuity) {
  VIncomeFlow& flow = AddProperty("GBP").Flows.Add(FlowOf({{kDate, 100000, 6}}));
  const double rate = income_.SolveRate(pounds_, progress_, kDate, 100000 / 0.06);
  EXPECT_NEAR(rate, 6.000001, 5e-7);
  // The layers keep the last rate tried, which is the answer.
  EXPECT_EQ(flow.GetItem(0).YPRate, rate);
  EXPECT_EQ(flow.GetItem(0).PVRate, rate);
  EXPECT_EQ(progress_.steps, 0);
}

TEST_F(CapitalIncomeTest, EquivalentYieldOfTermAndReversion) {
  AddTermAndReversion(AddProperty("GBP"));
  const double value = income_.Capitalise(pounds_, kDate, 0);
  EXPECT_NEAR(income_.SolveRate(pounds_, progress_, kDate, value), 6.980095, 5e-7);

  // Quarterly in advance, as the true equivalent yield is found.
  income_.SetTiming(TYPMethod::QuarterlyInAdvance);
  EXPECT_NEAR(income_.SolveRate(pounds_, progress_, kDate, value), 7.286426, 5e-7);
}

TEST_F(CapitalIncomeTest, NoRateWhenTheValueCannotBeReached) {
  AddProperty("GBP").Flows.Add(FlowOf({{kDate, 0, 6}}));
  EXPECT_EQ(income_.SolveRate(pounds_, progress_, kDate, 1000), 0);
  // Every trial, up to the one that passes the limit, refreshes the progress and never steps it.
  EXPECT_EQ(progress_.refreshes, 52);
  EXPECT_EQ(progress_.steps, 0);
  // Nor does an income worth nothing give a yield for a value of nothing, or one within the
  // tolerance of it.
  EXPECT_EQ(income_.SolveRate(pounds_, progress_, kDate, 0), 0);
  EXPECT_EQ(income_.SolveRate(pounds_, progress_, kDate, 0.3), 0);

  // 100,000 for ever is worth 10,000 even at 1000 %: no rate gives 5,000.
  income_.Clear();
  AddProperty("GBP").Flows.Add(FlowOf({{kDate, 100000, 6}}));
  EXPECT_EQ(income_.SolveRate(pounds_, progress_, kDate, 5000), 0);
}

}  // namespace
}  // namespace brantor
