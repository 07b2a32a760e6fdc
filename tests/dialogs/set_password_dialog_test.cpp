#include "dialogs/set_password_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "dialogs/modal_script.h"
#include "support/recording_notifier.h"

namespace brantor {
namespace {

using testing::Answer;
using testing::Click;
using testing::ModalScript;
using testing::Press;
using testing::Type;

constexpr const char* kMismatch = "The password confirmation does not match.";

// OK pressed on a shown Set Password dialog opened with one password and edited to another.
TEST(SetPasswordDialog, ClosesOnlyOnAnEmptyUnchangedOrConfirmedPassword) {
  struct Case {
    const char* what;
    const char* opened;
    const char* typed;
    std::vector<ModalScript::Step> confirmation;
    bool closed;
    const char* editAfter;
    std::vector<QString> confirmations;
    std::vector<std::string> informations;
  };
  const std::vector<Case> cases = {
      {"an empty edit clears the password", "secret", "", {}, true, "", {}, {}},
      {"the unchanged password needs no confirmation",
       "Secret",
       "Secret",
       {},
       true,
       "Secret",
       {},
       {}},
      {"a new password confirmed exactly",
       "",
       "Secret",
       {Answer("txtPassword", "Secret", "btnOK")},
       true,
       "Secret",
       {"Confirm Password"},
       {}},
      {"a password changed only in case is confirmed too",
       "secret",
       "Secret",
       {Answer("txtPassword", "Secret", "btnOK")},
       true,
       "Secret",
       {"Confirm Password"},
       {}},
      {"a confirmation differing only in case is refused",
       "",
       "Secret",
       {Answer("txtPassword", "secret", "btnOK")},
       false,
       "Secret",
       {"Confirm Password"},
       {kMismatch}},
      {"Cancel in the confirmation empties the edit",
       "old",
       "Secret",
       {Answer("txtPassword", "Secret", "btnCancel")},
       false,
       "",
       {"Confirm Password"},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::RecordingNotifier notifier;
    TSetPasswordDlgForm dialog(c.opened);
    dialog.show();
    Type(dialog, "txtPassword", c.typed);
    ModalScript script(c.confirmation);
    Click(dialog, "btnOK");

    EXPECT_EQ(dialog.result() == QDialog::Accepted, c.closed);
    EXPECT_EQ(dialog.isVisible(), !c.closed);
    EXPECT_EQ(dialog.Text(), c.editAfter);
    EXPECT_EQ(script.captions, c.confirmations);
    EXPECT_EQ(script.unscripted, 0);
    EXPECT_EQ(notifier.informations, c.informations);
  }
}

TEST(SetPasswordDialog, AfterARefusedConfirmationTheNextOneCanSucceed) {
  testing::RecordingNotifier notifier;
  TSetPasswordDlgForm dialog("");
  dialog.show();
  Type(dialog, "txtPassword", "Secret");
  ModalScript script(
      {Answer("txtPassword", "SECRET", "btnOK"), Answer("txtPassword", "Secret", "btnOK")});
  Click(dialog, "btnOK");
  ASSERT_TRUE(dialog.isVisible());
  Click(dialog, "btnOK");
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Text(), "Secret");
  EXPECT_EQ(notifier.informations, std::vector<std::string>{kMismatch});
}

// Execute as the shell calls it with the model file's password.
TEST(SetPasswordDialog, ExecuteGivesTheNewPasswordOnOkAndLeavesItOnCancel) {
  struct Case {
    const char* what;
    std::vector<ModalScript::Step> steps;
    bool result;
    std::string password;
  };
  const std::vector<Case> cases = {
      {"OK with an empty edit", {Answer("txtPassword", "", "btnOK")}, true, ""},
      {"OK unchanged", {Press("btnOK")}, true, "old"},
      {"OK with a confirmed password",
       {Answer("txtPassword", "new", "btnOK"), Answer("txtPassword", "new", "btnOK")},
       true,
       "new"},
      {"Cancel after typing", {Answer("txtPassword", "new", "btnCancel")}, false, "old"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::RecordingNotifier notifier;
    ModalScript script(c.steps);
    std::string password = "old";
    EXPECT_EQ(TSetPasswordDlgForm::Execute(password), c.result);
    EXPECT_EQ(password, c.password);
    EXPECT_EQ(script.captions.front(), "Set Password");
    EXPECT_EQ(script.unscripted, 0);
  }
}

TEST(SetPasswordDialog, OpensWithTheCurrentPasswordMasked) {
  TSetPasswordDlgForm dialog("secret");
  EXPECT_EQ(dialog.windowTitle(), "Set Password");
  EXPECT_EQ(dialog.findChild<QLabel*>("heading")->text(), "Set password to open model");
  auto* edit = dialog.findChild<QLineEdit*>("txtPassword");
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->text(), "secret");
  EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
}

}  // namespace
}  // namespace brantor
