/*
 * Checks the tenant schedules and the income analysis by printing a small model and reading back
 * the result. A test completes the model, runs the valuation or totals where its figures depend on
 * them, and then has the form print to a command that captures the texts. Some tests go on to read
 * the form's own datasets and variables, which reveal what the page cannot, such as an empty value
 * as against a zero. The last test sends the schedule to the real preview window instead.
 */
#include "reports/analysis/income_analysis_form.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>

#include "dialogs/modal_script.h"
#include "engine/analysis/income_analysis.h"
#include "engine/valuation/property_valuation_builder.h"
#include "engine/valuation/valuation.h"
#include "reports/analysis/analysis_fixture.h"
#include "reports/preview/report_preview_window.h"
#include "reports/preview/report_show_command.h"
#include "reports/scripted_prompts.h"
#include "reports/valuation/valuation_report_fixture.h"
#include "support/expect_error.h"
#include "support/window_picture.h"

namespace brantor {
namespace {

using ::testing::Contains;
using testing::Day;
using ::testing::Not;

// Two lettings with rents of 160,000 and rental values of 170,000 together. Only Acme has an area,
// and its rental value is above its rent while Bolt's is below, so a mix-up of the two amounts
// changes the expected figures.
class IncomeAnalysisFormTest : public ::testing::Test, protected testing::AnalysisModel {
 protected:
  IncomeAnalysisFormTest() : property_(AddProperty("High Street")) {
    SetArea(AddUnit(property_, "Acme", 100000, 120000, Day(31, 12, 2014)), 5000);
    AddUnit(property_, "Bolt", 60000, 50000, Day(31, 12, 2019));
  }

  // Stores the result in the property's own valuation, so call it after the units are added. A
  // failed ASSERT leaves only this helper: the test is marked as failed but runs on.
  void Value(VProperty& property) {
    ASSERT_TRUE(VPropertyValuationBuilder(property).Calculate(GetValuation(property), Options,
                                                              property.Date));
  }

  // Gives the variable's text at the moment of the call, which for some names depends on the unit
  // the dataset stands on. An unknown name fails the test without stopping it.
  std::string Variable(const char* name) {
    ReportValue value;
    EXPECT_TRUE(form_.GetReport().FindVariable(name, value));
    return ValueToText(value);
  }

