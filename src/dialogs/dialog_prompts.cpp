/*
 * Each prompt is forwarded to a dialog's static Execute; the password prompt passes that call's
 * result straight back.
 */
#include "dialogs/dialog_prompts.h"

#include "dialogs/get_password_dialog.h"
#include "dialogs/incompatible_version_dialog.h"

namespace brantor {

bool VPasswordDialogPrompt::PasswordRequired(std::string& password) {
  return TGetPasswordDlgForm::Execute(password, parent_);
}

void VNewerVersionDialogPrompt::NewerVersion(int version) {
  TIncompatVerDlgForm::Execute(version);
}

}  // namespace brantor
