// The dialogs need a QApplication; it runs headless so the tests need no display.
#include <stdlib.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "ui/application_style.h"
#ifdef BRANTOR_GUARDED_APPLICATION
#include "app/guarded_application.h"
#endif

namespace brantor::testing {
namespace {

class QtApplication : public ::testing::Environment {
 public:
  void SetUp() override {
    // BRANTOR_TEST_PLATFORM=xcb runs them on a display instead, for example under xvfb-run.
    const char* platform = ::getenv("BRANTOR_TEST_PLATFORM");
    ::setenv("QT_QPA_PLATFORM", platform != nullptr ? platform : "offscreen", 1);
#ifdef BRANTOR_GUARDED_APPLICATION
    // The shell's tests run under the program's own application object.
    application_ = std::make_unique<TGuardedApplication>(argc_, argv_);
#else
    application_ = std::make_unique<QApplication>(argc_, argv_);
#endif
    UseApplicationStyle(*application_);
  }
  void TearDown() override {
    application_.reset();
  }

 private:
  int argc_ = 1;
  char name_[13] = "dialogs_test";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> application_;
};

[[maybe_unused]] ::testing::Environment* const kQtApplication =
    ::testing::AddGlobalTestEnvironment(new QtApplication);

}  // namespace
}  // namespace brantor::testing
