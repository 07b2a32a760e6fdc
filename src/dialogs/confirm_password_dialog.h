#pragma once

#include <string>

#include "dialogs/password_entry_dialog.h"

namespace brantor {

// "Confirm Password": asks for a new password a second time, warning that it cannot be
// recovered.
class TConfirmPasswordDlgForm : public VPasswordEntryDialog {
  Q_OBJECT

 public:
  explicit TConfirmPasswordDlgForm(QWidget* parent = nullptr);

  // True on OK with the typed text in password; false on Cancel with password unchanged.
  static bool Execute(std::string& password, QWidget* parent = nullptr);
};

}  // namespace brantor
