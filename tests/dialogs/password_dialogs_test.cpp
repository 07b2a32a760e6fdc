/*
 * Checks two password dialogs with shared loops over tables of cases, so what differs between them
 * sits in a row of the table. The first test reads the widgets of dialogs that are built but not
 * executed. The second runs the static Execute calls to their end: the ModalScript has to exist
 * before the call, since its step answers the modal dialog, and the password goes in and comes
 * back through one string reference.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <memory>

#include "dialogs/confirm_password_dialog.h"
#include "dialogs/get_password_dialog.h"
#include "dialogs/modal_script.h"

namespace brantor {
namespace {

using testing::Answer;
using testing::ModalScript;

TEST(PasswordDialogs, ShowTheirCaptionsAndTextsWithAMaskedEditAndOkAsDefault) {
  struct Case {
    std::unique_ptr<QDialog> dialog;
    QString caption, label, editName;
  };
  Case cases[] = {
      {std::make_unique<TGetPasswordDlgForm>(), "Password Required", "Password:", "Password"},
      {std::make_unique<TConfirmPasswordDlgForm>(), "Confirm Password",
       "Re-enter password:", "txtPassword"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption.toStdString());
    EXPECT_EQ(c.dialog->windowTitle(), c.caption);
    auto* edit = c.dialog->findChild<QLineEdit*>(c.editName);
    // A missing edit ends the whole test, later cases included, because the lines below
    // dereference the pointer.
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    EXPECT_EQ(edit->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, edit), '*');
    std::vector<QString> labels;
    for (const QLabel* label : c.dialog->findChildren<QLabel*>()) labels.push_back(label->text());
    // The text is looked for among all labels, as the confirm dialog holds its note as well and
    // the order of the children does not matter.
    EXPECT_NE(std::find(labels.begin(), labels.end(), c.label), labels.end());
    auto* ok = c.dialog->findChild<QPushButton*>("btnOK");
    auto* cancel = c.dialog->findChild<QPushButton*>("btnCancel");
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(cancel->text(), "Cancel");
  }
  TConfirmPasswordDlgForm confirm;
  EXPECT_EQ(confirm.findChild<QLabel*>("note")->text(),
            "Caution:  If you lose or forget the password, it cannot be recovered.  (Remember "
            "that passwords are case-sensitive.)");
}

TEST(PasswordDialogs, ExecuteGivesTheTypedTextOnOkAndLeavesThePasswordOnCancel) {
  struct Case {
    const char* what;
    std::function<bool(std::string&)> execute;
    ModalScript::Step step;
    bool result;
    std::string password;
  };
  const auto get = [](std::string& password) { return TGetPasswordDlgForm::Execute(password); };
  const auto confirm = [](std::string& password) {
    return TConfirmPasswordDlgForm::Execute(password);
  };
  const std::vector<Case> cases = {
      {"Password Required, OK", get, Answer("Password", "Typed", "btnOK"), true, "Typed"},
      {"Password Required, Cancel", get, Answer("Password", "Typed", "btnCancel"), false, "old"},
      {"Password Required, OK on nothing", get, Answer("Password", "", "btnOK"), true, ""},
      {"Confirm Password, OK", confirm, Answer("txtPassword", "Typed", "btnOK"), true, "Typed"},
      {"Confirm Password, Cancel", confirm, Answer("txtPassword", "Typed", "btnCancel"), false,
       "old"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ModalScript script({c.step});
    // Starting from "old" tells the outcomes apart: Cancel leaves "old", while OK on an empty edit
    // writes "" over it.
    std::string password = "old";
    EXPECT_EQ(c.execute(password), c.result);
    EXPECT_EQ(password, c.password);
    // One caption means that no further dialog, such as a complaint about the empty password, was
    // opened.
    EXPECT_EQ(script.captions.size(), 1u);
  }
}

}  // namespace
}  // namespace brantor
