#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/model/container/model.h"
#include "core/runtime/number_format.h"
#include "engine/valuation/valuation.h"
#include "reports/analysis/analysis_fixture.h"
#include "reports/analysis/category_analysis_form.h"
#include "reports/analysis/summary_analysis_form.h"
#include "reports/valuation/valuation_report_fixture.h"

namespace brantor {
namespace {

using ::testing::Contains;
using testing::Day;
using ::testing::ElementsAre;
using ::testing::Not;
using testing::PageTexts;

using Row = std::tuple<std::string, double, std::string>;

std::vector<Row> Rows(MemoryDataset& table) {
  std::vector<Row> rows;
  for (table.First(); !table.Eof(); table.Next()) {
    const ReportValue percent = table.Field("Percent");
    rows.emplace_back(ValueToText(table.Field("Name")), ValueToNumber(table.Field("Value")),
                      IsEmptyValue(percent) ? "" : FormatFloat("0.000", ValueToNumber(percent)));
  }
  return rows;
}

// A model in pounds whose dollars are worth half a pound.
class PortfolioAnalysisTest : public ::testing::Test {
 protected:
  PortfolioAnalysisTest() {
    testing::KnowPounds();
    model_.Portfolio.Name = "Master";
    model_.Portfolio.CurrencyCode = "GBP";
    model_.Portfolio.Date = Day(1, 1, 2007);
    model_.Portfolio.ExchangeRates = std::string(VCustomPortfolio::LocalScenarioName());
    model_.Portfolio.LocalExchangeRates.SetRate("USD", "GBP", 0.5);
  }

  VProperty& Valued(const std::string& name, const std::string& currency, double gross,
                    const std::string& region = "") {
    VProperty& property = model_.Portfolio.Properties.AddProperty();
    property.Name = name;
    property.CurrencyCode = currency;
    property.Date = model_.Portfolio.Date;
    GetValuation(property).Gross = gross;
    if (!region.empty()) property.Categories.SetValue("Region", region);
    return property;
  }

