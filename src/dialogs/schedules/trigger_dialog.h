#pragma once

#include "ui/forms/brantor_dialog.h"

namespace brantor {

class VTrigger;

// Ticks the lease events that trigger a cost.
class TTriggerDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  // trigger: the working copy, written when OK is pressed.
  explicit TTriggerDlgForm(VTrigger& trigger, QWidget* parent = nullptr);

  // Edits a copy of trigger, given back only on OK. True on OK.
  static bool Execute(VTrigger& trigger, QWidget* parent = nullptr);
};

}  // namespace brantor
