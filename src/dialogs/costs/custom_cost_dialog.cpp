/*
 * Creates the rows shared by the cost dialogs and ties them to the cost's fields. A derived dialog
 * first adds every row, then calls BindFields, which uses the controls those rows created, and
 * finally loads the fields and calls UpdateControls. Clicks on the basis, schedule and inflation
 * buttons lead back to UpdateControls, which sets the enabling and the amount's pattern from what
 * is checked. The schedule's rules are edited in three members, filled from the cost on loading
 * and assigned back on storing.
 */
#include "dialogs/costs/custom_cost_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <limits>

#include "core/model/costs/custom_cost.h"
#include "core/options/currency_format.h"
#include "dialogs/profiles/chosen_profile_edit.h"
#include "dialogs/profiles/profile_choices.h"
#include "dialogs/schedules/recurrence_dialog.h"
#include "dialogs/schedules/trigger_dialog.h"
#include "dialogs/schedules/void_dialog.h"
#include "ui/editors/date_edit.h"
#include "ui/editors/enum_combo.h"
#include "ui/editors/number_edit.h"
#include "ui/editors/profile_combo.h"
#include "ui/forms/form_widgets.h"
#include "ui/forms/named_widget.h"
#include "ui/forms/push_button.h"
#include "ui/forms/section_form.h"
#include "ui/guards/slot_guard.h"

