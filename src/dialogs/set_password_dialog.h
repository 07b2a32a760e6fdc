#pragma once

#include <string>

#include "dialogs/password_entry_dialog.h"

namespace brantor {

// "Set Password": sets or changes the password a model is saved with; an empty edit means no
// password, and a changed password is confirmed before the dialog closes. The edit opens empty,
// so that what the user types is the whole password; a note says when one is already set.
class TSetPasswordDlgForm : public VPasswordEntryDialog {
  Q_OBJECT

 public:
  // password is the one set now, kept when typed again; the edit opens empty.
  explicit TSetPasswordDlgForm(const std::string& password, QWidget* parent = nullptr);

  // True on OK with the new password (empty for none) in password; false on Cancel with
  // password unchanged.
  static bool Execute(std::string& password, QWidget* parent = nullptr);

 protected:
  void OkClicked() override;

 private:
  QString currentPassword_;
};

}  // namespace brantor
