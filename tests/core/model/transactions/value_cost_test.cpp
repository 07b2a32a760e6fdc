/*
 * Checks how a single cost becomes money, either forward from a value with VAT on top or backward
 * from the net that is left after it. Both calculations return the figure and also store it in
 * Calculated, so the tests read it in both places. Scaling and clearing are checked for what they
 * must leave alone.
 */
#include "core/model/transactions/value_cost.h"

#include <gtest/gtest.h>

namespace brantor {
namespace {

VValueCost MakeCost(TAmountType type, double amount) {
  VValueCost cost;
  cost.Description = "Fee";
  cost.Type = type;
  cost.Amount = amount;
  return cost;
}

TEST(ValueCostTest, CalculateTakesASumOrAPercentageWithVATOnTop) {
  struct Case {
    const char* Name;
    TAmountType Type;
    double Amount;
    double Value;
    double Rate;
    double Expected;
  };
  // 1 % of 1,000,000 is 10,000, and VAT at 17.5 % makes it 11,750. With a value of 0 even a fixed
  // sum costs nothing.
  const Case cases[] = {
      {"sum", TAmountType::Amount, 5000, 1000000, 0, 5000},
      {"sum with VAT", TAmountType::Amount, 5000, 1000000, 0.175, 5875},
      {"negative sum", TAmountType::Amount, -5000, 1000000, 0, -5000},
      {"percentage with VAT", TAmountType::Percentage, 1, 1000000, 0.175, 11750},
      {"negative percentage counts as positive", TAmountType::Percentage, -2, 1000000, 0, 20000},
      {"no value, no cost", TAmountType::Amount, 5000, 0, 0.175, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    VValueCost cost = MakeCost(c.Type, c.Amount);
    // A stale figure beforehand shows that the call overwrites it, also when the result is 0.
    cost.Calculated = 123;
    EXPECT_DOUBLE_EQ(cost.Calculate(c.Value, c.Rate), c.Expected);
    EXPECT_DOUBLE_EQ(cost.Calculated, c.Expected);
  }
}

TEST(ValueCostTest, CalculateFromNetFindsTheCostOutOfTheGrossValue) {
  struct Case {
    const char* Name;
    TAmountType Type;
    double Amount;
    double Expected;
  };
  // A seller's 2 % taken from the gross leaves 980,000: the gross was 1,000,000.
  const Case cases[] = {
      {"percentage", TAmountType::Percentage, 2, 20000},
      {"percentage of everything", TAmountType::Percentage, 100, 0},
      {"sum", TAmountType::Amount, 7500, 7500},
  };
  // At 100 % there is no gross to find, as 980,000 would be divided by 1 - 1, so the cost is
  // expected to be 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    VValueCost cost = MakeCost(c.Type, c.Amount);
    cost.Calculated = 123;
    EXPECT_NEAR(cost.CalculateFromNet(980000), c.Expected, 1e-6);
    EXPECT_NEAR(cost.Calculated, c.Expected, 1e-6);
  }
}

TEST(ValueCostTest, OnlySumsScale) {
  VValueCost sum = MakeCost(TAmountType::Amount, 5000);
  VValueCost percentage = MakeCost(TAmountType::Percentage, 2);
  sum.ScaleAmount(0.5);
  percentage.ScaleAmount(0.5);
  EXPECT_EQ(sum.Amount, 2500);
  EXPECT_EQ(percentage.Amount, 2);
}

TEST(ValueCostTest, ClearEmptiesTheCostButKeepsWhatWasCalculated) {
  VValueCost cost = MakeCost(TAmountType::Percentage, 2);
  // Calculated is a result and not an input, so it survives Clear and does not count towards
  // HasData.
  cost.Calculated = 20000;
  EXPECT_TRUE(cost.HasData());
  cost.Clear();
  EXPECT_EQ(cost.Description, "");
  EXPECT_EQ(cost.Type, TAmountType::Amount);
  EXPECT_EQ(cost.Amount, 0);
  EXPECT_EQ(cost.Calculated, 20000);
  EXPECT_FALSE(cost.HasData());
}

}  // namespace
}  // namespace brantor