namespace brantor {

namespace {

const TEnumChoices kApportionMethods{{0, "(Default)"}, {1, "ERV"}, {2, "Area"}, {3, "Number"}};

// The checked button's index in buttons, or current when none is checked.
template <typename Enum, std::size_t Count>
Enum CheckedOf(const std::array<QRadioButton*, Count>& buttons, Enum current) {
  // The index is the enum's value, so buttons have to stand in the enum's order: with the third
  // one checked, the result is the value 2.
  for (std::size_t index = 0; index < Count; ++index)
    if (buttons[index]->isChecked()) return static_cast<Enum>(index);
  return current;
}

// Checks the button of value; a value without a button leaves the checked one.
template <typename Enum, std::size_t Count>
void Check(const std::array<QRadioButton*, Count>& buttons, Enum value) {
  const auto index = static_cast<std::size_t>(value);
  // A negative value becomes a huge index in the cast, so this one comparison guards both ends of
  // the array.
  if (index < Count) buttons[index]->setChecked(true);
}

template <std::size_t Count>
void NewRadios(std::array<QRadioButton*, Count>& buttons,
               const std::array<std::pair<const char*, const char*>, Count>& captions,
               QObject* owner) {
  // The buttons of a set are spread over several rows, and the group keeps them exclusive wherever
  // they are placed.
  auto* group = new QButtonGroup(owner);
  for (std::size_t index = 0; index < Count; ++index) {
    buttons[index] = Named(new QRadioButton(captions[index].first), captions[index].second);
    group->addButton(buttons[index]);
  }
  // A set starts with one button checked, and its exclusive group then lets the user change the
  // choice but not clear it.
  buttons[0]->setChecked(true);
}

}  // namespace

// The members are initialised in the order of their declaration, so amountFormat_ is ready when
// amount_ is built with it.
TCustomCostDlgForm::TCustomCostDlgForm(VCustomCost& cost, const std::string& currencyCode,
                                       const std::string& rateFormat, QWidget* parent)
    : TBrantorDialog(parent),
      cost_(cost),
      amountFormat_(GetCurrencyNumberFormat(currencyCode, ",0")),
      rateFormat_(GetCurrencyNumberFormat(currencyCode, rateFormat)),
      amount_(Named(new TNumberEdit(nullptr, amountFormat_), "Amount")) {}

void TCustomCostDlgForm::AddName(TSectionForm& form) {
  form.AddRow("Name:", NewText("Name"));
}

void TCustomCostDlgForm::AddAmount(TSectionForm& form) {
  form.AddRow("Amount:", amount_);
  form.AddField(Named(new QCheckBox("Receipt"), "btnReceipt"));
}

void TCustomCostDlgForm::AddApportionment(TSectionForm& form) {
  auto* method = Named(new TEnumCombo, "ApportionMethod");
  method->SetChoices(kApportionMethods);
  form.AddRow("Apportionment:", method);
}

void TCustomCostDlgForm::AddBasis(TSectionForm& form) {
  NewRadios(bases_,
            {{{"Amount", "btnAmount"},
              {"% of Passing Rent", "btnPassingRent"},
              {"% of Rental Value", "btnERV"},
              {"Area Rate", "btnAreaRate"}}},
            this);
  form.AddField(NewFieldRow({bases_[0], bases_[1]}));
  form.AddField(NewFieldRow({bases_[2], bases_[3]}));
  // All four buttons are connected, since each basis may need another pattern for the amount.
  for (QRadioButton* basis : bases_) UpdateOnClick(basis);
}

void TCustomCostDlgForm::AddSchedule(TSectionForm& form, const char* triggered,
                                     const char* voided) {
  NewRadios(schedules_,
            {{{"Recurring", "btnRecurring"},
              {"Non-Recurring", "btnNonRecurring"},
              {triggered, "btnTriggered"},
              {voided, "btnVoid"}}},
            this);
  nonRecurringDate_ = Named(new TDateEdit, "NonRecurringDate");
  auto* edit = NewSideButton("Edit...", "btnEditSchedule");
  ConnectGuarded(edit, &QPushButton::clicked, this, [this] { EditSchedule(); });
  form.AddField(NewFieldRow({schedules_[0], edit}));
  form.AddField(NewFieldRow({schedules_[1], nonRecurringDate_}));
  form.AddField(schedules_[2]);
  form.AddField(schedules_[3]);
  // The spread cannot be negative, and only the range of int limits it upwards.
  QSpinBox* spread = NewSpin("Spread", 0, std::numeric_limits<int>::max());
  auto* months = new QLabel("month(s)");
  QLabel* label = form.AddRow("Spread:", NewFieldRow({spread, months}));
  // The label, the number and its unit are kept together so that UpdateControls can switch the
  // entire row.
  spread_ = {label, spread, months};
  for (QRadioButton* schedule : schedules_) UpdateOnClick(schedule);
}

void TCustomCostDlgForm::AddInflation(TSectionForm& form) {
  inflation_ = Named(new QCheckBox("Applied"), "InflationApplies");
  form.AddField(inflation_);
  growthProfile_ = Named(new TProfileCombo, "GrowthProfile");
  growthProfile_->setMinimumWidth(150);
  QToolButton* edit = NewEllipsis("btnEditGrowthProfile");
  ConnectGuarded(edit, &QToolButton::clicked, this, [this] { EditGrowthProfile(); });
  QLabel* label = form.AddRow("Profile:", NewFieldRow({growthProfile_, edit}));
  // These follow the check box as one, so the profile can be neither picked nor edited while
  // inflation is off.
  growth_ = {label, growthProfile_, edit};
  UpdateOnClick(inflation_);
}

void TCustomCostDlgForm::BindFields(const TNamedObjects& propertyProfiles,
                                    const TNamedObjects& masterProfiles) {
  // The functions below run long after this one returns. They capture the cost itself through this
  // reference, so it has to outlive the dialog.
  VCustomCost& cost = cost_;
  growthProfile_->SetProfiles(&cost.LocalGrowthProfile, propertyProfiles, masterProfiles);
  Fields()
      .Custom(
          [this, &cost] {
            // The copies must be filled before anything is edited, or OK would overwrite the
            // cost's rules with blank ones.
            recurrence_.Assign(cost.Recurrence);
            trigger_.Assign(cost.Trigger);
            voidPeriod_.Assign(cost.VoidPeriod);
          },
          [this, &cost] {
            // All three rules are stored, whichever schedule is checked. A recurrence edited
            // before the user switches to a trigger is therefore kept along with the trigger.
            cost.Recurrence.Assign(recurrence_);
            cost.Trigger.Assign(trigger_);
            cost.VoidPeriod.Assign(voidPeriod_);
          })
      .Text(findChild<QLineEdit*>("Name"), cost.Name)
      // The amount is given under its own basis, and so kept as loaded while that basis stands.
      .Custom(
          [this, &cost] {
            // The button is checked first, since UpdateControls later takes the pattern from the
            // checked button and has to arrive at the same one.
            Check(bases_, cost.Basis);
            ShowAmountAs(cost.Basis);
          },
          [this, &cost] { cost.Basis = CheckedOf(bases_, cost.Basis); })
      .Number(amount_, cost.Amount)
      .Boolean(findChild<QCheckBox*>("btnReceipt"), cost.Receipt)
      .Enumeration(findChild<TEnumCombo*>("ApportionMethod"), cost.ApportionMethod)
      .Date(nonRecurringDate_, cost.Date)
      .Integer(findChild<QSpinBox*>("Spread"), cost.Spread)
      .Custom([this, &cost] { Check(schedules_, cost.Schedule); },
              [this, &cost] { cost.Schedule = CheckedOf(schedules_, cost.Schedule); })
      .Boolean(inflation_, cost.ApplyInflation)
      .Custom([this, &cost] { growthProfile_->SetValue(&cost.GetGrowthProfile()); },
              [this, &cost] {
                // The cost's own profile gets this name on each OK, even when another profile is
                // the one chosen.
                cost.LocalGrowthProfile.Name = "Local";
                // Spaces alone count as a blank choice, which leaves the cost pointing at no
                // profile.
                PointAt(cost.GrowthProfileRef, growthProfile_->currentText().trimmed().isEmpty()
                                                   ? nullptr
                                                   : growthProfile_->Value());
              });
}

void TCustomCostDlgForm::UpdateControls() {
  for (QWidget* control : growth_) control->setEnabled(inflation_->isChecked());
  // Index 1 is the non-recurring button, as AddSchedule creates it second.
  nonRecurringDate_->setEnabled(schedules_[1]->isChecked());
  ShowAmountAs(CheckedOf(bases_, cost_.Basis));
  // The enum's value serves as the index here, so a new schedule needs its button at the matching
  // place in AddSchedule.
  const bool voided = schedules_[static_cast<int>(TCostSchedule::VoidPeriod)]->isChecked();
  for (QWidget* control : spread_) control->setEnabled(!voided);
}

void TCustomCostDlgForm::ShowAmountAs(TCostBasis basis) {
  // Amount and Rate differ in their pattern but share the figure that may be typed; every other
  // basis is a percentage.
  if (basis == TCostBasis::Amount) {
    amount_->SetPattern(amountFormat_);
    amount_->SetFigure(kAmountFigure);
  } else if (basis == TCostBasis::Rate) {
    amount_->SetPattern(rateFormat_);
    amount_->SetFigure(kAmountFigure);
  } else {
    // A share of the rent is bounded as the same cost's percentage in the costs grid.
    amount_->SetPattern("0.000%");
    amount_->SetFigure(kRateFigure);
  }
}

void TCustomCostDlgForm::UpdateOnClick(QAbstractButton* button) {
  ConnectGuarded(button, &QAbstractButton::clicked, this, [this] { UpdateControls(); });
}

void TCustomCostDlgForm::EditSchedule() {
  // The edit button stays enabled for each schedule. A non-recurring cost has no rule to edit,
  // only its date, so the click does nothing, and the same holds if no button were checked.
  switch (CheckedOf(schedules_, TCostSchedule::NonRecurring)) {
    case TCostSchedule::Recurring:
      TRecurrenceDlgForm::Execute(recurrence_, this);
      break;
    case TCostSchedule::Trigger:
      TTriggerDlgForm::Execute(trigger_, this);
      break;
    case TCostSchedule::VoidPeriod:
      TVoidDlgForm::Execute(voidPeriod_, this);
      break;
    case TCostSchedule::NonRecurring:
      break;
  }
}

// The profiles listed, the cost's own too, are changed at once, so a confirmed edit stays
// whatever this dialog's outcome.
void TCustomCostDlgForm::EditGrowthProfile() {
  // InItem says where the local profile belongs: in this dialog it is the cost's
  // LocalGrowthProfile, which BindFields listed first.
  EditChosenRateProfile(*growthProfile_, TLocalProfile::InItem, this);
}

}  // namespace brantor
