/*
 * Drives the Set Password dialog through its widgets and checks when OK closes it, what it then
 * holds and what the user is told. Some tests construct and show the dialog themselves, so only
 * the confirmation it opens takes a scripted step; the Execute test runs it modally, so the dialog
 * itself takes the first step and the confirmation the second. A script has to exist before the
 * click or call that opens a modal dialog, because the answers are played while that call is still
 * running. A recording notifier in scope collects the messages for the checks afterwards.
 */
#include "dialogs/set_password_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "dialogs/modal_script.h"
#include "support/recording_notifier.h"
#include "support/window_picture.h"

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
  // The dialog is opened with the password in opened, then typed replaces the edit's text before
  // OK. The last two fields are the captions of the modal dialogs that opened and the messages
  // shown, so an empty list there claims that nothing appeared.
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
  // The comparison with the old password is case-sensitive: "secret" edited to "Secret" counts as
  // a change and asks for confirmation, while "Secret" typed again does not. A mismatch keeps the
  // typed text for another try, but Cancel in the confirmation empties it, even though the
  // matching text had been typed there.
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
    // The dialog is shown without exec, so the test keeps control and can look at it after OK;
    // without this the visibility check below would prove nothing.
    dialog.show();
    Type(dialog, "txtPassword", c.typed);
    ModalScript script(c.confirmation);
    Click(dialog, "btnOK");

    EXPECT_EQ(dialog.result() == QDialog::Accepted, c.closed);
    EXPECT_EQ(dialog.isVisible(), !c.closed);
    EXPECT_EQ(dialog.Text(), c.editAfter);
    EXPECT_EQ(script.captions, c.confirmations);
    // Guards against a modal dialog that opened with no step left to answer it, which matters most
    // for the cases with an empty script.
    EXPECT_EQ(script.unscripted, 0);
    EXPECT_EQ(notifier.informations, c.informations);
  }
}

// One script serves both clicks: the first confirmation takes "SECRET" and is refused, the second
// takes "Secret" and matches. The password is typed only once, so this also relies on the refusal
// leaving it in the edit.
TEST(SetPasswordDialog, AfterARefusedConfirmationTheNextOneCanSucceed) {
  testing::RecordingNotifier notifier;
  TSetPasswordDlgForm dialog("");
  dialog.show();
  Type(dialog, "txtPassword", "Secret");
  ModalScript script(
      {Answer("txtPassword", "SECRET", "btnOK"), Answer("txtPassword", "Secret", "btnOK")});
  Click(dialog, "btnOK");
  // The second click means something only while the dialog is still open, so the test stops here
  // if the refusal closed it.
  ASSERT_TRUE(dialog.isVisible());
  Click(dialog, "btnOK");
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Text(), "Secret");
  EXPECT_EQ(notifier.informations, std::vector<std::string>{kMismatch});
}

// Execute as the shell calls it with the model file's password.
TEST(SetPasswordDialog, ExecuteGivesTheNewPasswordOnOkAndLeavesItOnCancel) {
  // The password field is what the caller's variable holds after the call; it starts as "old" in
  // these cases.
  struct Case {
    const char* what;
    std::vector<ModalScript::Step> steps;
    bool result;
    std::string password;
  };
  // The first step answers the dialog itself and a second one, where given, the confirmation. OK
  // on the untouched edit gives "" and not "old": the edit opens empty, and an empty edit on OK
  // removes the password without asking.
  const std::vector<Case> cases = {
      {"OK with an empty edit", {Answer("txtPassword", "", "btnOK")}, true, ""},
      {"OK with the password typed again", {Answer("txtPassword", "old", "btnOK")}, true, "old"},
      {"OK on the edit as it opened", {Press("btnOK")}, true, ""},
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
    // The string is both input and output, so the Cancel case must find "old" still in it.
    std::string password = "old";
    EXPECT_EQ(TSetPasswordDlgForm::Execute(password), c.result);
    EXPECT_EQ(password, c.password);
    EXPECT_EQ(script.captions.front(), "Set Password");
    EXPECT_EQ(script.unscripted, 0);
  }
}

// The edit opens empty with the caret alone in it, so a password typed over a set one is the
// whole new password, not the old one with the new appended; a note says one is set.
TEST(SetPasswordDialog, OpensEmptySoThatWhatIsTypedIsTheWholePassword) {
  // Runs once without a password and once with one, since only the second shows the note.
  for (const char* current : {"", "secret"}) {
    SCOPED_TRACE(current);
    testing::RecordingNotifier notifier;
    TSetPasswordDlgForm dialog(current);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Set Password");
    EXPECT_EQ(dialog.findChild<QLabel*>("heading")->text(), "Set password to open model");
    auto* note = dialog.findChild<QLabel*>("note");
    EXPECT_EQ(note != nullptr, *current != '\0');
    if (note != nullptr)
      EXPECT_EQ(note->text(),
                "The model has a password. Type a new one to change it, or leave the field empty "
                "to remove it.");
    auto* edit = dialog.findChild<QLineEdit*>("txtPassword");
    ASSERT_NE(edit, nullptr);
    if (note != nullptr)
      EXPECT_TRUE(testing::SaveWindowPicture(dialog, "Set Password with a password.png"));
    EXPECT_EQ(edit->text(), "");
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    // Inserting keeps whatever text is already in the edit, where setting the text would replace
    // it and hide an old password left there.
    edit->insert("new");  // as the keys type it, at the caret
    ModalScript script({Answer("txtPassword", "new", "btnOK")});
    Click(dialog, "btnOK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Text(), "new");
    EXPECT_TRUE(notifier.informations.empty());
  }
}

}  // namespace
}  // namespace brantor
