#include "core/model/transactions/capital_costs.h"

#include <gtest/gtest.h>

#include "core/currencies/fx_rate_scenario.h"
#include "core/model/costs/cost.h"
#include "core/runtime/error.h"

namespace brantor {
namespace {

void AddCapitalCost(VCapitalCosts& costs, const char* name, double amount) {
  VCost cost;
  cost.Name = name;
  VCapitalCost& added = costs.AddCost(cost);
  added.Calculate(EncodeDate(2010, 1, 1), EncodeDate(2009, 1, 1), amount, 0);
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
  copy.Assign(source);
  ASSERT_EQ(copy.GetCount(), 1);
  EXPECT_EQ(copy.GetCost(0).Name, "Roof");
  EXPECT_EQ(copy.Total, -1000);
  copy.Clear();
  EXPECT_EQ(copy.GetCount(), 0);
  EXPECT_EQ(copy.Total, 0);
}

}  // namespace
}  // namespace brantor
