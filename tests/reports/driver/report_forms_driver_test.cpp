/*
 * Runs the report driver's operations over a valued two-unit property and its portfolio, and
 * checks where each report goes and what it shows. Most operations are handed an output command by
 * the caller; those without such a parameter must use the preview command the driver was built
 * with. A table of cases pairs each call with its destination and two texts, and one loop runs
 * them all against the same driver. The valuation is done once in the fixture's constructor,
 * before any report is asked for.
 */
#include "reports/driver/report_forms_driver.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/model/container/model.h"
#include "core/profiles/rate_profile.h"
#include "reports/valuation/valuation_report_fixture.h"

namespace brantor {
namespace {

using testing::Day;

class ReportFormsDriverTest : public ::testing::Test, protected testing::TwoUnitValuation {
 protected:
  ReportFormsDriverTest() {
    // The reports read the results of this valuation, so it has to succeed before a test body
    // starts.
    EXPECT_TRUE(Value());
    model_.Portfolio.ExchangeRates = std::string(VCustomPortfolio::LocalScenarioName());
  }

  // Two separate commands make the destination visible: a report sent to the wrong one changes the
  // wrong counter.
  testing::CapturingCommand output_;
  testing::CapturingCommand preview_;
  VModel model_;
  // Declared last because members are built in order of declaration and the driver is given model_
  // and preview_. SourceTreeReports is passed as a function here, not as the result of calling it.
  TReportFormsDriver driver_{model_, Options, testing::SourceTreeReports, preview_};
};

// Each report reaches its form with the caller's output, or the preview where it takes none.
TEST_F(ReportFormsDriverTest, EachReportRunsItsFormOnItsOutput) {
  Portfolio.Name = "Fund";
  // Differs from the valuation date on purpose of the check: the portfolio's summary valuation is
  // passed no date and must show 31/03/2008, while the detailed one is passed a date and must show
  // 01/01/2007.
  Portfolio.Date = Day(31, 3, 2008);
  const TDateTime date = Property.Date;
  const struct {
    const char* name;
    std::function<bool()> run;  // the operation's result; true for those that give none
    // True for the operations that have no output parameter.
    bool toPreview;
    const char* caption;
    // A text from the report's body. For the composite reports it is the caption of the detailed
    // part, so finding it beside the summary's caption shows that both parts were printed.
    const char* shown;
  } cases[] = {
      {"PropertyDetailedValuation",
       [&] { return driver_.PropertyDetailedValuation(Property, Valuation, output_, date); }, false,
       "Property Valuation", "High Street"},
      {"PropertySummaryValuation",
       [&] { return driver_.PropertySummaryValuation(Property, Valuation, output_, date); }, false,
       "Property Summary Valuation", "01/01/2007"},
      {"PropertyCompositeValuation",
       [&] { return driver_.PropertyCompositeValuation(Property, Valuation, output_, date); },
       false, "Property Summary Valuation", "Property Valuation"},
      {"PortfolioDetailedValuation",
       [&] { return driver_.PortfolioDetailedValuation(Portfolio, Valuation, output_, date); },
       false, "Portfolio Valuation", "01/01/2007"},
      {"PortfolioSummaryValuation",
       [&] { return driver_.PortfolioSummaryValuation(Portfolio, Valuation, output_); }, false,
       "Portfolio Summary Valuation", "31/03/2008"},
      {"PortfolioCompositeValuation",
       [&] { return driver_.PortfolioCompositeValuation(Portfolio, Valuation, output_, date); },
       false, "Portfolio Summary Valuation", "Portfolio Valuation"},
      {"PortfolioExitValuation",
       [&] {
         // This operation gives no result, so the lambda returns true for the shared check in the
         // loop. Day takes day, month, year.
         driver_.PortfolioExitValuation(Portfolio, Valuation, Day(1, 1, 2012));
         return true;
       },
       true, "Portfolio Exit Valuation", "01/01/2012"},
      {"PropertyExitValuation",
       [&] {
         driver_.PropertyExitValuation(Property, Valuation, Day(1, 1, 2012));
         return true;
       },
       true, "Property Exit Summary Valuation", "01/01/2012"},
      {"IncomeDetailedValuation",
       [&] {
         driver_.IncomeDetailedValuation(Valuation.Income, "Initial Yield", output_, date);
         return true;
       },
       false, "Initial Yield Valuation", "Unit 2"},
      {"PropertyAgeProfile", [&] { return driver_.PropertyAgeProfile(Property, output_); }, false,
       "Property Income Age Profile", "High Street"},
      {"PortfolioAgeProfile", [&] { return driver_.PortfolioAgeProfile(Portfolio, output_); },
       false, "Portfolio Income Age Profile", "Fund"},
      {"PropertyUnitAnalysis", [&] { return driver_.PropertyUnitAnalysis(Property, output_); },
       false, "Unit Analysis", "High Street"},
      {"PortfolioUnitAnalysis", [&] { return driver_.PortfolioUnitAnalysis(Portfolio, output_); },
       false, "Unit Analysis", "High Street"},
      {"CategoryAnalysis", [&] { return driver_.CategoryAnalysis(output_); }, false,
       "Category Analysis", "Primary Use"},
      {"SummaryAnalysis", [&] { return driver_.SummaryAnalysis(output_); }, false,
       "Portfolio Summary Analysis", "Gross Value"},
      {"PropertySummaryDCF", [&] { return driver_.PropertySummaryDCF(Property, output_); }, false,
       "Property DCF", "High Street"},
      {"PortfolioSummaryDCF", [&] { return driver_.PortfolioSummaryDCF(Portfolio, output_); },
       false, "Portfolio DCF", "Fund"},
      {"PropertyIncomeAnalysis", [&] { return driver_.PropertyIncomeAnalysis(Property, output_); },
       false, "Property Income Analysis", "Income Indicators"},
      {"PropertyTenantSchedule", [&] { return driver_.PropertyTenantSchedule(Property, output_); },
       false, "Property Tenant Schedule", "High Street"},
      {"PortfolioTenantSchedule",
       [&] { return driver_.PortfolioTenantSchedule(Portfolio, output_); }, false,
       "Portfolio Tenant Schedule", "Fund"},
      {"PropertyRunningYields",
       [&] { return driver_.PropertyRunningYields(Property, Valuation, output_, date); }, false,
       "Property Running Yields", "01/01/2007"},
      {"PortfolioRunningYields",
       [&] { return driver_.PortfolioRunningYields(Portfolio, Valuation, output_, date); }, false,
       "Portfolio Running Yields", "Fund"},
      {"PropertyExitRunningYields",
       [&] {
         // Unlike the exit valuations, the exit running yields take an output, so they must not
         // reach the preview.
         driver_.PropertyExitRunningYields(Property, Valuation, output_, Day(1, 1, 2012));
         return true;
       },
       false, "Property Running Yields", "01/01/2012"},
      {"PortfolioExitRunningYields",
       [&] {
         driver_.PortfolioExitRunningYields(Portfolio, Valuation, output_, Day(1, 1, 2012));
         return true;
       },
       false, "Portfolio Running Yields", "01/01/2012"},
      {"UnitValuation",
       [&] {
         // Takes neither an output nor a date, and values the second unit on its own.
         driver_.UnitValuation(Property, Second);
         return true;
       },
       true, "CAPITAL VALUE", "£833,334"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The commands are shared by all cases and their counters keep rising, so each case is judged
    // by the difference.
    const int outputRuns = output_.runs;
    const int previewRuns = preview_.runs;
    EXPECT_TRUE(c.run());
    // Exactly one run is expected on the right command and none on the other. A composite report
    // also counts as one run, because its parts go out as a single document.
    EXPECT_EQ(output_.runs - outputRuns, c.toPreview ? 0 : 1);
    EXPECT_EQ(preview_.runs - previewRuns, c.toPreview ? 1 : 0);
    const testing::CapturingCommand& ran = c.toPreview ? preview_ : output_;
    EXPECT_TRUE(ran.Shows(c.caption));
    EXPECT_TRUE(ran.Shows(c.shown));
  }
}

// The unit with no rental growth from 1/1/2007 to the exit on 1/1/2012, valued then
// under its exit rules: the report shows the exit date and a capital value.
TEST_F(ReportFormsDriverTest, UnitExitValuationValuesAtTheExitDate) {
  VRateProfile growth;
  // The exit date comes before the start date in the arguments; both are dates, so swapping them
  // would still compile.
  driver_.UnitExitValuation(Property, Unit, growth, Day(1, 1, 2012), Day(1, 1, 2007));
  // The plain count is enough here, as each test gets a new fixture with counters of its own.
  EXPECT_EQ(preview_.runs, 1);
  EXPECT_TRUE(preview_.Shows("01/01/2012"));
  EXPECT_TRUE(preview_.Shows("CAPITAL VALUE"));
}

}  // namespace
}  // namespace brantor
