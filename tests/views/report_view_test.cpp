// The Reports view: links that run reports in the scope the program shares, one at a time.
#include "views/report_view.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>
#include <functional>
#include <string>
#include <vector>

#include "core/runtime/error.h"
#include "support/window_picture.h"
#include "views/report_launcher.h"

namespace brantor {
namespace {

// Records each report run and each scope set through it. A test can also write the portfolio field
// directly, which changes the scope without leaving an entry in scopes.
class RecordingLauncher : public VReportLauncher {
 public:
  // The name is recorded before the hook is called, so a run that fails in the hook is still
  // listed. The hook runs while the view is still waiting for this call to return.
  void RunReport(const std::string& name) override {
    runs.push_back(name);
    if (whileRunning) whileRunning();
  }
  bool PortfolioScope() const override { return portfolio; }
  void SetPortfolioScope(bool value) override {
    portfolio = value;
    scopes.push_back(value);
  }

  std::vector<std::string> runs;
  std::vector<bool> scopes;
  bool portfolio = false;
  std::function<void()> whileRunning;
};

class ReportView : public ::testing::Test {
 protected:
  ReportView() { view.resize(700, 520); }

  // The signal would go out even for a target the label lacks, so the link is looked for in its
  // text first. A failed ASSERT leaves only this helper, not the calling test.
  void ClickLink(const char* panel, const QString& target) {
    auto* label = view.findChild<QLabel*>(panel);
    ASSERT_NE(label, nullptr) << panel;
    ASSERT_TRUE(label->text().contains("href=\"" + target + "\"")) << target.toStdString();
    emit label->linkActivated(target);
  }
  QRadioButton& Scope(const char* name) { return *view.findChild<QRadioButton*>(name); }

  RecordingLauncher launcher;
  TReportViewForm view{nullptr, launcher};
};

TEST_F(ReportView, EveryLinkRunsItsReport) {
  const std::pair<const char*, const char*> links[] = {
      {"pnlValuationLinks", "DetailedValuation"},  {"pnlValuationLinks", "SummaryValuation"},
      {"pnlValuationLinks", "CompositeValuation"}, {"pnlValuationLinks", "RunningYields"},
      {"pnlValuationLinks", "SummaryDCF"},         {"pnlValuationLinks", "ExcelDCF"},
      {"pnlAnalysisLinks", "AgeProfile"},          {"pnlAnalysisLinks", "TenantSchedule"},
      {"pnlAnalysisLinks", "IncomeAnalysis"},      {"pnlAnalysisLinks", "SummaryAnalysis"},
      {"pnlAnalysisLinks", "CategoryAnalysis"}};
  std::vector<std::string> expected;
  for (const auto& [panel, report] : links) {
    ClickLink(panel, report);
    expected.push_back(report);
  }
  // A link that ran nothing, ran twice or ran another report would make the lists differ.
  EXPECT_EQ(launcher.runs, expected);
  view.show();
  testing::SaveWindowPicture(view, "report_view.png");
}

// The progress window of a report lets a second click through; it must start nothing.
TEST_F(ReportView, ASecondClickWhileAReportRunsStartsNothing) {
  launcher.whileRunning = [this] {
    launcher.whileRunning = nullptr;
    ClickLink("pnlAnalysisLinks", "AgeProfile");
  };
  ClickLink("pnlValuationLinks", "DetailedValuation");
  ClickLink("pnlAnalysisLinks", "TenantSchedule");
  // "AgeProfile", clicked during the first run, is missing; "TenantSchedule", clicked after that
  // run returned, is there.
  EXPECT_EQ(launcher.runs, (std::vector<std::string>{"DetailedValuation", "TenantSchedule"}));
}

TEST_F(ReportView, AReportThatFailsLetsTheNextOneRun) {
  launcher.whileRunning = [] { RaiseError("No valuation."); };
  // Called directly, so the exception reaches the test without passing through Qt's signal
  // emission.
  EXPECT_THROW(view.RunReport("SummaryValuation"), EVError);
  launcher.whileRunning = nullptr;
  view.RunReport("RunningYields");
  // The second entry shows that an exception does not leave the view busy.
  EXPECT_EQ(launcher.runs, (std::vector<std::string>{"SummaryValuation", "RunningYields"}));
}

TEST_F(ReportView, TheScopeButtonsSetAndFollowTheSharedScope) {
  EXPECT_TRUE(Scope("btnProperty").isChecked());
  Scope("btnPortfolio").click();
  Scope("btnProperty").click();
  EXPECT_EQ(launcher.scopes, (std::vector<bool>{true, false}));
  // Chosen elsewhere, in the main menu's reports of another view.
  launcher.portfolio = true;
  view.RefreshView();
  EXPECT_TRUE(Scope("btnPortfolio").isChecked());
  // Still the two entries from the clicks: taking up the scope on a refresh must not set it again.
  EXPECT_EQ(launcher.scopes.size(), 2u);
}

}  // namespace
}  // namespace brantor
