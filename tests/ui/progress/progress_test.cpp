/*
 * Drives TbrProgress against real top-level windows and checks what an operation does to them:
 * Start disables the enabled ones and shows the dialog, Step moves the bar, and Finish or
 * destruction gives the windows back. The parameterised cases run a sequence of calls, look at the
 * state it leaves, then destroy the object and look again. The other tests cover cancelling, two
 * objects at once, the dialog's tie to its owner window and the bar's count. Widgets need a
 * QApplication, so one must exist before the fixtures are built.
 */
#include "ui/progress/progress.h"

#include <gtest/gtest.h>

#include <QtCore/qtestsupport_core.h>
#include <QApplication>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <memory>
#include <optional>

#include "ui/progress/progress_dialog.h"

namespace brantor {
namespace {

// Two real top-level windows; the second is disabled before any operation runs.
class ProgressWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    enabled.show();
    disabled.show();
    // With both windows enabled, a Finish that simply enabled everything would pass; this one
    // shows that the earlier state is what comes back.
    disabled.setEnabled(false);
  }

  QWidget enabled;
  QWidget disabled;
};

// The two flags are read while the object is still alive, so a row may stop in the middle of an
// operation.
struct ProgressCase {
  const char* name;
  std::function<void(TbrProgress&)> run;
  bool enabledDuring;  // the first window's state once run has finished
  bool dialogVisible;
};

class ProgressCases : public ProgressWindows, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(ProgressCases, GivesTheWindowsBackAsTheyWere) {
  const ProgressCase& c = GetParam();
  auto progress = std::make_unique<TbrProgress>();
  c.run(*progress);
  EXPECT_EQ(enabled.isEnabled(), c.enabledDuring);
  EXPECT_EQ(progress->Form().isVisible(), c.dialogVisible);
  EXPECT_FALSE(disabled.isEnabled());
  // Rows that end without Finish rely on the destructor here: after "Started" the first window is
  // still disabled, and the reset alone must enable it.
  progress.reset();
  EXPECT_TRUE(enabled.isEnabled());
  EXPECT_FALSE(disabled.isEnabled());
}

// "StepWithoutStart" shows the dialog but disables no window. In "StartedTwice" the second Start
// meets windows the first one disabled, and must not take that for the state to restore.
INSTANTIATE_TEST_SUITE_P(
    Runs, ProgressCases,
    ::testing::Values(
        ProgressCase{"Started", [](TbrProgress& p) { p.Start(); }, false, true},
        ProgressCase{"StartedAndFinished",
                     [](TbrProgress& p) {
                       p.Start();
                       p.Step();
                       p.Finish();
                     },
                     true, false},
        ProgressCase{"StepWithoutStart", [](TbrProgress& p) { p.Step(); }, true, true},
        ProgressCase{"RefreshWhileHidden", [](TbrProgress& p) { p.Refresh(); }, true, false},
        ProgressCase{"StartedTwice",
                     [](TbrProgress& p) {
                       p.Start();
                       p.Start();
                     },
                     false, true},
        ProgressCase{"TwoCycles",
                     [](TbrProgress& p) {
                       p.Start();
                       p.Finish();
                       p.Start();
                       p.Finish();
                     },
                     true, false}),
    [](const ::testing::TestParamInfo<ProgressCase>& run) { return std::string(run.param.name); });

TEST_F(ProgressWindows, StepMovesTheBarAndAWindowClosedMeanwhileIsNotReached) {
  auto progress = std::make_unique<TbrProgress>();
  auto& bar = static_cast<TbrProgress&>(*progress).Form().ProgressBar;
  auto closing = std::make_unique<QWidget>();
  closing->show();
  progress->SetMax(3);
  progress->Start();
  progress->Step();
  progress->Step();
  EXPECT_EQ(bar->value(), 2);
  // The window was open at Start and is destroyed before Finish, which must therefore cope with a
  // window that no longer exists.
  closing.reset();
  progress->Finish();
  EXPECT_TRUE(enabled.isEnabled());
}

