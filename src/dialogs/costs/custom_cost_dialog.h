#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/enums/enum_names.h"
#include "core/identity/object_list.h"
#include "core/profiles/recurrence.h"
#include "core/profiles/trigger.h"
#include "core/profiles/void_period.h"
#include "ui/forms/brantor_dialog.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace brantor {

class TDateEdit;
class TEnumCombo;
class TNumberEdit;
class TProfileCombo;
class TSectionForm;
class VCustomCost;

// What the property and portfolio cost dialogs share: a cost's name and amount, whether it is a
// receipt, its apportionment, the basis of its amount, its schedule with the rule of that
// schedule and the spread, and the growth profile inflating it. The rules are edited on the
// dialog's own copies, which reach the cost only on OK with everything else.
class TCustomCostDlgForm : public TBrantorDialog {
  Q_OBJECT

 protected:
  // cost: edited in place on OK; amounts in the currency of currencyCode, rates per area on
  // rateFormat.
  TCustomCostDlgForm(VCustomCost& cost, const std::string& currencyCode,
                     const std::string& rateFormat, QWidget* parent);

  // The rows of each group, for the dialog to lay out in its own order.
  void AddName(TSectionForm& form);
  void AddAmount(TSectionForm& form);
  void AddApportionment(TSectionForm& form);
  void AddBasis(TSectionForm& form);
  // captions: of the triggered and void schedules.
  void AddSchedule(TSectionForm& form, const char* triggered, const char* voided);
  void AddInflation(TSectionForm& form);
  // Binds every shared field (the dialog then binds its own and loads them all) and fills the
  // growth profiles: "Local" with the cost's own, then
  // propertyProfiles and masterProfiles, then the profile in use when it is none of these.
  void BindFields(const TNamedObjects& propertyProfiles, const TNamedObjects& masterProfiles);
  // Enables the controls the basis, schedule and inflation allow, and sets the amount's editor.
  virtual void UpdateControls();
  // Runs UpdateControls whenever button is clicked.
  void UpdateOnClick(QAbstractButton* button);

  VCustomCost& cost_;

 private:
  // Shows the amount with the pattern of basis and sets what may be typed for it.
  void ShowAmountAs(TCostBasis basis);
  void EditSchedule();
  void EditGrowthProfile();

  std::string amountFormat_;
  std::string rateFormat_;
  VRecurrence recurrence_;
  VTrigger trigger_;
  VVoidPeriod voidPeriod_;

  TNumberEdit* amount_;
  std::array<QRadioButton*, 4> bases_{};      // in the order of TCostBasis
  std::array<QRadioButton*, 4> schedules_{};  // in the order of TCostSchedule
  TDateEdit* nonRecurringDate_ = nullptr;
  std::vector<QWidget*> spread_;
  QCheckBox* inflation_ = nullptr;
  std::vector<QWidget*> growth_;
  TProfileCombo* growthProfile_ = nullptr;
};

}  // namespace brantor
