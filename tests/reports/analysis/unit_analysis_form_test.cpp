#include "reports/analysis/unit_analysis_form.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/currencies/currency_converter.h"
#include "reports/analysis/analysis_fixture.h"
#include "reports/valuation/valuation_report_fixture.h"

namespace brantor {
namespace {

using ::testing::Contains;
using testing::Day;
using ::testing::Not;

double Number(const MemoryDataset& data, const char* field) {
  return ValueToNumber(data.Field(field));
}

// The total row's rent and ERV, the area they are read over, and the two rates per area.
struct TotalFigures {
  double rent, erv, area, rate, ervRate;
};

void ExpectTotal(MemoryDataset& total, const TotalFigures& expected) {
  total.First();
  EXPECT_DOUBLE_EQ(Number(total, "CurrentRent"), expected.rent);
  EXPECT_DOUBLE_EQ(Number(total, "ERV"), expected.erv);
  EXPECT_DOUBLE_EQ(Number(total, "Area"), expected.area);
  EXPECT_DOUBLE_EQ(Number(total, "CurrentRate"), expected.rate);
  EXPECT_DOUBLE_EQ(Number(total, "ERVRate"), expected.ervRate);
}

class UnitAnalysisFormTest : public ::testing::Test, protected testing::AnalysisModel {
 protected:
  UnitAnalysisFormTest() : property_(AddProperty("High Street")) {}

  void Totals() { property_.CalcTotals(property_.Date, Options); }

