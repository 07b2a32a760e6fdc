#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/currencies/currency_converter.h"
#include "core/model/investment/portfolio.h"
#include "core/model/settings/model_options.h"
#include "core/runtime/error.h"
#include "support/expect_error.h"
#include "support/unit_facts.h"

namespace brantor {
namespace {

using testing::AddUnit;

Money Amount(double value) {
  return Money::FromDouble(value);
}

const TDateTime kDate = EncodeDate(2010, 1, 1);

// A sterling portfolio in square feet holding a euro property measured in square metres and a
// sterling one in square feet, each with one let unit.
class PortfolioTotalsTest : public ::testing::Test {
 protected:
  PortfolioTotalsTest()
      : euro_(AddProperty("EUR", TAreaUnit::Metres)),
        sterling_(AddProperty("GBP", TAreaUnit::Feet)) {
    portfolio_.CurrencyCode = "GBP";
    AddUnit(euro_, {.Start = EncodeDate(2005, 1, 1),
                    .Expiry = EncodeDate(2014, 12, 31),
                    .CurrentRent = 80000,
                    .ERV = 100000,
                    .Area = 1000});
    AddUnit(sterling_, {.Start = EncodeDate(2005, 1, 1),
                        .Expiry = EncodeDate(2014, 12, 31),
                        .CurrentRent = 40000,
                        .ERV = 50000,
                        .Area = 5000});
  }

  VProperty& AddProperty(const char* currency, TAreaUnit dimensions) {
    VProperty& property = portfolio_.Properties.AddProperty();
    property.CurrencyCode = currency;
    property.Dimensions = dimensions;
    return property;
  }

  void CalcTotals() {
    const VCurrency sterling("GBP", portfolio_.GetCurrencyConverter());
    portfolio_.CalcTotals(sterling, kDate, options_);
  }

