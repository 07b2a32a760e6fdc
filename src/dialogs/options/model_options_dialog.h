#pragma once

#include "ui/forms/brantor_dialog.h"

class QCheckBox;
class QSpinBox;

namespace brantor {

struct VModelOptions;

// "Options": how the model's cash flows label, sort and apportion units and rent, the valuation
// reports' detail and the years'-purchase perpetuity threshold.
class TModelOptionsDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  // options: the working copy, written when OK is pressed.
  explicit TModelOptionsDlgForm(VModelOptions& options, QWidget* parent = nullptr);

  // Edits a copy of options, given back only on OK. True on OK.
  static bool Execute(VModelOptions& options, QWidget* parent = nullptr);

 private:
  QWidget* NewCashflowPage(VModelOptions& options);
  QWidget* NewReportsPage(VModelOptions& options);
  QWidget* NewCompatibilityPage(VModelOptions& options);
  void YPPerpClick();

  QCheckBox* ypPerp_ = nullptr;
  QSpinBox* ypPerpThreshold_ = nullptr;
};

}  // namespace brantor
