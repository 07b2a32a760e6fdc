#include "core/model/investment/investment.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/model/investment/property.h"

namespace brantor {
namespace {

TEST(InvestmentTest, TransactionsArePricedFromValuationsUntilCleared) {
  VProperty property;
  EXPECT_EQ(property.Purchase.Method, TManualAuto::Auto);
  EXPECT_EQ(property.Sale.Method, TManualAuto::Auto);
  EXPECT_EQ(property.Finance.Loans.GetOwner(), &property);

  property.Purchase.Gross = Money::FromDouble(1000000);
  property.Purchase.Aggregate = true;
  property.Sale.Date = EncodeDate(2010, 1, 1);
  property.Finance.Loans.Add(std::make_unique<VLoan>(&property.Finance.Loans).release());
  property.Clear();

  EXPECT_EQ(property.Purchase.Method, TManualAuto::Manual);
  EXPECT_EQ(property.Sale.Method, TManualAuto::Manual);
  EXPECT_EQ(property.Purchase.Gross, Money());
  EXPECT_TRUE(property.Purchase.Aggregate);
  EXPECT_EQ(property.Sale.Date, kEmptyDate);
  EXPECT_EQ(property.Finance.Loans.GetCount(), 0);
}

}  // namespace
}  // namespace brantor