  VProperty& property_;
  testing::CapturingCommand command_;
  TUnitAnalysisForm form_{testing::SourceTreeReports()};
};

// A let unit with 4.9993 years to run (1,826 days) and a unit let after a six-month void whose
// lease runs ten years from its start, both at 100,000. Only the let unit counts in the averages:
// 5.00 for the lease and, without a break, for the break too. Counting the void unit's lease
// over the let ERV alone would give 15.0.
TEST_F(UnitAnalysisFormTest, AveragesWeighOnlyTheLetUnits) {
  AddUnit(property_, "Alpha", 100000, 100000, Day(1, 1, 2012));
  VUnit& vacant = AddUnit(property_, "", 0, 100000, Day(30, 6, 2017));
  vacant.Lease.StartDate = Day(1, 7, 2007);
  vacant.InitialVoidPeriod = 6;
  Totals();
  form_.ShowPropertyUnitAnalysis(property_, command_);

  MemoryDataset& total = form_.Total();
  total.First();
  EXPECT_NEAR(Number(total, "AverageUnexpiredLease"), 1826 / 365.25, 1e-9);
  EXPECT_NEAR(Number(total, "AverageUnexpiredBreak"), 1826 / 365.25, 1e-9);
  EXPECT_THAT(command_.texts, Contains("5.00"));
  EXPECT_THAT(command_.texts, Not(Contains("15.00")));
  EXPECT_THAT(command_.texts, Contains("Alpha"));
}

TEST_F(UnitAnalysisFormTest, BothAveragesAreEmptyWhenEveryUnitIsVoid) {
  VUnit& vacant = AddUnit(property_, "", 0, 100000, Day(30, 6, 2017));
  vacant.InitialVoidPeriod = 6;
  Totals();
  form_.ShowPropertyUnitAnalysis(property_, command_);
  MemoryDataset& total = form_.Total();
  total.First();
  EXPECT_TRUE(IsEmptyValue(total.Field("AverageUnexpiredLease")));
  EXPECT_TRUE(IsEmptyValue(total.Field("AverageUnexpiredBreak")));
  EXPECT_EQ(command_.runs, 1);
}

// A unit without area has no rates; the break's own term stands in the break average, and the
// break date shows. A unit without a break shows neither its date nor an unexpired term.
TEST_F(UnitAnalysisFormTest, RatesNeedAnAreaAndTheBreakAverageTakesTheBreak) {
  VUnit& shop = AddUnit(property_, "Shop", 50000, 60000, Day(31, 12, 2016));
  SetArea(shop, 2000);
  SetBreak(shop, Day(31, 12, 2011));
  AddUnit(property_, "Kiosk", 10000, 12000, Day(31, 12, 2011));
  Totals();
  form_.ShowPropertyUnitAnalysis(property_, command_);

  MemoryDataset& units = form_.Units();
  units.First();
  EXPECT_EQ(ValueToText(units.Field("Property")), "High Street");
  EXPECT_DOUBLE_EQ(Number(units, "CurrentRate"), 25);
  EXPECT_DOUBLE_EQ(Number(units, "ERVRate"), 30);
  EXPECT_EQ(ValueToText(units.Field("BreakDate")), "31/12/2011");
  EXPECT_EQ(ValueToText(units.Field("LeaseExpiryDate")), "31/12/2016");
  units.Next();
  EXPECT_DOUBLE_EQ(Number(units, "Area"), 0);
  EXPECT_TRUE(IsEmptyValue(units.Field("CurrentRate")));
  EXPECT_TRUE(IsEmptyValue(units.Field("ERVRate")));
  EXPECT_TRUE(IsEmptyValue(units.Field("BreakDate")));
  EXPECT_TRUE(IsEmptyValue(units.Field("UnexpiredBreak")));

  // Days from 1/1/2007: to the break 1,825, to the kiosk's expiry 1,825 (both 31/12/2011).
  const double toBreak = 1825 / 365.25;
  MemoryDataset& total = form_.Total();
  total.First();
  EXPECT_NEAR(Number(total, "AverageUnexpiredBreak"), toBreak, 1e-9);
  EXPECT_NEAR(Number(total, "AverageUnexpiredLease"),
              (3652 / 365.25 * 60000 + toBreak * 12000) / 72000, 1e-9);
  EXPECT_DOUBLE_EQ(Number(total, "Area"), 2000);
  EXPECT_DOUBLE_EQ(Number(total, "CurrentRent"), 60000);
  EXPECT_DOUBLE_EQ(Number(total, "CurrentRate"), 30);
}

// Held at 75 %, two units of 4,000 sq ft each let at 80,000 with an ERV of 88,000: every row
// reads 20.00 and 22.00 a foot. The total holds the share: rent 160,000 x 75 % = 120,000 and
// ERV 176,000 x 75 % = 132,000, over the area held, 8,000 x 75 % = 6,000 sq ft: 20.00 and 22.00
// again (not 15.00 and 16.50 over the whole 8,000).
TEST_F(UnitAnalysisFormTest, TotalRatesOfAShareReadTheAreaHeld) {
  property_.EquityShare = 75;
  for (const char* tenant : {"Acme", "Bolt"}) {
    SetArea(AddUnit(property_, tenant, 80000, 88000, Day(31, 12, 2016)), 4000);
  }
  Totals();
  form_.ShowPropertyUnitAnalysis(property_, command_);

  MemoryDataset& units = form_.Units();
  for (units.First(); !units.Eof(); units.Next()) {
    EXPECT_DOUBLE_EQ(Number(units, "CurrentRate"), 20);
    EXPECT_DOUBLE_EQ(Number(units, "ERVRate"), 22);
  }
  ExpectTotal(form_.Total(),
              {.rent = 120000, .erv = 132000, .area = 6000, .rate = 20, .ervRate = 22});
}

// A sterling fund on its own rates (half a pound to the dollar) holding High Street whole (1,000
// sq ft let at 30,000, ERV 30,000) and half of Main Street, in dollars (2,000 sq ft let at
// 80,000 dollars, ERV 100,000 dollars). In pounds of the shares held: rent 30,000 + 80,000 x 50 %
// x 0.5 = 50,000 and ERV 30,000 + 100,000 x 50 % x 0.5 = 55,000, over the area held, 1,000 +
// 2,000 x 50 % = 2,000 sq ft: 25.00 and 27.50 a foot (not 16.67 and 18.33 over 3,000).
TEST_F(UnitAnalysisFormTest, PortfolioTotalRatesReadTheAreaHeldInThePortfolioCurrency) {
  Portfolio.ExchangeRates = "(local)";
  Portfolio.LocalExchangeRates.SetRate("USD", "GBP", 0.5);
  SetArea(AddUnit(property_, "Alpha", 30000, 30000, Day(31, 12, 2016)), 1000);
  VProperty& dollars = AddProperty("Main Street", "USD");
  dollars.EquityShare = 50;
  SetArea(AddUnit(dollars, "Bravo", 80000, 100000, Day(31, 12, 2016)), 2000);
  const VCurrency sterling("GBP", Portfolio.GetCurrencyConverter());
  Portfolio.CalcTotals(sterling, kDate, Options);
  form_.ShowPortfolioUnitAnalysis(Portfolio, command_);

  MemoryDataset& total = form_.Total();
  ExpectTotal(total, {.rent = 50000, .erv = 55000, .area = 2000, .rate = 25, .ervRate = 27.5});
  EXPECT_EQ(ValueToText(total.Field("CurrencyCode")), "GBP");
}

// Without a currency of its own the portfolio's total is in the one its properties share, as its
// rows are: 100,000 + 60,000 = "£160,000", not a bare 160,000.
TEST_F(UnitAnalysisFormTest, APortfolioWithoutACodeTotalsInItsPropertiesCurrency) {
  Portfolio.CurrencyCode.clear();
  Portfolio.ExchangeRates = "(local)";
  AddUnit(property_, "Alpha", 100000, 100000, Day(31, 12, 2016));
  AddUnit(AddProperty("Low Road"), "Bravo", 60000, 60000, Day(31, 12, 2016));
  Portfolio.CalcTotals(VCurrency("", Portfolio.GetCurrencyConverter()), kDate, Options);
  form_.ShowPortfolioUnitAnalysis(Portfolio, command_);
  EXPECT_THAT(command_.texts, Contains("\xC2\xA3"
                                       "160,000"));
  EXPECT_THAT(command_.texts, Not(Contains("160,000")));
}

// Each unit row is in its property's currency, the total in the portfolio's; an excluded
// property and an excluded unit give no rows.
TEST_F(UnitAnalysisFormTest, PortfolioRowsKeepTheirPropertysCurrency) {
  AddUnit(property_, "Alpha", 100000, 100000, Day(31, 12, 2016));
  VProperty& dollars = AddProperty("Main Street", "USD");
  AddUnit(dollars, "Bravo", 50000, 50000, Day(31, 12, 2016));
  AddUnit(dollars, "Hidden", 50000, 50000, Day(31, 12, 2016)).Include = false;
  VProperty& excluded = AddProperty("Old Mill");
  AddUnit(excluded, "Charlie", 50000, 50000, Day(31, 12, 2016));
  excluded.Include = false;
  form_.ShowPortfolioUnitAnalysis(Portfolio, command_);

  std::vector<std::pair<std::string, std::string>> rows;
  MemoryDataset& units = form_.Units();
  for (units.First(); !units.Eof(); units.Next()) {
    rows.emplace_back(ValueToText(units.Field("Tenant")), ValueToText(units.Field("CurrencyCode")));
  }
  EXPECT_EQ(rows,
            (std::vector<std::pair<std::string, std::string>>{{"Alpha", "GBP"}, {"Bravo", "USD"}}));
  MemoryDataset& total = form_.Total();
  total.First();
  EXPECT_EQ(ValueToText(total.Field("CurrencyCode")), "GBP");
}

}  // namespace
}  // namespace brantor
