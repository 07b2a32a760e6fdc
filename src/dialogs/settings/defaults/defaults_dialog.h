#pragma once

#include "ui/forms/brantor_dialog.h"

class QButtonGroup;

namespace brantor {

class VDefaults;

// Edits the installation's defaults for new cash flows and valuation settings. OK writes the
// defaults file; when it cannot be written the dialog says why and stays open.
class TDefaultsDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  TDefaultsDlgForm(VDefaults& defaults, QWidget* parent = nullptr);

  // Re-reads defaults from their file and edits a copy; true on OK, defaults and file updated.
  static bool Execute(VDefaults& defaults, QWidget* parent = nullptr);

 protected:
  bool Validate() override;

 private:
  VDefaults& defaults_;
  QButtonGroup* ypMethod_;
};

}  // namespace brantor
