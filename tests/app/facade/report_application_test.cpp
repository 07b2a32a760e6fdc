/*
 * Drives the report application directly, from the Reports menu and from the Reports view, with
 * recorders in place of its collaborators. A run asks for validation, then for a calculation, then
 * for a report, and these append to one shared log, which therefore shows what was chosen, for
 * which scope and in what order. Flags on the recording parts make the validation or the
 * calculation fail. Some tests also set up a TBrantorSystem with recording services, to count what
 * a run does once it is over.
 */
#include "app/facade/report_application.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QRadioButton>

#include "app/facade/calc_context.h"
#include "app/facade/recording_calc.h"
#include "app/facade/report_context.h"
#include "app/facade/report_run_parts.h"
#include "app/facade/report_view_launcher.h"
#include "app/main_actions.h"
#include "app/scripted_shell.h"
#include "core/model/container/model.h"
#include "core/runtime/progress.h"
#include "reports/output/report_command.h"
#include "support/recording_controller.h"
#include "support/recording_memory_release.h"
#include "ui/progress/progress_factory.h"
#include "ui/system/brantor_system.h"
#include "views/report_view.h"

namespace brantor {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Log = std::vector<std::string>;

// Logs the scope and name of the report asked for and returns true, so in these tests a run is not
// stopped by the report itself. The command passed in is ignored.
class RecordingReport : public TbrReportContext {
 public:
  RecordingReport(std::string scope, Log& log) : scope_(std::move(scope)), log_(log) {}
  bool AgeProfile(ReportCommand&) override { return Note("AgeProfile"); }
  bool UnitAnalysis(ReportCommand&) override { return Note("UnitAnalysis"); }
  bool TenantSchedule(ReportCommand&) override { return Note("TenantSchedule"); }
  bool IncomeAnalysis(ReportCommand&) override { return Note("IncomeAnalysis"); }
  bool CategoryAnalysis(ReportCommand&) override { return Note("CategoryAnalysis"); }
  bool SummaryAnalysis(ReportCommand&) override { return Note("SummaryAnalysis"); }
  bool SummaryDCF(ReportCommand&) override { return Note("SummaryDCF"); }
  bool ShowExcelDCF() override { return Note("ShowExcelDCF"); }
  // The file name becomes part of the log line; nothing is written to disk.
  bool SaveExcelDCF(const std::string& fileName) override {
    return Note("SaveExcelDCF " + fileName);
  }
  bool DetailedValuation(ReportCommand&) override { return Note("DetailedValuation"); }
  bool SummaryValuation(ReportCommand&) override { return Note("SummaryValuation"); }
  bool CompositeValuation(ReportCommand&) override { return Note("CompositeValuation"); }
  bool RunningYields(ReportCommand&) override { return Note("RunningYields"); }

 private:
  bool Note(const std::string& what) {
    log_.push_back(scope_ + " " + what);
    return true;
  }
  std::string scope_;
  // Refers to the log in RecordingParts: a new report object is handed out for each request, and
  // the lines must outlast it.
  Log& log_;
};

using testing::RecordingCalc;

// Gives the application a command to pass on. The recording reports do not use it, so Output has
// nothing to do.
class NoOutput : public ReportCommand {
 public:
  void Output(Report&) override {}
};

// Plays three collaborators at once, the maker of calculations and reports, the validator and the
// progress factory, so that validation, calculation and report lines land in one log in the order
// they happen.
class RecordingParts : public VReportRunParts, public VPortfolioValidator, public VProgressFactory {
 public:
  std::unique_ptr<TbrReportContext> ReportProperty(VProperty&, VProgress&) override {
    return std::make_unique<RecordingReport>("property", log);
  }
  std::unique_ptr<TbrReportContext> ReportPortfolio(VCustomPortfolio&, VProgress&) override {
    return std::make_unique<RecordingReport>("portfolio", log);
  }
  std::unique_ptr<TbrCalcContext> CalcProperty(VProperty&, VProgress&) override {
    // The flag's value is copied into the new object, so a test has to set calculates before the
    // run starts.
    return std::make_unique<RecordingCalc>("property", log, calculates);
  }
  std::unique_ptr<TbrCalcContext> CalcPortfolio(VCustomPortfolio&, VProgress&) override {
    return std::make_unique<RecordingCalc>("portfolio", log, calculates);
  }
  std::unique_ptr<ReportCommand> ShowCommand() override { return std::make_unique<NoOutput>(); }
  bool Validate(VCustomPortfolio&) override {
    log.push_back("Validate");
    return valid;
  }
  // Leaves no line in the log, so the expected logs need not allow for progress windows.
  std::unique_ptr<VProgress> CreateProgress() const override {
    return std::make_unique<VSilentProgress>();
  }

