#pragma once

#include "ui/forms/brantor_dialog.h"

namespace brantor {

class VModel;

// "Update Test Data": the percentage every unit's rent and ERV is raised by.
class TTestDataUpdateDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  // increase: the percentage, written when OK is pressed.
  explicit TTestDataUpdateDlgForm(double& increase, QWidget* parent = nullptr);

  // Raises the rents of model by the percentage chosen, 5 unless changed. True on OK.
  static bool Execute(VModel& model, QWidget* parent = nullptr);
};

}  // namespace brantor
