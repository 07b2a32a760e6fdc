/*
 * Asks for a new model password and has it typed a second time when it is neither empty nor the
 * current one. OkClicked holds these rules, and currentPassword_ takes the new value only on the
 * paths that accept.
 */
#include "dialogs/set_password_dialog.h"

#include <QLabel>

#include "core/runtime/notifier.h"
#include "dialogs/confirm_password_dialog.h"

namespace brantor {

TSetPasswordDlgForm::TSetPasswordDlgForm(const std::string& password, QWidget* parent)
    : VPasswordEntryDialog("Set Password", "Password:", "txtPassword", parent),
      currentPassword_(QString::fromStdString(password)) {
  auto* heading = new QLabel("Set password to open model");
  heading->setObjectName("heading");
  AddAbove(heading);
  // Without a current password there is nothing to keep or remove, so the note is left out.
  if (currentPassword_.isEmpty()) return;
  auto* note = new QLabel(
      "The model has a password. Type a new one to change it, or leave the field empty to "
      "remove it.");
  note->setObjectName("note");
  note->setWordWrap(true);
  AddBelow(note);
}

bool TSetPasswordDlgForm::Execute(std::string& password, QWidget* parent) {
  TSetPasswordDlgForm dialog(password, parent);
  return Run(dialog, password);
}

// Passwords are compared with their letter case, as the archive compares them.
void TSetPasswordDlgForm::OkClicked() {
  const QString typed = Text();
  if (typed.isEmpty()) {
    currentPassword_.clear();
    accept();
    return;
  }
  // Retyping the current password changes nothing, so no confirmation is asked.
  if (typed == currentPassword_) {
    accept();
    return;
  }
  std::string confirmed;
  // Cancelling the confirmation empties the edit, while a mismatch below keeps the typed text;
  // both leave this dialog open.
  if (!TConfirmPasswordDlgForm::Execute(confirmed, this)) {
    SetText({});
    return;
  }
  if (QString::fromStdString(confirmed) != typed) {
    Notifier().Information("The password confirmation does not match.");
    return;
  }
  currentPassword_ = typed;
  accept();
}

}  // namespace brantor