  VPortfolio portfolio_;
  VProperty& euro_;
  VProperty& sterling_;
  VModelOptions options_;
};

// The built-in default rates give 0.678 pounds to the euro; a square metre is 10.76391 sq ft.
TEST_F(PortfolioTotalsTest, ConvertsEachPropertyIntoThePortfoliosCurrencyAndAreaUnit) {
  EXPECT_NEAR(portfolio_.GetERV(), 117800, 1e-6);
  EXPECT_NEAR(portfolio_.GetArea(), 15763.91, 1e-6);
  EXPECT_EQ(portfolio_.GetUnitCount(), 2);

  CalcTotals();
  const VTotals& totals = portfolio_.Totals;
  EXPECT_EQ(totals.ERV, Amount(117800));
  EXPECT_EQ(totals.LetERV, Amount(117800));
  EXPECT_EQ(totals.PassingRent, Amount(94240));
  EXPECT_EQ(totals.LetRent, Amount(94240));
  EXPECT_EQ(totals.CurrentRent, Amount(94240));
  EXPECT_EQ(totals.Reversion, Amount(23560));
  EXPECT_NEAR(totals.Area, 15763.91, 1e-6);
  EXPECT_EQ(totals.UnitCount, 2);
  // Both leases have 1825 days left, whatever the currency weighting them.
  EXPECT_NEAR(totals.AverageUnexpiredLease, 1825 / 365.25, 1e-9);
  // The properties keep their own totals in their own currency.
  EXPECT_EQ(euro_.Totals.ERV, Amount(100000));
}

// The euro property also holds an over-rented unit subject to a tenant's break and a unit whose
// lease starts after the date; the sterling tenant awaits a review expected to give 45,000.
TEST_F(PortfolioTotalsTest, ConvertsOverRentBreaksVacanciesAndAnticipatedRent) {
  AddUnit(euro_, {.Start = EncodeDate(2005, 1, 1),
                  .Expiry = EncodeDate(2014, 12, 31),
                  .CurrentRent = 130000,
                  .ERV = 100000,
                  .TenantBreak = EncodeDate(2012, 1, 1)});
  AddUnit(euro_,
          {.Start = EncodeDate(2011, 1, 1), .Expiry = EncodeDate(2020, 12, 31), .ERV = 20000});
  VUnit& awaitingReview = *sterling_.Units.GetItem(0);
  awaitingReview.OutstandingRR = true;
  awaitingReview.AnticipatedRent = 45000;

  CalcTotals();
  const VTotals& totals = portfolio_.Totals;
  EXPECT_EQ(totals.OverRent, Amount(30000 * 0.678));
  EXPECT_EQ(totals.RentSubjectToBreak, Amount(130000 * 0.678));
  EXPECT_EQ(totals.VacantERV, Amount(20000 * 0.678));
  EXPECT_EQ(totals.VacantUnitCount, 1);
  EXPECT_EQ(totals.UnitCount, 4);
  // 80,000 + 130,000 euros, and the 45,000 pounds expected instead of the 40,000 passing.
  EXPECT_EQ(totals.AnticipatedRent, Amount(210000 * 0.678 + 45000));
  EXPECT_EQ(totals.CurrentRent, Amount(210000 * 0.678 + 40000));
}

TEST_F(PortfolioTotalsTest, LocalRatesInAnyLetterCase) {
  portfolio_.ExchangeRates = "(LOCAL)";
  portfolio_.LocalExchangeRates.SetRate("EUR", "GBP", 0.5);
  EXPECT_NEAR(portfolio_.GetERV(), 100000, 1e-6);
  CalcTotals();
  EXPECT_EQ(portfolio_.Totals.ERV, Amount(100000));
  EXPECT_EQ(portfolio_.Totals.PassingRent, Amount(80000));
}

TEST_F(PortfolioTotalsTest, APairWithoutARateStopsTheTotalsNamingTheScenario) {
  portfolio_.ExchangeRates = "(local)";
  portfolio_.LocalExchangeRates.SetRate("GBP", "EUR", 2);  // the wrong way round
  try {
    portfolio_.GetERV();
    ADD_FAILURE() << "euros were added to pounds";
  } catch (const EVError& e) {
    EXPECT_STREQ(e.what(), "No exchange rate from EUR to GBP in scenario \"(local)\"");
  }
  EXPECT_THROW(CalcTotals(), EVError);
}

// 100,000 + 50,000 pounds of ERV, with no rate at all.
TEST_F(PortfolioTotalsTest, OneCurrencyNeedsNoRate) {
  portfolio_.ExchangeRates = "(local)";
  euro_.CurrencyCode = "gbp";
  EXPECT_NEAR(portfolio_.GetERV(), 150000, 1e-6);
  CalcTotals();
  EXPECT_EQ(portfolio_.Totals.ERV, Amount(150000));
  // A portfolio whose currency is not set yet names none to convert into.
  euro_.CurrencyCode = "GBP";
  portfolio_.CurrencyCode.clear();
  EXPECT_NEAR(portfolio_.GetERV(), 150000, 1e-6);
}

TEST_F(PortfolioTotalsTest, ExcludedPropertiesAndUnconvertibleAreas) {
  euro_.Include = false;
  EXPECT_NEAR(portfolio_.GetERV(), 50000, 1e-6);
  CalcTotals();
  EXPECT_EQ(portfolio_.Totals.ERV, Amount(50000));
  EXPECT_EQ(portfolio_.Totals.UnitCount, 1);

  sterling_.Dimensions = static_cast<TAreaUnit>(9);
  EXPECT_EQ(portfolio_.GetArea(), 0);
  CalcTotals();
  EXPECT_EQ(portfolio_.Totals.Area, 0);
  EXPECT_EQ(portfolio_.Totals.ERV, Amount(50000));

  sterling_.Include = false;
  CalcTotals();
  const VTotals& totals = portfolio_.Totals;
  EXPECT_EQ(totals.ERV, Money());
  EXPECT_EQ(totals.LetRent, Money());
  EXPECT_EQ(totals.UnitCount, 0);
  EXPECT_EQ(totals.AverageUnexpiredLease, 0);
  EXPECT_EQ(totals.AverageUnexpiredBreak, 0);
  EXPECT_EQ(portfolio_.GetERV(), 0);
  EXPECT_EQ(portfolio_.GetUnitCount(), 0);
}

TEST_F(PortfolioTotalsTest, ClearResetsOnlyThePassingRentERVAndArea) {
  CalcTotals();
  portfolio_.Clear();
  EXPECT_EQ(portfolio_.Totals.PassingRent, Money());
  EXPECT_EQ(portfolio_.Totals.ERV, Money());
  EXPECT_EQ(portfolio_.Totals.Area, 0);
  EXPECT_EQ(portfolio_.Totals.LetRent, Amount(94240));
  EXPECT_EQ(portfolio_.Totals.UnitCount, 2);
  EXPECT_EQ(portfolio_.Properties.GetCount(), 0);
}

// A property held half with the same let units as its own totals' worked example (weighted
// lease 1,679,342.92 over a let ERV of 180,000), beside a wholly held one with 1825 days left
// on a let ERV of 90,000.
TEST(PortfolioAverages, ShareWeightsTheTermsAsItWeightsTheLetERV) {
  VPortfolio portfolio;
  portfolio.CurrencyCode = "GBP";
  VProperty& half = portfolio.Properties.AddProperty();
  half.EquityShare = 50;
  AddUnit(half, {.Start = EncodeDate(2005, 1, 1),
                 .Expiry = EncodeDate(2019, 12, 31),
                 .CurrentRent = 100000,
                 .ERV = 120000});
  AddUnit(half, {.Start = EncodeDate(2010, 7, 1), .Expiry = EncodeDate(2020, 6, 30), .ERV = 50000});
  AddUnit(half, {.Start = EncodeDate(2008, 1, 1),
                 .Expiry = EncodeDate(2017, 12, 31),
                 .CurrentRent = 80000,
                 .ERV = 60000,
                 .TenantBreak = EncodeDate(2013, 1, 1)});
  const VCurrency sterling("GBP", portfolio.GetCurrencyConverter());
  portfolio.CalcTotals(sterling, kDate, VModelOptions());
  // Alone, the portfolio's averages are the property's own.
  EXPECT_NEAR(portfolio.Totals.AverageUnexpiredLease, 9.3296829, 1e-6);
  EXPECT_NEAR(portfolio.Totals.AverageUnexpiredBreak, 7.6641570, 1e-6);
  EXPECT_NEAR(half.Totals.AverageUnexpiredLease, 9.3296829, 1e-6);

  VProperty& whole = portfolio.Properties.AddProperty();
  AddUnit(whole, {.Start = EncodeDate(2005, 1, 1),
                  .Expiry = EncodeDate(2014, 12, 31),
                  .CurrentRent = 90000,
                  .ERV = 90000});
  portfolio.CalcTotals(sterling, kDate, VModelOptions());
  EXPECT_EQ(portfolio.Totals.LetERV, Amount(180000));
  EXPECT_NEAR(portfolio.Totals.AverageUnexpiredLease, 7.1631303, 1e-6);
  EXPECT_NEAR(portfolio.Totals.AverageUnexpiredBreak, 6.3303673, 1e-6);
}

// Units at ₩90,000,000,000,000 a year each, an amount a field takes: eleven in one property sum
// to ₩990,000,000,000,000, beyond what money holds (about 922,337,203,685,477), and the property
// is named; six in each of two properties, ₩540,000,000,000,000 each, fit, but the sum across
// them does not, and the portfolio is named.
TEST(PortfolioTotals, ASumBeyondWhatMoneyHoldsNamesTheInvestmentItIsOf) {
  const struct {
    std::vector<int> unitCounts;  // of each property
    const char* named;
  } cases[] = {{{11}, "Seoul Tower"}, {{6, 6}, "Fund"}, {{1, 11}, "Busan Tower"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    VPortfolio fund;
    fund.Name = "Fund";
    fund.CurrencyCode = "KRW";
    const char* const names[] = {"Seoul Tower", "Busan Tower"};
    for (std::size_t i = 0; i < c.unitCounts.size(); ++i) {
      VProperty& property = fund.Properties.AddProperty();
      property.Name = names[i];
      property.CurrencyCode = "KRW";
      for (int unit = 0; unit < c.unitCounts[i]; ++unit) {
        AddUnit(property, {.Start = EncodeDate(2005, 1, 1),
                           .Expiry = EncodeDate(2014, 12, 31),
                           .CurrentRent = 9e13,
                           .ERV = 9e13});
      }
    }
    const VCurrency won("KRW", fund.GetCurrencyConverter());
    testing::ExpectError([&] { fund.CalcTotals(won, kDate, VModelOptions()); },
                         std::string("The figures of ") + c.named +
                             " are too large to work out: a sum or its growth passes what an "
                             "amount can hold.");
  }
}

}  // namespace
}  // namespace brantor
