#pragma once

#include "ui/forms/brantor_dialog.h"

namespace brantor {

class VVoidPeriod;

// Ticks the voids a cost runs in, with the months it starts into each and lasts beyond it.
class TVoidDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  // period: the working copy, written when OK is pressed.
  explicit TVoidDlgForm(VVoidPeriod& period, QWidget* parent = nullptr);

  // Edits a copy of period, given back only on OK. True on OK.
  static bool Execute(VVoidPeriod& period, QWidget* parent = nullptr);
};

}  // namespace brantor
