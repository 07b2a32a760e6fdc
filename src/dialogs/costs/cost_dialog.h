#pragma once

#include "dialogs/costs/custom_cost_dialog.h"

class QComboBox;
class QRadioButton;

namespace brantor {

class TPercentEdit;
class VCost;
class VProperty;

// "Cost": the editor of one cost of a property, charged to all its units or to one, entering the
// valuation, the DCF or both, as income or capital (discounted at its own rate), besides what
// every cost has. OK writes into the cost itself; Cancel leaves it as it was.
class TCostDlgForm : public TCustomCostDlgForm {
  Q_OBJECT

 public:
  // cost: a cost whose owner is a property, in its cost list or about to be added to it.
  explicit TCostDlgForm(VCost& cost, QWidget* parent = nullptr);

  // Shows the dialog on cost and writes it back on OK. True on OK.
  static bool Execute(VCost& cost, QWidget* parent = nullptr);

 protected:
  void UpdateControls() override;

 private:
  void BindOwnFields(VCost& cost);

  VProperty& property_;
  QComboBox* scope_;
  QComboBox* group_;
  QRadioButton* income_;
  QRadioButton* capital_;
  TPercentEdit* discountRate_;
  QWidget* discountLabel_ = nullptr;
};

}  // namespace brantor
