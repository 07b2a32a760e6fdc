/*
 * Checks a list of costs on a purchase, worked out on the net value or on a gross value that
 * already includes them. A calculation writes each cost's figure back into that cost and their sum
 * into Total. Stamp duty is told by its description and kept free of VAT. Copying, inserting,
 * deleting and scaling are tested on the same list type.
 */
#include "core/model/transactions/value_costs.h"

#include <gtest/gtest.h>

#include <string>

#include "core/runtime/error.h"

namespace brantor {
namespace {

VValueCost MakeCost(const std::string& description, TAmountType type, double amount) {
  VValueCost cost;
  cost.Description = description;
  cost.Type = type;
  cost.Amount = amount;
  return cost;
}

// Stamp duty 4 % and an agent's 1 %, VAT at 17.5 % on the agent only.
class PurchasersCostsTest : public ::testing::Test {
 protected:
  PurchasersCostsTest() {
    costs_.Add(MakeCost("Stamp Duty", TAmountType::Percentage, 4));
    costs_.Add(MakeCost("Agent's fee", TAmountType::Percentage, 1));
  }

  VValueCosts costs_;
};

TEST_F(PurchasersCostsTest, StampDutyCarriesNoVAT) {
  // 40,000 of duty + 10,000 x 1.175 for the agent = 51,750.
  EXPECT_NEAR(costs_.Calculate(1000000, 0.175), 51750, 1e-6);
  EXPECT_NEAR(costs_.Total, 51750, 1e-6);
  EXPECT_NEAR(costs_.GetCost(0).Calculated, 40000, 1e-6);
  EXPECT_NEAR(costs_.GetCost(1).Calculated, 11750, 1e-6);
}

TEST_F(PurchasersCostsTest, InclusiveCostsAreThoseOnTheNetValue) {
  // The costs come to 5.175 % of the net, so 1,051,750 / 1.05175 = 1,000,000 and the duty is again
  // 40,000.
  EXPECT_NEAR(costs_.CalculateInclusive(1051750, 0.175), 51750, 1e-6);
  EXPECT_NEAR(costs_.GetCost(0).Calculated, 40000, 1e-6);
  EXPECT_NEAR(costs_.GetCost(1).Calculated, 11750, 1e-6);
}

TEST_F(PurchasersCostsTest, NoValueNoCosts) {
  // Fills the figures first, so the zeros below show that the second call resets them.
  costs_.Calculate(1000000, 0.175);
  EXPECT_EQ(costs_.CalculateInclusive(0, 0.175), 0);
  EXPECT_EQ(costs_.Total, 0);
  EXPECT_EQ(costs_.GetCost(0).Calculated, 0);
  EXPECT_EQ(costs_.GetCost(1).Calculated, 0);
}

TEST(ValueCostsTest, SumsAndPercentagesWithVAT) {
  // On 2,000,000 with VAT at 20 %: 50,000 + 0.5 % x 1.2 + 10,000 x 1.2.
  VValueCosts costs;
  // In lower case, with a longer name and as a fixed sum, it must still be exempt from VAT.
  costs.Add(MakeCost("stamp duty land tax", TAmountType::Amount, 50000));
  costs.Add(MakeCost("Legal fees", TAmountType::Percentage, 0.5));
  costs.Add(MakeCost("Agent", TAmountType::Amount, 10000));
  EXPECT_NEAR(costs.Calculate(2000000, 0.2), 74000, 1e-6);
  // Fixed 62,000 and 0.6 % come out of 2,074,000, leaving a net of 2,000,000.
  EXPECT_NEAR(costs.CalculateInclusive(2074000, 0.2), 74000, 1e-6);
  EXPECT_NEAR(costs.GetCost(1).Calculated, 12000, 1e-6);
}

TEST(ValueCostsTest, AssignKeepsTheCostsWithDataAndTheTotal) {
  VValueCosts source;
  source.Add(MakeCost("Stamp Duty", TAmountType::Percentage, 4));
  // With neither text nor amount this is the cost Assign leaves out, while the next one stays for
  // its 250 alone.
  source.Add(MakeCost("", TAmountType::Amount, 0));
  source.Add(MakeCost("", TAmountType::Amount, 250));
  // Not the sum of the costs, so it shows that Total is copied and not worked out again.
  source.Total = 999;
  VValueCosts copy;
  copy.Add(MakeCost("Old", TAmountType::Amount, 1));

  copy.Assign(source);
  ASSERT_EQ(copy.GetCount(), 2);
  EXPECT_EQ(copy.GetCost(0).Description, "Stamp Duty");
  EXPECT_EQ(copy.GetCost(1).Amount, 250);
  EXPECT_EQ(copy.Total, 999);
}

TEST(ValueCostsTest, EditingKeepsTheOrderAndChecksIndexes) {
  VValueCosts costs;
  EXPECT_EQ(costs.Add(MakeCost("B", TAmountType::Amount, 2)), 0);
  EXPECT_EQ(costs.Add(MakeCost("D", TAmountType::Amount, 4)), 1);
  // A new cost goes before the one at the index given: B D becomes A B D, then A B C D, and
  // deleting index 3 drops D.
  costs.Insert(0, MakeCost("A", TAmountType::Amount, 1));
  costs.Insert(2, MakeCost("C", TAmountType::Amount, 3));
  costs.Delete(3);
  ASSERT_EQ(costs.GetCount(), 3);
  EXPECT_EQ(costs.GetCost(0).Description, "A");
  EXPECT_EQ(costs.GetCost(1).Description, "B");
  EXPECT_EQ(costs.GetCost(2).Description, "C");
  EXPECT_THROW(costs.GetCost(3), EVError);
  // With three costs, index 4 lies more than one place past the last of them.
  EXPECT_THROW(costs.Insert(4, VValueCost()), EVError);
  EXPECT_THROW(costs.Delete(-1), EVError);

  costs.ScaleAmounts(2);
  EXPECT_EQ(costs.GetCost(2).Amount, 6);
  costs.Total = 12;
  costs.Clear();
  EXPECT_EQ(costs.GetCount(), 0);
  EXPECT_EQ(costs.Total, 0);
}

}  // namespace
}  // namespace brantor