  // Refers into Portfolio, which exists by then because base classes are constructed before
  // members.
  VProperty& property_;
  testing::CapturingCommand command_;
  TIncomeAnalysisForm form_{testing::SourceTreeReports()};
};

TEST_F(IncomeAnalysisFormTest, PortfolioScheduleShowsPropertyFootersOnlyForSeveralProperties) {
  Value(property_);
  form_.ShowPortfolioTenantSchedule(Portfolio, command_);
  EXPECT_THAT(command_.texts, Contains("Portfolio Tenant Schedule"));
  EXPECT_THAT(command_.texts, Contains("Fund Portfolio"));
  EXPECT_THAT(command_.texts, Contains("Acme"));
  // With one property the footer would only repeat the report's total. This has to be checked
  // before Low Road is added, as two properties bring the footer in.
  EXPECT_THAT(command_.texts, Not(Contains("Property total")));

  VProperty& second = AddProperty("Low Road");
  AddUnit(second, "Crane", 30000, 30000, Day(31, 12, 2016));
  Value(second);
  TIncomeAnalysisForm form(testing::SourceTreeReports());
  form.ShowPortfolioTenantSchedule(Portfolio, command_);
  EXPECT_THAT(command_.texts, Contains("Property total"));
  EXPECT_THAT(command_.texts, Contains("Crane"));
}

TEST_F(IncomeAnalysisFormTest, PropertyScheduleHidesTheFooterAndTotalsTheProperty) {
  Value(property_);
  form_.ShowPropertyTenantSchedule(property_, command_);
  EXPECT_THAT(command_.texts, Contains("Property Tenant Schedule"));
  EXPECT_THAT(command_.texts, Not(Contains("Property total")));
  // 160,000 over 5,000 sq ft of the first unit only; the second has no area and no rates.
  EXPECT_THAT(command_.texts, Contains("\xC2\xA3"
                                       "160,000"));
  // The total's rate divides the whole rent, Bolt's 60,000 included, by Acme's area: 160,000 /
  // 5,000.
  EXPECT_THAT(command_.texts, Contains("32.00"));
  // Acme's own rate: 100,000 / 5,000.
  EXPECT_THAT(command_.texts, Contains("20.00"));
}

TEST_F(IncomeAnalysisFormTest, UnitsAreReadForwardsOnly) {
  form_.ShowPropertyTenantSchedule(property_, command_);
  testing::ExpectError([this] { form_.Units().Prior(); }, "Prior not supported");
}

// Each unit's amounts are in its property's currency, the totals in the portfolio's.
TEST_F(IncomeAnalysisFormTest, CurrencyFollowsTheUnitWhileTheTotalsKeepThePortfolios) {
  VProperty& dollars = AddProperty("Main Street", "USD");
  dollars.Dimensions = TAreaUnit::Metres;
  AddUnit(dollars, "Delta", 40000, 40000, Day(31, 12, 2016));
  form_.ShowPortfolioTenantSchedule(Portfolio, command_);

  TUnitDataset& units = form_.Units();
  std::vector<std::string> seen;
  // The variables are read inside the loop because CurrencyCode and AreaType follow the current
  // unit: they change to USD and sq. m on reaching Delta, while TotalCurrencyCode stays GBP.
  for (units.First(); !units.Eof(); units.Next()) {
    const std::string tenant = ValueToText(units.Field("Tenant"));
    seen.push_back(tenant + " " + Variable("CurrencyCode") + " " + Variable("AreaType") + " " +
                   Variable("TotalCurrencyCode"));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Acme GBP sq. ft GBP", "Bolt GBP sq. ft GBP",
                                            "Delta USD sq. m GBP"}));
}

// The header names the currency of the totals: the portfolio's own, else the one its properties
// share; properties of several added up unconverted are said to be so.
TEST_F(IncomeAnalysisFormTest, TheTotalsCaptionNamesTheirCurrencyOrSaysItIsMixed) {
  const struct {
    const char* own;
    const char* second;
    const char* caption;
  } cases[] = {{"GBP", "EUR", "Totals in GBP"},
               {"", "GBP", "Totals in GBP"},
               {"", "EUR", "Totals in mixed currencies, not converted"}};
  for (const auto& c : cases) {
    // A new model for each case keeps the properties of one from deciding the caption of the next;
    // the fixture's own portfolio is not printed here.
    testing::AnalysisModel model;
    model.Portfolio.CurrencyCode = c.own;
    model.Portfolio.ExchangeRates = std::string(VCustomPortfolio::LocalScenarioName());
    model.Portfolio.LocalExchangeRates.SetRate("EUR", "GBP", 0.9);
    AddUnit(model.AddProperty("High Street"), "Acme", 100000, 120000, Day(31, 12, 2014));
    AddUnit(model.AddProperty("Rue Haute", c.second), "Bolt", 60000, 50000, Day(31, 12, 2019));
    TIncomeAnalysisForm form(testing::SourceTreeReports());
    form.ShowPortfolioTenantSchedule(model.Portfolio, command_);
    EXPECT_THAT(command_.texts, Contains(c.caption)) << c.own << " " << c.second;
  }
}