  VModel model_;
  testing::CapturingCommand command_;
};

// North holds a pound and a dollar property (1,000,000 + 500,000 dollars at 0.5), South one; the
// excluded property and the one without a region count nowhere: 62.5 % and 37.5 % of 2,000,000.
TEST_F(PortfolioAnalysisTest, CategoryShareIsOfTheConvertedGrossValue) {
  Valued("P1", "GBP", 1000000, "North");
  Valued("P2", "USD", 500000, "north");
  Valued("P3", "GBP", 750000, "South");
  Valued("P4", "GBP", 900000, "South").Include = false;
  Valued("P5", "GBP", 400000);
  TCategoryAnalysisForm form(testing::SourceTreeReports());
  EXPECT_EQ(Rows(form.Fill(model_, "Region")),
            (std::vector<Row>{{"North", 1250000, "62.500"}, {"South", 750000, "37.500"}}));

  form.ShowCategoryAnalysis(model_, command_);
  ASSERT_GE(command_.pages, 3);
  const std::vector<std::string> first = PageTexts(form.GetReport().Prepared(), 0);
  for (const char* text : {"Category Analysis", "Master", "Region", "North", "62.50%",
                           "\xC2\xA3"
                           "1,250,000",
                           "South", "37.50%"}) {
    EXPECT_THAT(first, Contains(text));
  }
  EXPECT_THAT(PageTexts(form.GetReport().Prepared(), 1), Contains("Sector"));
  EXPECT_THAT(PageTexts(form.GetReport().Prepared(), 2), Contains("Primary Use"));
  // No property has a sector or a primary use: their pages say so, with no empty table.
  EXPECT_THAT(first, Contains("Gross Value"));
  const std::pair<int, const char*> empty[] = {{1, "No property has a value for Sector."},
                                               {2, "No property has a value for Primary Use."}};
  for (const auto& [page, text] : empty) {
    const std::vector<std::string> texts = PageTexts(form.GetReport().Prepared(), page);
    EXPECT_THAT(texts, Contains(text));
    EXPECT_THAT(texts, Not(Contains("Gross Value"))) << page;
  }
}

// Without a currency of its own, holding a property in dollars and one in euros, the portfolio
// adds their amounts up unconverted, and every page of its analyses says so above them.
TEST_F(PortfolioAnalysisTest, AnalysesOfSeveralCurrenciesSayTheirTotalsAreMixed) {
  model_.Portfolio.CurrencyCode.clear();
  testing::AnalysisModel::AddUnit(Valued("A", "USD", 1000000, "North"), "Acme", 10000, 10000,
                                  Day(31, 12, 2016));
  testing::AnalysisModel::AddUnit(Valued("B", "EUR", 500000, "South"), "Bolt", 5000, 5000,
                                  Day(31, 12, 2016));
  TSummaryAnalysisForm summary(testing::SourceTreeReports());
  TCategoryAnalysisForm categories(testing::SourceTreeReports());
  const struct {
    const char* name;
    std::function<Report&()> show;
  } cases[] = {{"Summary Analysis",
                [&]() -> Report& {
                  summary.ShowSummaryAnalysis(model_, command_);
                  return summary.GetReport();
                }},
               {"Category Analysis", [&]() -> Report& {
                  categories.ShowCategoryAnalysis(model_, command_);
                  return categories.GetReport();
                }}};
  for (const auto& c : cases) {
    const Report& report = c.show();
    ASSERT_GT(command_.pages, 0) << c.name;
    for (int page = 0; page < command_.pages; ++page) {
      EXPECT_THAT(PageTexts(report.Prepared(), page),
                  Contains("Totals in mixed currencies, not converted"))
          << c.name << " page " << page;
    }
  }
}

// Rents of 100,000 and 60,000 held at 50 %, and 200,000 dollars at 0.5: 50,000, 30,000 and
// 100,000 pounds of the portfolio's 180,000.
TEST_F(PortfolioAnalysisTest, TenantsAreLettingsAtTheShareHeldInThePortfolioCurrency) {
  VProperty& halfOwned = Valued("A", "GBP", 2000000);
  halfOwned.EquityShare = 50;
  testing::AnalysisModel::AddUnit(halfOwned, "Acme", 100000, 100000, Day(31, 12, 2016));
  testing::AnalysisModel::AddUnit(halfOwned, "Bolt", 60000, 60000, Day(31, 12, 2016));
  VProperty& dollars = Valued("B", "USD", 3000000);
  testing::AnalysisModel::AddUnit(dollars, "Corp", 200000, 200000, Day(31, 12, 2016));
  VCurrency pounds("GBP", model_.Portfolio.GetCurrencyConverter());
  model_.Portfolio.CalcTotals(pounds, model_.Portfolio.Date, model_.Options);
  ASSERT_NEAR(model_.Portfolio.Totals.CurrentRent.ToDouble(), 180000, 0.005);

  TSummaryAnalysisForm form(testing::SourceTreeReports());
  form.ShowSummaryAnalysis(model_, command_);
  EXPECT_EQ(Rows(form.Tenants()),
            (std::vector<Row>{
                {"Corp", 100000, "55.556"}, {"Acme", 50000, "27.778"}, {"Bolt", 30000, "16.667"}}));
  // 3,000,000 dollars are 1,500,000 pounds, less than A's 2,000,000.
  EXPECT_EQ(Rows(form.Properties()),
            (std::vector<Row>{{"A", 2000000, "57.143"}, {"B", 1500000, "42.857"}}));
  EXPECT_THAT(command_.texts, Contains("55.556%"));
}

// A portfolio of no currency of its own, as File > New makes it, adds up its pound properties'
// amounts unconverted: they are in pounds.
TEST_F(PortfolioAnalysisTest, WithoutACurrencyOfItsOwnAPortfolioShowsItsPropertiesOne) {
  model_.Portfolio.CurrencyCode.clear();
  TSummaryAnalysisForm form(testing::SourceTreeReports());
  const auto shown = [&](const std::string& text) {
    return std::count(command_.texts.begin(), command_.texts.end(), text);
  };
  // Its three values and four rents.
  form.ShowSummaryAnalysis(model_, command_);
  EXPECT_EQ(shown("\xC2\xA3"
                  "0"),
            7);
  // Its gross value and its one property's.
  Valued("P1", "GBP", 1000000);
  GetValuation(model_.Portfolio).Gross = 1000000;
  form.ShowSummaryAnalysis(model_, command_);
  EXPECT_EQ(shown("\xC2\xA3"
                  "1,000,000"),
            2);
}

// So does its Category Analysis: the values of its pound properties by region are in pounds.
TEST_F(PortfolioAnalysisTest,
       WithoutACurrencyOfItsOwnAPortfolioRanksItsCategoriesInItsPropertiesOne) {
  model_.Portfolio.CurrencyCode.clear();
  Valued("P1", "GBP", 1000000, "North");
  Valued("P2", "GBP", 250000, "South");
  TCategoryAnalysisForm form(testing::SourceTreeReports());
  form.ShowCategoryAnalysis(model_, command_);
  const std::vector<std::string> first = PageTexts(form.GetReport().Prepared(), 0);
  for (const char* text : {"\xC2\xA3"
                           "1,000,000",
                           "\xC2\xA3"
                           "250,000"})
    EXPECT_THAT(first, Contains(text));
}

TEST_F(PortfolioAnalysisTest, TheTenMostValuablePropertiesAreListedLargestFirst) {
  for (int i = 1; i <= 12; ++i) Valued("P" + std::to_string(i), "GBP", i * 100000);
  TSummaryAnalysisForm form(testing::SourceTreeReports());
  form.ShowSummaryAnalysis(model_, command_);
  const std::vector<Row> rows = Rows(form.Properties());
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(std::get<0>(rows.front()), "P12");
  EXPECT_EQ(std::get<0>(rows.back()), "P3");
  // Shares of the whole portfolio's 7,800,000, the cut ones included.
  EXPECT_EQ(std::get<2>(rows.front()), "15.385");
  EXPECT_TRUE(form.Tenants().RowCount() == 0);
}

// File > New: one property of no units, valued at nothing. Every figure of the summary prints,
// each 0: three values and four rents in pounds, four yields and, of no rental value, none vacant.
TEST_F(PortfolioAnalysisTest, ANewModelsSummaryPrintsEveryFigure) {
  model_.Clear();
  model_.Portfolio.Properties.AddProperty();
  TSummaryAnalysisForm form(testing::SourceTreeReports());
  form.ShowSummaryAnalysis(model_, command_);
  MemoryDataset& summary = form.Summary();
  summary.First();
  for (const char* field : {"Gross", "Net", "NetNet", "InitialYield", "RevYield", "EqYield",
                            "TrueEqYield", "CurrentRent", "PassingRent", "ERV", "ContractedRentRev",
                            "Area", "UnitCount", "VacantUnitCount", "VacancyERV"})
    EXPECT_FALSE(IsEmptyValue(summary.Field(field))) << field;
  const auto shown = [&](const std::string& text) {
    return std::count(command_.texts.begin(), command_.texts.end(), text);
  };
  EXPECT_EQ(shown("0.000%"), 5);
  EXPECT_EQ(shown("\xC2\xA3"
                  "0"),
            8);
  EXPECT_EQ(shown("0 (0)"), 1);
}

}  // namespace
}  // namespace brantor
