// The "Preparing Report" window: every report the program prepares shows it with its page count,
// and its Cancel ends the preparation with nothing shown, printed or written.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/model/container/model.h"
#include "core/model/settings/model_options.h"
#include "core/runtime/progress.h"
#include "core/runtime/random_source.h"
#include "engine/dcf/builders/portfolio_dcf_builder.h"
#include "engine/dcf/dcf.h"
#include "files/generator/mock_data.h"
#include "list_report.h"
#include "reports/dcf/dcf_report_form.h"
#include "reports/preview/report_progress_dialog.h"
#include "reports/valuation/report_sources.h"
#include "reports/valuation/valuation_report_fixture.h"
#include "support/window_picture.h"

namespace brantor {
namespace {

// What a preparation told its progress, in order: 0 for the start, the page numbers, -1 for the
// stop; cancelled once page cancelAt has begun.
struct RecordedProgress {
  ReportProgressEvents Events() {
    return {[this] { calls.push_back(0); }, [this](int page) { calls.push_back(page); },
            [this] { calls.push_back(-1); },
            [this] { return cancelAt > 0 && calls.back() >= cancelAt; }};
  }
  std::vector<int> calls;
  int cancelAt = 0;
};

// 200 rows of a list make four pages; cancelled as the second begins, the report keeps none,
// goes to no output, and the pages that would follow it in the document are not made either.
TEST(PreparingReportTest, ACancelledPreparationLeavesNothingToOutput) {
  testing::ListReport list(200);
  RecordedProgress progress;
  progress.cancelAt = 2;
  list.report.progress = progress.Events();
  list.report.Prepare();
  EXPECT_EQ(progress.calls, (std::vector<int>{0, 1, 2, -1}));
  EXPECT_TRUE(list.report.Prepared().cancelled);
  EXPECT_TRUE(list.report.Prepared().pages.empty());
  testing::CapturingCommand output;
  output.Execute(list.report);
  EXPECT_EQ(output.runs, 0);
  list.report.Prepare(Preparation::Append);
  EXPECT_TRUE(list.report.Prepared().pages.empty());
  // Prepared afresh, the report is whole again.
  progress.cancelAt = 0;
  list.report.Prepare();
  EXPECT_FALSE(list.report.Prepared().cancelled);
  EXPECT_EQ(list.report.Prepared().pages.size(), 4u);
  output.Execute(list.report);
  EXPECT_EQ(output.runs, 1);
}

// A preparation that fails half way still ends its progress, so that the windows the progress
// disabled are given back.
TEST(PreparingReportTest, AFailedPreparationStillStopsItsProgress) {
  testing::ListReport list(10);
  RecordedProgress progress;
  list.report.progress = progress.Events();
  list.report.onManualBuild = [](ReportBuilder&) { throw std::runtime_error("No such band"); };
  EXPECT_THROW(list.report.Prepare(), std::runtime_error);
  EXPECT_EQ(progress.calls, (std::vector<int>{0, 1, -1}));
}

ReportProgressDialog* PreparingWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<ReportProgressDialog*>(window);
    if (dialog != nullptr && dialog->isVisible()) return dialog;
  }
  return nullptr;
}

TEST(PreparingReportTest, CancelAsksTheRunningPreparationToStopOnly) {
  ReportProgressDialog dialog;
  const ReportProgressEvents events = dialog.Events();
  events.start();
  EXPECT_FALSE(events.cancelled());
  dialog.findChild<QPushButton*>("btnCancel")->click();
  EXPECT_TRUE(events.cancelled());
  events.stop();
  events.start();
  EXPECT_FALSE(events.cancelled());
  events.stop();
}

// A fund of 1,000 properties of one unit each, valued on 25/3/2025, with a DCF over ten years in
// quarterly columns.
std::unique_ptr<VModel> ThousandPropertyFund() {
  auto model = std::make_unique<VModel>();
  model->Portfolio.Name = "Fund";
  model->Portfolio.CurrencyCode = "GBP";
  model->Portfolio.ExchangeRates = "(local)";
  VMockData generator(*model, RandomSource(20250325));
  generator.AddProperties(1000);
  generator.AddUnits(1, 2);
  generator.SetCapProfiles({{"Prime", 5, 5.75, 7.75}});
  generator.AssignCapProfiles();
  const TDateTime date = EncodeDate(2025, 3, 25);
  generator.SetValuationDate(date);
  VCustomDCF& dcf = *model->Portfolio.DCF;
  dcf.StartDate = date;
  dcf.ExitDate = IncYear(date, 10);
  dcf.Interval = 3;
  return model;
}

// The installed reports prepare under the window: over the fund's summary DCF it counts the pages
// as they are made (its picture is kept beside the test program), keeps the other windows
// disabled meanwhile, and its Cancel leaves the preview unopened.
TEST(PreparingReportTest, TheSummaryDCFOfAThousandPropertiesShowsItsPagesAndCanBeCancelled) {
  const std::unique_ptr<VModel> model = ThousandPropertyFund();
  VPortfolio& portfolio = model->Portfolio;
  VSilentProgress silent;
  VDCF& dcf = GetDCF(portfolio);
  VPortfolioDCFBuilder builder(portfolio, model->Options, dcf);
  ASSERT_TRUE(dcf.Build(builder, silent));
  ASSERT_GT(dcf.GetRowCount(), 1000);

  QWidget mainWindow;
  mainWindow.show();
  TReportSources sources = testing::SourceTreeReports();
  const ReportProgressEvents installed = InstalledReportSources().Progress;
  sources.Progress = installed;
  QString shown;
  bool othersDisabled = false;
  sources.Progress.page = [&](int page) {
    installed.page(page);
    ReportProgressDialog* window = PreparingWindow();
    if (page != 3 || window == nullptr) return;
    shown = window->findChild<QLabel*>("lblText")->text();
    othersDisabled = !mainWindow.isEnabled();
    EXPECT_TRUE(testing::SaveWindowPicture(*window, "preparing_report.png"));
    window->findChild<QPushButton*>("btnCancel")->click();
  };
  testing::CapturingCommand preview;
  TDCFReportForm(sources).ShowPortfolioSummaryDCF(portfolio, preview);
  EXPECT_EQ(shown, "Preparing Page 3");
  EXPECT_TRUE(othersDisabled);
  EXPECT_EQ(preview.runs, 0);
  EXPECT_EQ(PreparingWindow(), nullptr);
  EXPECT_TRUE(mainWindow.isEnabled());
}

}  // namespace
}  // namespace brantor