  Log log;
  bool valid = true;
  bool calculates = true;
};

class ReportApplicationTest : public ::testing::Test {
 protected:
  // A property is selected from the start because a run without one stops before it even
  // validates.
  ReportApplicationTest() {
    model_.SetSelectedProperty(&model_.Portfolio.Properties.AddProperty());
  }

  // Clears the log first, so the returned copy holds this run alone. The scope is set before the
  // run, since it decides which calculation and report are made, and null means that no observer
  // is named as the sender.
  Log Run(const char* name, bool portfolioScope) {
    parts_.log.clear();
    application_.SetReportScope(portfolioScope, nullptr);
    application_.RunReport(name);
    return parts_.log;
  }

  VModel model_;
  RecordingParts parts_;
  // Takes the model and the parts by way of its constructor, so both must be declared above it:
  // members are built in order of declaration and destroyed in reverse.
  TbrApplication application_{model_, parts_, parts_, parts_};
};

// Each name, in each scope, calculates what its report needs and reports on the scope it is for.
TEST_F(ReportApplicationTest, NamesChooseTheirCalculationAndReport) {
  // The scope asked for is not always the one used: IncomeAnalysis goes to the property even in
  // portfolio scope, while SummaryAnalysis goes to the portfolio even in property scope and values
  // all properties first. Case does not matter, as summaryvaluation and exceldcf show. An unknown
  // name still validates and calculates a valuation, then reports nothing.
  const struct {
    const char* name;
    bool portfolioScope;
    Log log;
  } cases[] = {
      {"DetailedValuation",
       false,
       {"Validate", "property CalculateValuation", "property DetailedValuation"}},
      {"DetailedValuation",
       true,
       {"Validate", "portfolio CalculateValuation", "portfolio DetailedValuation"}},
      {"summaryvaluation",
       true,
       {"Validate", "portfolio CalculateValuation", "portfolio SummaryValuation"}},
      {"CompositeValuation",
       false,
       {"Validate", "property CalculateValuation", "property CompositeValuation"}},
      {"IncomeAnalysis",
       true,
       {"Validate", "property CalculateValuation", "property IncomeAnalysis"}},
      {"SummaryAnalysis",
       false,
       {"Validate", "portfolio CalculateAllValuations", "portfolio SummaryAnalysis"}},
      {"CategoryAnalysis",
       true,
       {"Validate", "portfolio CalculateAllValuations", "portfolio CategoryAnalysis"}},
      {"UnitAnalysis", false, {"Validate", "property CalculateValuation", "property UnitAnalysis"}},
      {"RunningYields",
       true,
       {"Validate", "portfolio CalculateValuation", "portfolio RunningYields"}},
      {"ageprofile", false, {"Validate", "property CalculateValuation", "property AgeProfile"}},
      {"TenantSchedule",
       true,
       {"Validate", "portfolio CalculateValuation", "portfolio TenantSchedule"}},
      {"SummaryDCF", false, {"Validate", "property CalculateDCF", "property SummaryDCF"}},
      {"SummaryDCF", true, {"Validate", "portfolio CalculateDCF", "portfolio SummaryDCF"}},
      {"ExcelDCF", true, {"Validate", "portfolio CalculateDCF", "portfolio ShowExcelDCF"}},
      {"exceldcf", false, {"Validate", "property CalculateDCF", "property ShowExcelDCF"}},
      {"NoSuchReport", false, {"Validate", "property CalculateValuation"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.name, c.portfolioScope), c.log) << c.name << " " << c.portfolioScope;
  }
}

// The log shows how far each run got. A refused validation leaves its own line only, a failed
// calculation is logged but no report follows, and without a selected property not even the
// validation is asked for.
TEST_F(ReportApplicationTest, NothingRunsWithoutAPropertyAPassedCheckOrACalculation) {
  parts_.valid = false;
  EXPECT_THAT(Run("DetailedValuation", false), ElementsAre("Validate"));
  parts_.valid = true;
  parts_.calculates = false;
  EXPECT_THAT(Run("DetailedValuation", true),
              ElementsAre("Validate", "portfolio CalculateValuation"));
  model_.SetSelectedProperty(nullptr);
  EXPECT_THAT(Run("DetailedValuation", false), IsEmpty());
}

// The memory a report's calculation and preview freed goes back to the system after the run, once
// for each run that got past the checks.
TEST_F(ReportApplicationTest, ARunHandsBackTheMemoryItFreed) {
  // Declared before the system, which is given a pointer to it, so that it is also destroyed after
  // the system.
  testing::RecordingMemoryRelease memory;
  const TBrantorSystem system(std::make_unique<testing::RecordingController>(model_),
                              TSystemServices{.MemoryRelease = &memory});
  Run("SummaryDCF", true);
  EXPECT_EQ(memory.released, 1);
  // A failed calculation still counts as a run, so the count goes from 1 to 2; the failed
  // validation after it leaves the count at 2.
  parts_.calculates = false;
  Run("SummaryDCF", false);
  EXPECT_EQ(memory.released, 2);
  parts_.valid = false;
  Run("SummaryDCF", false);
  EXPECT_EQ(memory.released, 2);
}

class CountingObserver : public TbrObserver {
 public:
  void Changed() override { ++changes; }
  int changes = 0;
};

TEST_F(ReportApplicationTest, ScopeChangesTellEveryObserverButTheSender) {
  CountingObserver view;
  CountingObserver other;
  application_.AddObserver(view);
  application_.AddObserver(other);
  // Naming view as the sender leaves it at 0 while other goes to 1. The later call names no
  // sender, so both are told and end at 1 and 2.
  application_.SetReportScope(true, &view);
  EXPECT_TRUE(application_.ReportScope());
  EXPECT_EQ(view.changes, 0);
  EXPECT_EQ(other.changes, 1);
  application_.SetReportScope(false, nullptr);
  EXPECT_FALSE(application_.ReportScope());
  EXPECT_EQ(view.changes, 1);
  EXPECT_EQ(other.changes, 2);
}

// The Reports menu runs the valuation reports by name; its Portfolio toggle follows the scope.
TEST_F(ReportApplicationTest, ReportsMenuRunsReportsAndSwitchesScope) {
  QMainWindow window;
  // The runner calls each command at once, so a report is over by the time trigger returns and the
  // log can be read on the next line.
  TMainActions actions(window, [](const std::function<void()>& command) { command(); });
  // The action stays disabled until BindReportActions connects it.
  EXPECT_FALSE(actions.Action(TActionId::ReportCompositeValuation).isEnabled());
  BindReportActions(actions, application_);
  QAction& scope = actions.Action(TActionId::ReportPortfolio);
  scope.trigger();
  EXPECT_TRUE(application_.ReportScope());
  EXPECT_TRUE(scope.isChecked());
  parts_.log.clear();
  actions.Action(TActionId::ReportCompositeValuation).trigger();
  EXPECT_THAT(parts_.log, ElementsAre("Validate", "portfolio CalculateValuation",
                                      "portfolio CompositeValuation"));
  scope.trigger();
  EXPECT_FALSE(application_.ReportScope());
  EXPECT_FALSE(scope.isChecked());
  // The scope is back on the property here, yet CategoryAnalysis and SummaryAnalysis still report
  // on the portfolio.
  const std::pair<TActionId, const char*> entries[] = {
      {TActionId::ReportRunningYields, "property RunningYields"},
      {TActionId::ReportAgeProfile, "property AgeProfile"},
      {TActionId::ReportTenantSchedule, "property TenantSchedule"},
      {TActionId::ReportIncomeAnalysis, "property IncomeAnalysis"},
      {TActionId::ReportSummaryDCF, "property SummaryDCF"},
      {TActionId::ReportCategoryAnalysis, "portfolio CategoryAnalysis"},
      {TActionId::ReportSummaryAnalysis, "portfolio SummaryAnalysis"},
      {TActionId::ReportUnitAnalysis, "property UnitAnalysis"},
      {TActionId::ReportExcelDCF, "property ShowExcelDCF"},
  };
  for (const auto& [id, report] : entries) {
    parts_.log.clear();
    QAction& action = actions.Action(id);
    EXPECT_TRUE(action.isEnabled()) << report;
    action.trigger();
    // Only the last line is compared, because the validation and calculation before it are covered
    // by the table of names above.
    EXPECT_EQ(parts_.log.back(), report);
  }
}

// A report values what it reports on: once it is over, from the menu or from the Reports view,
// whether it showed or failed, the Portfolio view reads its figures again, once.
TEST_F(ReportApplicationTest, AReportRunLeavesThePortfolioViewShowingTheFiguresItValued) {
  const TBrantorSystem system(std::make_unique<testing::RecordingController>(model_));
  // Bound by reference so that each later read gives the controller's current count. The system
  // owns the controller, so the reference is good only while the system lives.
  const int& refreshes =
      static_cast<testing::RecordingController&>(system.Controller()).portfolioRefreshes;
  QMainWindow window;
  TMainActions actions(window, [](const std::function<void()>& command) { command(); });
  BindReportActions(actions, application_);
  actions.Action(TActionId::ReportSummaryAnalysis).trigger();
  EXPECT_EQ(refreshes, 1);
  testing::ScriptedShell shell;
  TReportViewLauncher launcher(application_, shell);
  // The second run starts from the launcher and fails in its calculation, yet the count rises by
  // exactly one, from 1 to 2.
  parts_.calculates = false;
  launcher.RunReport("DetailedValuation");
  EXPECT_EQ(refreshes, 2);
}

// The Reports view's links run through the facade the menus use; a scope chosen on the view
// reaches the menus, and one chosen from a menu shows on the view's switch.
TEST_F(ReportApplicationTest, TheReportsViewRunsReportsAndSharesTheScope) {
  testing::ScriptedShell shell;
  TReportViewLauncher launcher(application_, shell);
  TReportViewForm view(nullptr, launcher);
  // The view needs the launcher in its constructor, so the launcher can only be told of the view
  // afterwards.
  launcher.SetView(&view);
  view.RefreshView();
  auto* property = view.findChild<QRadioButton*>("btnProperty");
  auto* portfolio = view.findChild<QRadioButton*>("btnPortfolio");
  ASSERT_TRUE(property != nullptr && portfolio != nullptr);
  EXPECT_TRUE(property->isChecked());
  portfolio->click();
  EXPECT_TRUE(application_.ReportScope());
  parts_.log.clear();
  view.RunReport("SummaryValuation");
  EXPECT_THAT(parts_.log, ElementsAre("Validate", "portfolio CalculateValuation",
                                      "portfolio SummaryValuation"));
  // With no sender named, the view is among those told, and its switch goes back to the property.
  application_.SetReportScope(false, nullptr);
  EXPECT_TRUE(property->isChecked());
  EXPECT_TRUE(shell.errors.empty());
}

}  // namespace
}  // namespace brantor
