/*
 * Checks that a portfolio owns the properties made through its list, and what a new property and a
 * cleared portfolio contain. Dates default to today's, so the tests that compare them fix the
 * clock before creating anything.
 */
#include <gtest/gtest.h>

#include "core/model/investment/portfolio.h"
#include "core/runtime/clock.h"

namespace brantor {
namespace {

// Fixes today's date for as long as the object lives. The destructor uninstalls the clock, since a
// pointer to clock_ would otherwise outlive it; it does not bring back a clock set earlier.
class ScopedClock {
 public:
  explicit ScopedClock(TDateTime today) : clock_(today) { SetClock(&clock_); }
  ~ScopedClock() { SetClock(nullptr); }

 private:
  FixedClock clock_;
};

TEST(PortfolioOwnershipTest, PropertiesCreatedThroughTheListAnswerTheirPortfolio) {
  VPortfolio portfolio;
  VProperty& property = portfolio.Properties.AddProperty();
  EXPECT_EQ(property.GetOwner(), &portfolio);
  EXPECT_EQ(property.CapProfiles.GetOwner(), &property);
  EXPECT_EQ(portfolio.GetProperties().GetCount(), 1);
}

TEST(PortfolioOwnershipTest, FreeingThePortfolioFreesItsPropertiesAndTheirIdentities) {
  // Declared outside the block so that the identity can still be looked up after the portfolio is
  // destroyed.
  TGUID id;
  {
    VPortfolio portfolio;
    id = portfolio.Properties.AddProperty().GetID();
    ASSERT_NE(VObject::FindByID(id), nullptr);
  }
  EXPECT_EQ(VObject::FindByID(id), nullptr);
}

TEST(PortfolioOwnershipTest, NewPropertyDefaults) {
  ScopedClock clock(EncodeDate(2008, 6, 10));
  VProperty property;
  EXPECT_EQ(property.CurrencyCode, "GBP");
  EXPECT_TRUE(property.Include);
  EXPECT_EQ(property.EquityShare, 100);
  EXPECT_EQ(property.Dimensions, TAreaUnit::Feet);
  EXPECT_EQ(property.Date, EncodeDate(2008, 6, 10));
  // A currency converts to itself at 1, whatever the letter case, even for a property in no
  // portfolio.
  EXPECT_EQ(property.GetCurrencyConverter()->GetConversionRate("GBP", "gbp"), 1);
}

TEST(PortfolioOwnershipTest, ClearResetsThePortfolioButKeepsTheSingleYield) {
  ScopedClock clock(EncodeDate(2009, 1, 5));
  VPortfolio portfolio;
  portfolio.Name = "Fund A";
  portfolio.VATElected = true;
  portfolio.VATRate = 17.5;
  portfolio.UseSingleYield = true;
  portfolio.SingleYield.Value = 7;
  portfolio.CurrencyCode = "EUR";
  portfolio.Dimensions = TAreaUnit::Metres;
  portfolio.Fund = "Pension";
  portfolio.ExchangeRates = "(LOCAL)";
  portfolio.Date = EncodeDate(2000, 1, 1);
  // The scenario name is matched ignoring case, and it makes the portfolio convert with its own
  // LocalExchangeRates.
  EXPECT_TRUE(portfolio.UsesLocalScenario());
  EXPECT_EQ(portfolio.GetCurrencyConverter(), &portfolio.LocalExchangeRates);

  portfolio.Clear();
  EXPECT_EQ(portfolio.Name, "");
  EXPECT_FALSE(portfolio.VATElected);
  EXPECT_EQ(portfolio.VATRate, 0);
  // Clear reads the clock again, so the date goes from 2000 to the fixed day in 2009 and is not
  // left empty.
  EXPECT_EQ(portfolio.Date, EncodeDate(2009, 1, 5));
  EXPECT_EQ(portfolio.CurrencyCode, "");
  EXPECT_EQ(portfolio.Dimensions, TAreaUnit::Feet);
  EXPECT_EQ(portfolio.Fund, "");
  EXPECT_EQ(portfolio.ExchangeRates, "Default");
  EXPECT_TRUE(portfolio.UseSingleYield);
  EXPECT_EQ(portfolio.SingleYield.Value, 7);
}

}  // namespace
}  // namespace brantor
