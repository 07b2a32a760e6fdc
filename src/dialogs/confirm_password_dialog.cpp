/*
 * Gives the base dialog its title, prompt and field name, and adds a caution below the field.
 * Execute builds the dialog for one use and leaves showing it and reading the password to Run.
 */
#include "dialogs/confirm_password_dialog.h"

#include <QLabel>

namespace brantor {

TConfirmPasswordDlgForm::TConfirmPasswordDlgForm(QWidget* parent)
    : VPasswordEntryDialog("Confirm Password", "Re-enter password:", "txtPassword", parent) {
  // Plain text keeps the double spaces after each sentence.
  auto* note = new QLabel(
      "Caution:  If you lose or forget the password, it cannot be recovered.  (Remember that "
      "passwords are case-sensitive.)");
  note->setObjectName("note");
  note->setTextFormat(Qt::PlainText);
  // Without wrapping, the label would ask for the full text's width on one line.
  note->setWordWrap(true);
  AddBelow(note);
}

bool TConfirmPasswordDlgForm::Execute(std::string& password, QWidget* parent) {
  TConfirmPasswordDlgForm dialog(parent);
  return Run(dialog, password);
}

}  // namespace brantor
