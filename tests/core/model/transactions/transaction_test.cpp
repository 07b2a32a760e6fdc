/*
 * Checks the state a transaction starts in and what Clear and Assign do to it. FillTransaction
 * moves the fields away from that state, so the later tests can tell a field that was reset or
 * copied from one that was left alone. The two operations treat Aggregate differently: Clear keeps
 * it as it was, while Assign takes the source's value.
 */
#include "core/model/transactions/transaction.h"

#include <gtest/gtest.h>

namespace brantor {
namespace {

void FillTransaction(VTransaction& transaction) {
  VValueCost stampDuty;
  stampDuty.Description = "Stamp Duty";
  stampDuty.Type = TAmountType::Percentage;
  stampDuty.Amount = 4;
  transaction.Costs.PurchasersCosts.Add(stampDuty);
  // A line with nothing filled in, there so that the Assign test can show two lines going in and
  // one coming out.
  transaction.Costs.PurchasersCosts.Add(VValueCost());
  // Agrees with the prices below: 4% of the net 1,000,000 is 40,000, which makes the gross
  // 1,040,000. Taking the agent's 5,000 off the net leaves 995,000.
  transaction.Costs.PurchasersCosts.Total = 40000;
  transaction.Costs.SellersCost.Description = "Agent";
  transaction.Costs.SellersCost.Type = TAmountType::Amount;
  transaction.Costs.SellersCost.Amount = 5000;
  transaction.Date = EncodeDate(2009, 3, 25);
  transaction.Method = TManualAuto::Auto;
  transaction.Gross = Money::FromDouble(1040000);
  transaction.Net = Money::FromDouble(1000000);
  transaction.NetNet = Money::FromDouble(995000);
  transaction.Aggregate = true;
}

TEST(TransactionTest, ANewTransactionIsManualWithAPercentageSellersCost) {
  const VTransaction transaction;
  EXPECT_EQ(transaction.Method, TManualAuto::Manual);
  EXPECT_EQ(transaction.Date, kEmptyDate);
  EXPECT_EQ(transaction.Costs.PurchasersCosts.GetCount(), 0);
  EXPECT_EQ(transaction.Costs.SellersCost.Type, TAmountType::Percentage);
  EXPECT_FALSE(transaction.Aggregate);
}

TEST(TransactionTest, ClearResetsAllButAggregate) {
  VTransaction transaction;
  FillTransaction(transaction);
  transaction.Clear();
  EXPECT_EQ(transaction.Date, kEmptyDate);
  EXPECT_EQ(transaction.Method, TManualAuto::Manual);
  EXPECT_EQ(transaction.Gross, Money());
  EXPECT_EQ(transaction.Net, Money());
  EXPECT_EQ(transaction.NetNet, Money());
  EXPECT_EQ(transaction.Costs.PurchasersCosts.GetCount(), 0);
  EXPECT_EQ(transaction.Costs.SellersCost.Description, "");
  EXPECT_EQ(transaction.Costs.SellersCost.Amount, 0);
  // Clear restores the type as well as the amount, so the seller's cost is a percentage again, as
  // in a new transaction.
  EXPECT_EQ(transaction.Costs.SellersCost.Type, TAmountType::Percentage);
  // A new transaction has this off, so a cleared one is not quite the same as a new one.
  EXPECT_TRUE(transaction.Aggregate);
}

TEST(TransactionTest, AssignCopiesPricesCostsAndAggregate) {
  VTransaction source;
  FillTransaction(source);
  VTransaction copy;
  copy.Assign(source);
  EXPECT_EQ(copy.Date, source.Date);
  EXPECT_EQ(copy.Method, TManualAuto::Auto);
  EXPECT_EQ(copy.Gross, source.Gross);
  EXPECT_EQ(copy.Net, source.Net);
  EXPECT_EQ(copy.NetNet, source.NetNet);
  EXPECT_TRUE(copy.Aggregate);
  // The empty purchaser's cost line is dropped.
  ASSERT_EQ(copy.Costs.PurchasersCosts.GetCount(), 1);
  EXPECT_EQ(copy.Costs.PurchasersCosts.GetCost(0).Description, "Stamp Duty");
  EXPECT_EQ(copy.Costs.PurchasersCosts.Total, 40000);
  EXPECT_EQ(copy.Costs.SellersCost.Description, "Agent");
  EXPECT_EQ(copy.Costs.SellersCost.Type, TAmountType::Amount);
  EXPECT_EQ(copy.Costs.SellersCost.Amount, 5000);
}

}  // namespace
}  // namespace brantor
