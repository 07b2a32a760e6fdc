#include "core/model/investment/investment.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "core/model/investment/investment_results.h"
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

class CountingSheet : public VCustomDCF {
 public:
  void ClearSheet() override { ++Clears; }
  int Clears = 0;
};

// Reused for a new model, a property keeps how it is valued and its DCF settings, but not the
// sheet built from the old model; only a portfolio's own Clear goes on to empty the currency.
TEST(InvestmentTest, ClearKeepsTheSingleYieldTheCurrencyAndTheDCF) {
  VProperty property;
  property.UseSingleYield = true;
  property.SingleYield.Value = 7.5;
  property.CurrencyCode = "USD";
  auto sheet = std::make_unique<CountingSheet>();
  const CountingSheet* dcf = sheet.get();
  property.DCF = std::move(sheet);
  property.Name = "High Street";
  property.VATRate = 20;
  property.Clear();

  EXPECT_EQ(property.Name, "");
  EXPECT_EQ(property.VATRate, 0);
  EXPECT_TRUE(property.UseSingleYield);
  EXPECT_EQ(property.SingleYield.Value, 7.5);
  EXPECT_EQ(property.CurrencyCode, "USD");
  EXPECT_EQ(property.DCF.get(), dcf);
  EXPECT_EQ(dcf->Clears, 1);
}

}  // namespace
}  // namespace brantor
