#include "reports/preview/report_progress_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QWidget>
#include <memory>

#include "support/window_picture.h"

namespace brantor {
namespace {

// Two Start/Stop cycles give back only the windows that were enabled, once each.
TEST(ReportProgressDialogTest, StopGivesBackOnlyWhatStartTook) {
  QWidget enabled;
  QWidget disabled;
  enabled.show();
  disabled.show();
  disabled.setEnabled(false);
  ReportProgressDialog dialog;
  for (int cycle = 0; cycle < 2; ++cycle) {
    dialog.Start();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(enabled.isEnabled());
    EXPECT_FALSE(disabled.isEnabled());
    dialog.ShowPage(3);
    EXPECT_EQ(dialog.findChild<QLabel*>("lblText")->text(), "Preparing Page 3");
    dialog.Stop();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(enabled.isEnabled()) << cycle;
    EXPECT_FALSE(disabled.isEnabled()) << cycle;
  }
  enabled.setEnabled(false);
  dialog.Stop();
  EXPECT_FALSE(enabled.isEnabled());
}

// The number of pages is unknown until they are all prepared, so the indicator beside the page
// count shows it is busy instead of filling against a guessed end.
TEST(ReportProgressDialogTest, ABusyIndicatorStandsBesideThePageCount) {
  ReportProgressDialog dialog;
  dialog.Start();
  for (int page = 1; page <= 40; ++page) dialog.ShowPage(page);
  const auto* indicator = dialog.findChild<QProgressBar*>("AdvCircularProgress1");
  const auto* label = dialog.findChild<QLabel*>("lblText");
  ASSERT_NE(indicator, nullptr);
  EXPECT_EQ(indicator->minimum(), 0);
  EXPECT_EQ(indicator->maximum(), 0);
  EXPECT_TRUE(indicator->isVisible());
  EXPECT_EQ(label->text(), "Preparing Page 40");
  const QRect bar = indicator->geometry();
  const QRect text = label->geometry();
  EXPECT_LE(bar.right(), text.left());
  EXPECT_LT(bar.top(), text.bottom());
  EXPECT_GT(bar.bottom(), text.top());
  EXPECT_TRUE(testing::SaveWindowPicture(dialog, "report_progress_dialog.png"));
  dialog.Stop();
}

TEST(ReportProgressDialogTest, ReportEventsDriveTheDialog) {
  QWidget main;
  main.show();
  ReportProgressDialog dialog;
  const ReportProgressEvents events = dialog.Events();
  events.start();
  EXPECT_FALSE(main.isEnabled());
  events.page(2);
  EXPECT_EQ(dialog.findChild<QLabel*>("lblText")->text(), "Preparing Page 2");
  events.stop();
  EXPECT_TRUE(main.isEnabled());
  // A dialog freed while it runs gives the windows back too.
  auto running = std::make_unique<ReportProgressDialog>();
  running->Start();
  EXPECT_FALSE(main.isEnabled());
  running.reset();
  EXPECT_TRUE(main.isEnabled());
}

}  // namespace
}  // namespace brantor
