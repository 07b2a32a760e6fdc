#include "core/model/investment/investment.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "core/model/investment/investment_results.h"
#include "core/model/investment/property.h"
#include "core/options/options.h"
#include "core/runtime/clock.h"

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

// The term is the installation's default of five years; a 29 February start exits on 28
// February, the year step keeping the day within the month.
TEST(InvestmentTest, AnInvestmentHoldsItsDCFSettingsFromItsCreation) {
  struct CreationCase {
    TDateTime today;
    TDateTime exit;
  };
  const CreationCase cases[] = {{EncodeDate(2008, 6, 10), EncodeDate(2013, 6, 10)},
                                {EncodeDate(2008, 2, 29), EncodeDate(2013, 2, 28)}};
  ASSERT_EQ(VOptions::Instance().Defaults->CashflowTerm, 5);
  for (const CreationCase& c : cases) {
    const FixedClock clock(c.today);
    SetClock(&clock);
    VProperty property;
    SetClock(nullptr);
    ASSERT_NE(property.DCF, nullptr);
    EXPECT_EQ(property.DCF->StartDate, c.today);
    EXPECT_EQ(property.DCF->ExitDate, c.exit);
    EXPECT_EQ(property.DCF->Interval, 12);
    EXPECT_EQ(property.DCF->LevelOfDetail, 1);
  }
}

TEST(InvestmentTest, ClearKeepsTheDCFSettingsAndResults) {
  VProperty property;
  property.DCF->StartDate = EncodeDate(2008, 1, 1);
  property.DCF->DiscountRate = 8;
  property.DCF->IRR = 9.5;
  property.Clear();
  EXPECT_EQ(property.DCF->StartDate, EncodeDate(2008, 1, 1));
  EXPECT_EQ(property.DCF->DiscountRate, 8);
  EXPECT_EQ(property.DCF->IRR, 9.5);
}

class CountingSheet : public VCustomDCFSheet {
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
  property.DCF->Sheet = std::move(sheet);
  property.Name = "High Street";
  property.VATRate = 20;
  property.Clear();

  EXPECT_EQ(property.Name, "");
  EXPECT_EQ(property.VATRate, 0);
  EXPECT_TRUE(property.UseSingleYield);
  EXPECT_EQ(property.SingleYield.Value, 7.5);
  EXPECT_EQ(property.CurrencyCode, "USD");
  EXPECT_EQ(property.DCF->Sheet.get(), dcf);
  EXPECT_EQ(dcf->Clears, 1);
}

}  // namespace
}  // namespace brantor
