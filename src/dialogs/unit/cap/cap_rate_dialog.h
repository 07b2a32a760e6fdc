#pragma once

#include "ui/forms/brantor_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace brantor {

class TEnumCombo;
class TPercentEdit;
class TSectionForm;
class VCapProfile;

// Edits one capitalisation profile: the method of the traditional valuation with its rates, and
// the method and rates of the exit valuation. For a shortcut DCF the third rate is the implied
// rental growth, worked out from the other two.
class TCapRateDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  // profile: the working copy edited in place.
  TCapRateDlgForm(VCapProfile& profile, bool nameEditable, QWidget* parent = nullptr);

  // Edits a copy of profile, given back only on OK. The name can be changed only when
  // nameEditable. True on OK.
  static bool Execute(VCapProfile& profile, bool nameEditable, QWidget* parent = nullptr);

 private:
  // A rate editor with its label, named name and "lbl" + name.
  struct TRate {
    QLabel* Label;
    TPercentEdit* Edit;
  };
  TRate AddRate(TSectionForm& form, const char* name);
  void UpdateRateControls();
  void UpdateImpliedGrowth();
  void Rate1Left();

  TEnumCombo* method_;
  QComboBox* exitMethod_;
  TRate rate1_{};
  TRate rate2_{};
  TRate excessRate_{};
  TRate exitRate1_{};
  TRate exitRate2_{};
};

}  // namespace brantor