TEST_F(ProgressWindows, CancelPressedDuringALoopIsSeenUntilTheNextStart) {
  auto progress = std::make_unique<TbrProgress>();
  auto& form = static_cast<TbrProgress&>(*progress).Form();
  progress->Start();
  // The click waits for the event loop, so it arrives only if the loop below lets events run.
  // Without that the loop would stop at its bound of 1000 and the checks after it would fail.
  QTimer::singleShot(0, form.CancelButton, &QPushButton::click);
  int steps = 0;
  while (!progress->Cancelled() && steps < 1000) {
    progress->Step();
    ++steps;
  }
  EXPECT_TRUE(progress->Cancelled());
  EXPECT_LT(steps, 1000);
  progress->Finish();
  // Finish keeps the cancelled state, so a caller can still ask after the work has ended; only the
  // next Start clears it.
  EXPECT_TRUE(progress->Cancelled());
  progress->Start();
  EXPECT_FALSE(progress->Cancelled());
  progress->Finish();
}

TEST_F(ProgressWindows, EscapePressesCancel) {
  auto progress = std::make_unique<TbrProgress>();
  auto& form = static_cast<TbrProgress&>(*progress).Form();
  progress->Start();
  // QDialog answers Escape by calling its virtual reject, so the call through the base takes the
  // same path as the key.
  QDialog& dialog = form;
  dialog.reject();
  EXPECT_TRUE(progress->Cancelled());
  // A plain QDialog would hide on reject; here the dialog stays up until the work itself ends.
  EXPECT_TRUE(form.isVisible());
}

TEST_F(ProgressWindows, TwoProgressObjectsAreIndependent) {
  auto first = std::make_unique<TbrProgress>();
  auto second = std::make_unique<TbrProgress>();
  first->Start();
  static_cast<TbrProgress&>(*first).Form().CancelButton->click();
  // The first object has already disabled the window by now, so the window's return is checked
  // only after both have finished.
  second->Start();
  EXPECT_TRUE(first->Cancelled());
  EXPECT_FALSE(second->Cancelled());
  second->Finish();
  first->Finish();
  EXPECT_TRUE(enabled.isEnabled());
}

// Between Start and Finish the window is transient for the window the work is for and stays on
// top, so no click on a disabled window hides its Cancel; Finish lets go of both.
TEST(ProgressOwner, StaysAboveTheWindowTheWorkIsFor) {
  QMainWindow main;
  main.show();
  QWidget dialog(nullptr, Qt::Dialog);
  dialog.show();
  for (QWidget* owner : {static_cast<QWidget*>(&main), &dialog}) {
    // Activation reaches the window when the window system says so, on X some passes later.
    owner->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([owner] { return QApplication::activeWindow() == owner; }))
        << owner->metaObject()->className();
    TbrProgress progress;
    progress.Start();
    progress.Step();
    QWindow* window = progress.Form().windowHandle();
    // A widget has no QWindow until its native window is created, so a null here would make the
    // next check meaningless.
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->transientParent(), owner->windowHandle()) << owner->metaObject()->className();
    EXPECT_TRUE(progress.Form().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(progress.Form().isVisible());
    // Other windows are held off by being disabled, not by modality.
    EXPECT_FALSE(progress.Form().isModal());
    EXPECT_FALSE(owner->isEnabled());
    progress.Finish();
    // The handle is fetched again because changing a widget's window flags may replace the native
    // window behind it.
    EXPECT_EQ(progress.Form().windowHandle()->transientParent(), nullptr);
    EXPECT_FALSE(progress.Form().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(owner->isEnabled());
  }
}

// The bar counts the steps taken, the first one included, whether or not Start came first.
TEST(ProgressBar, TheFirstStepShowsOne) {
  // A fresh QProgressBar stands one below its minimum, so a count made by adding 1 to its value
  // would show 0 after the first step.
  for (const bool started : {false, true}) {
    TbrProgress progress;
    progress.SetMax(5);
    if (started) progress.Start();
    progress.Step();
    EXPECT_EQ(progress.Form().ProgressBar->value(), 1) << started;
    progress.Step();
    EXPECT_EQ(progress.Form().ProgressBar->value(), 2) << started;
  }
}

}  // namespace
}  // namespace brantor
