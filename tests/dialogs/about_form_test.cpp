/*
 * Tests one form in two roles: a splash that closes by click or by timer and frees itself, and a
 * modal box that waits for a click. Clicks are sent straight to the form, and the deferred
 * deletion is carried out by hand because no event loop runs between the test steps.
 */
#include "dialogs/about_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include "dialogs/modal_script.h"

namespace brantor {
namespace {

// sendEvent delivers the press before it returns, and the press alone is enough to close the form.
void ClickOn(QWidget& form) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&form, &press);
}

TEST(AboutForm, TheSplashClosesAndFreesItselfWhenClicked) {
  QWidget mainWindow;
  // QPointer turns null once the form is deleted, which is how the tests see that it freed itself.
  QPointer<TAboutForm> splash = TAboutForm::ShowSplash("1.2.3", mainWindow);
  ASSERT_FALSE(splash.isNull());
  EXPECT_TRUE(splash->isVisible());
  EXPECT_EQ(splash->findChild<QLabel*>("Version")->text(), "Version 1.2.3");
  ClickOn(*splash);
  EXPECT_FALSE(splash->Timer().isActive());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(splash.isNull());
}

TEST(AboutForm, TheSplashClosesByItsTimer) {
  QWidget mainWindow;
  QPointer<TAboutForm> splash = TAboutForm::ShowSplash("1.2.3", mainWindow);
  EXPECT_EQ(splash->Timer().interval(), 800);
  EXPECT_TRUE(splash->Timer().isActive());
  splash->Timer().start(1);  // not to wait the whole 800 ms
  QElapsedTimer waited;
  waited.start();
  // The limit of five seconds turns a splash that stays open into a failed check instead of an
  // endless loop.
  while (!splash.isNull() && waited.elapsed() < 5000) {
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_TRUE(splash.isNull());
}

// The About box of the Help menu waits for the user: its timer never runs.
TEST(AboutForm, TheAboutBoxStaysUntilClicked) {
  // Starts as true so that the final check also fails if the script never ran.
  bool timerRan = true;
  // The script has to be in place before ShowAbout, which does not return until the box closes.
  testing::ModalScript script({[&](QDialog& about) {
    timerRan = static_cast<TAboutForm&>(about).Timer().isActive();
    ClickOn(about);
  }});
  TAboutForm::ShowAbout("1.2.3");
  EXPECT_EQ(script.captions, std::vector<QString>{"About ORVANE BRANTOR"});
  EXPECT_FALSE(timerRan);
}

}  // namespace
}  // namespace brantor
