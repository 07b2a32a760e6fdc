#pragma once

#include "ui/forms/brantor_dialog.h"

namespace brantor {

class VTenure;

// "Freehold": the name of a freehold tenure, the only thing it has to edit.
class TFreeholdDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  // tenure: renamed when OK is pressed.
  explicit TFreeholdDlgForm(VTenure& tenure, QWidget* parent = nullptr);

  // Shows the tenure's name and renames it on OK. True on OK.
  static bool Execute(VTenure& tenure, QWidget* parent = nullptr);
};

}  // namespace brantor
