/*
 * Supplies the captions for the shared password entry dialog and leaves showing it and returning
 * the text to Run.
 */
#include "dialogs/get_password_dialog.h"

namespace brantor {

TGetPasswordDlgForm::TGetPasswordDlgForm(QWidget* parent)
    : VPasswordEntryDialog("Password Required", "Password:", "Password", parent) {}

bool TGetPasswordDlgForm::Execute(std::string& password, QWidget* parent) {
  TGetPasswordDlgForm dialog(parent);
  return Run(dialog, password);
}

}  // namespace brantor