// Bolt may break on 31/12/2011, 1,825 days after the valuation: 5.00 years. Acme has no break:
// nothing stands under Unexpired Break, as under Break, while the average counts its lease of
// 2,921 days in its place: (2,921 x 120,000 + 1,825 x 50,000) / 170,000 / 365.25 = 7.11.
TEST_F(IncomeAnalysisFormTest, AUnitWithoutABreakPrintsNoUnexpiredBreak) {
  SetBreak(*property_.Units.GetItem(1), Day(31, 12, 2011));
  // Run after the break is set, so that the totals take it into account.
  property_.CalcTotals(property_.Date, Options);
  form_.ShowPropertyTenantSchedule(property_, command_);

  TUnitDataset& units = form_.Units();
  units.First();
  EXPECT_EQ(ValueToText(units.Field("BreakDate")), "");
  // Empty rather than 0, which would print as a break due at once.
  EXPECT_TRUE(IsEmptyValue(units.Field("UnexpiredBreak")));
  units.Next();
  // The exact figure is 4.9966, which the page rounds to 5.00.
  EXPECT_NEAR(ValueToNumber(units.Field("UnexpiredBreak")), 1825 / 365.25, 1e-9);
  EXPECT_THAT(command_.texts, Contains("5.00"));
  // Contains compares whole texts, so a rate such as 20.00 does not count as a match.
  EXPECT_THAT(command_.texts, Not(Contains("0.00")));
  // The weights are the rental values: weighted by the rents of 100,000 and 60,000 the average
  // would be 6.87.
  EXPECT_THAT(command_.texts, Contains("7.11"));
}

// The three templates follow one another in one document; the summary answers "NetCV" but not
// the declared "NCV".
TEST_F(IncomeAnalysisFormTest, AnalysisPrintsHeaderScheduleAndTablesInOneDocument) {
  // The order matters: the property is valued first, the analysis is calculated from it, and the
  // form prints the finished analysis.
  Value(property_);
  VIncomeAnalysis analysis(property_, Options);
  analysis.Calculate();
  form_.ShowIncomeAnalysis(property_, analysis, command_);
  // A single run shows that the templates were joined before the command received them, not sent
  // one by one.
  EXPECT_EQ(command_.runs, 1);
  // Acme's lease ends 8 years after the valuation date, which puts it in the band of 5 to 10
  // years.
  for (const char* text :
       {"Property Income Analysis", "Acme", "Bolt", "Income Indicators",
        "Lease Expiry Profile With Breaks", "Summary by Capitalisation Profile", "5 to 10 years"}) {
    EXPECT_THAT(command_.texts, Contains(text)) << text;
  }
  EXPECT_THAT(command_.texts, Not(Contains("Property total")));
  ReportDataset& summary = *form_.GetReport().FindDataset("SummaryData");
  summary.First();
  ASSERT_FALSE(summary.Eof());
  EXPECT_FALSE(IsEmptyValue(summary.Field("NetCV")));
  EXPECT_TRUE(IsEmptyValue(summary.Field("NCV")));
  ReportDataset& total = *form_.GetReport().FindDataset("UnitTotalData");
  total.First();
  EXPECT_DOUBLE_EQ(ValueToNumber(total.Field("CurrentRent")), 160000);
  // The totals are a single row, so one step reaches the end.
  total.Next();
  EXPECT_TRUE(total.Eof());
}

// The schedule as the user sees it in the preview; the picture stays beside the test program.
TEST_F(IncomeAnalysisFormTest, TenantSchedulePreviewPicture) {
  Value(property_);
  testing::ScriptedPrompts prompts;
  bool saved = false;
  // The script has to exist before the report is shown, because showing it blocks in the preview
  // until the dialog closes. It therefore works from inside that call, and saved stays false if it
  // never runs.
  testing::ModalScript script({[&](QDialog& preview) {
    preview.resize(1300, 900);
    // The schedule follows the header's page.
    if (auto* window = dynamic_cast<ReportPreviewWindow*>(&preview)) window->ShowPage(1);
    // Lets the pending resize and page change take effect before the picture is taken.
    QCoreApplication::processEvents();
    saved = testing::SaveWindowPicture(preview, "tenant_schedule_preview.png");
    // Closing the preview lets the blocked show call below return.
    preview.findChild<QAction*>("FileClose")->trigger();
  }});
  ReportShowCommand show(prompts, prompts);
  form_.ShowPropertyTenantSchedule(property_, show);
  EXPECT_TRUE(saved);
  EXPECT_EQ(script.unscripted, 0);
}

}  // namespace
}  // namespace brantor
