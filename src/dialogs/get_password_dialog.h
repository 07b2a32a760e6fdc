#pragma once

#include <string>

#include "dialogs/password_entry_dialog.h"

namespace brantor {

// "Password Required": asks for the password of a protected file.
class TGetPasswordDlgForm : public VPasswordEntryDialog {
  Q_OBJECT

 public:
  explicit TGetPasswordDlgForm(QWidget* parent = nullptr);

  // True on OK with the typed text in password; false on Cancel with password unchanged.
  static bool Execute(std::string& password, QWidget* parent = nullptr);
};

}  // namespace brantor
