#include "engine/income/capital_income.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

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
  VIncomeFlow& AddTermAndReversion(VPropertyIncome& property, double termRent = 100000,
                                   double reversionRent = 120000) {
    return property.Flows.Add(FlowOf({{kDate, termRent, 6}, {D(1, 1, 2010), reversionRent, 7}}));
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

// A perpetuity of rent R worth V yields R / V.
TEST_F(CapitalIncomeTest, EquivalentYieldOfAPerpetuity) {
  struct Case {
    double rent;
    double value;
    double rate;
  };
  for (const Case& c : std::vector<Case>{{50, 1000, 5}, {100000, 100000 / 0.06, 6}}) {
    income_.Clear();
    VIncomeFlow& flow = AddProperty("GBP").Flows.Add(FlowOf({{kDate, c.rent, 9}}));
    const double rate = income_.SolveRate(pounds_, progress_, kDate, c.value);
    EXPECT_NEAR(rate, c.rate, 1e-7) << c.rent;
    // The layers are left capitalised at the rate found.
    EXPECT_EQ(flow.GetItem(0).YPRate, rate) << c.rent;
    EXPECT_EQ(flow.GetItem(0).PVRate, rate) << c.rent;
    EXPECT_NEAR(flow.Value, c.value, c.value * 1e-9) << c.rent;
  }
  EXPECT_EQ(progress_.steps, 0);
}

// The rates solve, in python3 with a separate bisection to machine precision,
// term x (1 - (1 + r)^-3) / r + reversion / r / (1 + r)^3 = value annually in arrears, and
// term x a(3) + reversion x a(999) / (1 + r)^3 = value quarterly in advance, with
// a(n) = (1 - (1 + r)^-n) / (4 x (1 - (1 + r)^(-1/4))).
TEST_F(CapitalIncomeTest, EquivalentYieldOfTermAndReversion) {
  struct Case {
    double termRent;
    double reversionRent;
    double value;
    double annualRate;
    double quarterlyRate;
  };
  const std::vector<Case> cases = {
      {100000, 120000, 1666668.9839019098, 6.980094636456181, 7.286425624338156},
      {50, 60, 900, 6.476009765376755, 6.739483714327966},
  };
  for (const Case& c : cases) {
    income_.Clear();
    AddTermAndReversion(AddProperty("GBP"), c.termRent, c.reversionRent);
    EXPECT_NEAR(income_.SolveRate(pounds_, progress_, kDate, c.value), c.annualRate, 1e-7)
        << c.termRent;
    // Quarterly in advance, as the true equivalent yield is found.
    income_.SetTiming(TYPMethod::QuarterlyInAdvance);
    EXPECT_NEAR(income_.SolveRate(pounds_, progress_, kDate, c.value), c.quarterlyRate, 1e-7)
        << c.termRent;
  }
}

TEST_F(CapitalIncomeTest, NoRateWhenTheValueCannotBeReached) {
  AddProperty("GBP").Flows.Add(FlowOf({{kDate, 0, 6}}));
  EXPECT_EQ(income_.SolveRate(pounds_, progress_, kDate, 1000), 0);
  // Every trial, up to the one that passes the limit, refreshes the progress and never steps it.
  EXPECT_EQ(progress_.refreshes, 52);
  EXPECT_EQ(progress_.steps, 0);
  // Nor does an income worth nothing give a yield for a value of nothing, or one just above it.
  EXPECT_EQ(income_.SolveRate(pounds_, progress_, kDate, 0), 0);
  EXPECT_EQ(income_.SolveRate(pounds_, progress_, kDate, 0.3), 0);

  // 100,000 for ever is worth 10,000 even at 1000 %: no rate gives 5,000.
  income_.Clear();
  AddProperty("GBP").Flows.Add(FlowOf({{kDate, 100000, 6}}));
  EXPECT_EQ(income_.SolveRate(pounds_, progress_, kDate, 5000), 0);
}

}  // namespace
}  // namespace brantor
