/*
 * Checks the list of capital costs behind a valuation and its Total of present values. The first
 * tests fill lists by hand, where the caller has to keep Total in step with the costs. Calculate
 * instead builds both from a property's costs, the units walked and a valuation date. Moving,
 * scaling, converting and assigning must all leave Total equal to the sum of the present values.
 */
#include "core/model/transactions/capital_costs.h"

#include <gtest/gtest.h>

#include "core/currencies/fx_rate_scenario.h"
#include "core/model/costs/cost.h"
#include "core/runtime/error.h"
#include "two_unit_property.h"

namespace brantor {
namespace {

void AddCapitalCost(VCapitalCosts& costs, const char* name, double amount) {
  VCost cost;
  cost.Name = name;
  VCapitalCost& added = costs.AddCost(cost);
  // Due a year before the valuation date and at a rate of 0, so the present value equals the
  // amount and the tests can use round figures.
  added.Calculate(EncodeDate(2010, 1, 1), EncodeDate(2009, 1, 1), amount, 0);
  // AddCost does not touch Total, so it is brought up to date here once the present value is
  // known.
  costs.Total += added.PresentValue;
}

TEST(CapitalCostsTest, AddCostNamesTheCapitalCostAfterThePropertysCost) {
  VCapitalCosts costs;
  AddCapitalCost(costs, "Roof", -1000);
  ASSERT_EQ(costs.GetCount(), 1);
  EXPECT_EQ(costs.GetCost(0).Name, "Roof");
  EXPECT_THROW(costs.GetCost(1), EVError);
}

TEST(CapitalCostsTest, TakeCostsMovesThemAndTheirPresentValues) {
  VCapitalCosts valuation;
  AddCapitalCost(valuation, "Roof", -1000);
  VCapitalCosts property;
  AddCapitalCost(property, "Lift", -200);
  AddCapitalCost(property, "Grant", 50);

  // The source must end up empty with a total of 0, or its costs would count twice. Here -1,000 -
  // 200 + 50 gives -1,150.
  valuation.TakeCosts(property);
  ASSERT_EQ(valuation.GetCount(), 3);
  EXPECT_EQ(valuation.GetCost(1).Name, "Lift");
  EXPECT_EQ(valuation.GetCost(2).Name, "Grant");
  EXPECT_DOUBLE_EQ(valuation.Total, -1150);
  EXPECT_EQ(property.GetCount(), 0);
  EXPECT_EQ(property.Total, 0);
}

TEST(CapitalCostsTest, ScaleAppliesAShareToPresentValuesOnly) {
  VCapitalCosts costs;
  AddCapitalCost(costs, "Roof", -1000);
  AddCapitalCost(costs, "Lift", -200);
  costs.Scale(0.5);
  EXPECT_DOUBLE_EQ(costs.GetCost(0).PresentValue, -500);
  EXPECT_DOUBLE_EQ(costs.GetCost(0).Amount, -1000);
  EXPECT_DOUBLE_EQ(costs.GetCost(1).PresentValue, -100);
  EXPECT_DOUBLE_EQ(costs.Total, -600);
}

TEST(CapitalCostsTest, ConvertCurrencyConvertsEveryCostAndTheTotal) {
  VFXRateScenario rates;
  rates.AddRate("EUR", "GBP", true, 0.7);
  VCapitalCosts costs;
  AddCapitalCost(costs, "Roof", -1000);
  AddCapitalCost(costs, "Lift", -200);
  costs.ConvertCurrency("EUR", "GBP", rates);
  EXPECT_NEAR(costs.GetCost(0).Amount, -700, 1e-9);
  EXPECT_NEAR(costs.GetCost(1).PresentValue, -140, 1e-9);
  EXPECT_NEAR(costs.Total, -840, 1e-9);
}

TEST(CapitalCostsTest, AssignReplacesTheCostsAndTotal) {
  VCapitalCosts source;
  AddCapitalCost(source, "Roof", -1000);
  VCapitalCosts copy;
  AddCapitalCost(copy, "Old", -1);
  AddCapitalCost(copy, "Older", -2);
  // Two costs become one and the total is -1,000, not -1,003, so Assign replaces and does not
  // append.
  copy.Assign(source);
  ASSERT_EQ(copy.GetCount(), 1);
  EXPECT_EQ(copy.GetCost(0).Name, "Roof");
  EXPECT_EQ(copy.Total, -1000);
  copy.Clear();
  EXPECT_EQ(copy.GetCount(), 0);
  EXPECT_EQ(copy.Total, 0);
}

// GoogleTest does not let TEST and TEST_F share a suite name, so the tests on the two-unit fixture
// have a suite of their own.
class CapitalCostsCalculateTest : public testing::TwoUnitPropertyTest {};

TEST_F(CapitalCostsCalculateTest, CapitalCostsForValuationsAreDiscountedToTheDate) {
  VCost& roof = AddCost("Roof", TCostType::Capital, TCostBasis::PassingRent, 10);
  roof.Date = date_ + 730;
  roof.DiscountRate = 10;
  VCost& fitOut = AddCost("Fit-out", TCostType::Capital, TCostBasis::Rate, 2, &second_);
  fitOut.Date = date_ - 10;
  fitOut.DiscountRate = 10;
  // Neither this cost nor the next may appear in the result: this one is income, and the survey is
  // capital but excluded from valuations.
  AddCost("Service charge", TCostType::Income, TCostBasis::Amount, 1000);
  AddCost("Survey", TCostType::Capital, TCostBasis::Amount, 1000).IncludeValuation = false;

  VCapitalCosts costs;
  // Calculate must drop this earlier entry; otherwise the count would be three.
  AddCapitalCost(costs, "Old", -1);
  costs.Calculate(Costs(), units_, date_);
  ASSERT_EQ(costs.GetCount(), 2);
  // 10 % of the rent of both units, due in two years of 365 days at 10 %.
  EXPECT_EQ(costs.GetCost(0).Name, "Roof");
  // 10% of 100,000 + 50,000, negative because it is paid out; dividing by 1.1 twice gives the
  // present value below.
  EXPECT_NEAR(costs.GetCost(0).Amount, -15000, 1e-9);
  EXPECT_NEAR(costs.GetCost(0).PresentValue, -12396.694214876032, 1e-6);
  EXPECT_EQ(costs.GetCost(0).Date, date_ + 730);
  // 2 per square foot of the second unit, due already.
  EXPECT_EQ(costs.GetCost(1).Name, "Fit-out");
  EXPECT_NEAR(costs.GetCost(1).PresentValue, -10000, 1e-9);
  EXPECT_NEAR(costs.Total, -22396.694214876032, 1e-6);
}

TEST_F(CapitalCostsCalculateTest, TheBasisSetsWhatACostIsWorkedOutOn) {
  struct Case {
    const char* Name;
    TCostBasis Basis;
    double Amount;
    bool OnFirstUnit;
    bool Receipt;
    double Expected;
  };
  // Gearing turns the first ERV into 120,000 and leaves the second at 60,000, so 5% of both is
  // 9,000. The areas come to 15,000 square feet, so a rate of 2 gives 30,000. A receipt is
  // positive.
  const Case cases[] = {
      {"5 % of both geared ERVs", TCostBasis::ERV, 5, false, false, -9000},
      {"5 % of the first unit's geared ERV", TCostBasis::ERV, 5, true, false, -6000},
      {"2 a square foot of both units", TCostBasis::Rate, 2, false, false, -30000},
      {"10 % of the first unit's rent, received", TCostBasis::PassingRent, 10, true, true, 10000},
      {"a sum", TCostBasis::Amount, 2500, false, false, -2500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The fixture lasts for the whole loop, so the cost of the previous case has to go first.
    costs_.Clear();
    AddCost(c.Name, TCostType::Capital, c.Basis, c.Amount, c.OnFirstUnit ? &first_ : nullptr)
        .Receipt = c.Receipt;
    VCapitalCosts costs;
    costs.Calculate(Costs(), units_, date_);
    ASSERT_EQ(costs.GetCount(), 1);
    EXPECT_NEAR(costs.GetCost(0).Amount, c.Expected, 1e-9);
    EXPECT_NEAR(costs.Total, c.Expected, 1e-9);
  }
}

TEST_F(CapitalCostsCalculateTest, ACostOnAUnitOutsideTheWalkIsLeftOut) {
  // Not among units_. Even a fixed sum, which needs no figure from the unit, is dropped with it.
  VUnit excluded;
  AddCost("Fit-out", TCostType::Capital, TCostBasis::Amount, 1000, &excluded);
  VCapitalCosts costs;
  costs.Calculate(Costs(), units_, date_);
  EXPECT_EQ(costs.GetCount(), 0);
  EXPECT_EQ(costs.Total, 0);
}

TEST_F(CapitalCostsCalculateTest, APercentageOrRateOfNothingCostsNothing) {
  VUnit vacant;
  // Walked in place of units_, so no rent, ERV or area reaches the calculation.
  testing::ListedUnits units({&vacant});
  AddCost("Percent of rent", TCostType::Capital, TCostBasis::PassingRent, 5);
  AddCost("Percent of ERV", TCostType::Capital, TCostBasis::ERV, 5, &vacant);
  AddCost("Rate on area", TCostType::Capital, TCostBasis::Rate, 5);
  AddCost("Sum", TCostType::Capital, TCostBasis::Amount, 5);
  VCapitalCosts costs;
  costs.Calculate(Costs(), units, date_);
  // Costs that come to nothing still keep their place in the list; the fixed sum does not depend
  // on the unit and stays at 5.
  ASSERT_EQ(costs.GetCount(), 4);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(costs.GetCost(i).Amount, 0) << costs.GetCost(i).Name;
  EXPECT_EQ(costs.GetCost(3).Amount, -5);
  EXPECT_EQ(costs.Total, -5);
}

}  // namespace
}  // namespace brantor
