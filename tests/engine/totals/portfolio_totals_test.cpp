#include "engine/totals/portfolio_totals.h"

#include <gtest/gtest.h>

#include "core/model/investment/portfolio.h"
#include "support/unit_facts.h"

namespace brantor {
namespace {

using testing::AddUnit;

// A sterling portfolio on its own rates (2 euros to the pound, 0.5 pounds to the euro) holding
// a euro property with a unit of ERV 100,000 and a sterling one with units of ERV 50,000 and
// 30,000, the latter left out.
class PortfolioTotalsSnapshotTest : public ::testing::Test {
 protected:
  PortfolioTotalsSnapshotTest() {
    portfolio_.CurrencyCode = "GBP";
    portfolio_.ExchangeRates = "(local)";
    portfolio_.LocalExchangeRates.SetRate("EUR", "GBP", 0.5);
    portfolio_.LocalExchangeRates.SetRate("GBP", "EUR", 2);
    VProperty& euro = portfolio_.Properties.AddProperty();
    euro.CurrencyCode = "EUR";
    AddUnit(euro, {.Start = EncodeDate(2005, 1, 1),
                   .Expiry = EncodeDate(2014, 12, 31),
                   .CurrentRent = 80000,
                   .ERV = 100000,
                   .Area = 1000});
    VProperty& sterling = portfolio_.Properties.AddProperty();
    sterling.CurrencyCode = "GBP";
    AddUnit(sterling, {.Start = EncodeDate(2005, 1, 1),
                       .Expiry = EncodeDate(2014, 12, 31),
                       .CurrentRent = 40000,
                       .ERV = 50000,
                       .Area = 1000});
    AddUnit(sterling, {.Start = EncodeDate(2005, 1, 1),
                       .Expiry = EncodeDate(2014, 12, 31),
                       .CurrentRent = 20000,
                       .ERV = 30000,
                       .Area = 1000})
        .Include = false;
  }

  VPortfolio portfolio_;
};

// 100,000 euros at 0.5 plus 50,000 pounds: 100,000 pounds, or 200,000 euros at 2.
TEST_F(PortfolioTotalsSnapshotTest, TheRentalValueIsGivenInTheCurrencyAskedFor) {
  const VPortfolioTotals totals(portfolio_);
  EXPECT_EQ(totals.GetUnitCount(), 2);
  EXPECT_NEAR(totals.GetTotalERV("GBP"), 100000, 1e-6);
  EXPECT_NEAR(totals.GetTotalERV("EUR"), 200000, 1e-6);
}

TEST_F(PortfolioTotalsSnapshotTest, TheTotalsAreASnapshot) {
  const VPortfolioTotals totals(portfolio_);
  portfolio_.Properties.GetItem(1)->Include = false;
  EXPECT_NEAR(totals.GetTotalERV("GBP"), 100000, 1e-6);
  EXPECT_EQ(totals.GetUnitCount(), 2);
}

}  // namespace
}  // namespace brantor
