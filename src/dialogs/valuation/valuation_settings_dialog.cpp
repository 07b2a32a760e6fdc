/*
 * Runs a modal form on a copy of the valuation settings and gives the copy back only when the
 * dialog is accepted. The constructor builds the controls and binds them to the fields of shown_,
 * so that loading fills the controls from shown_ and storing does the reverse. Whether the
 * settings override their parent decides which values are shown and whether the controls can be
 * edited. Saving passes shown_ to override_ without reading the controls, so they must have been
 * stored by then.
 */
#include "dialogs/valuation/valuation_settings_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include "ui/editors/enum_combo.h"
#include "ui/editors/percent_edit.h"
#include "ui/forms/named_widget.h"
#include "ui/forms/section_form.h"
#include "ui/forms/tab_order.h"

namespace brantor {

namespace {

TEnumCombo* NewChoiceCombo(const char* name, const TEnumChoices& choices) {
  auto* combo = Named(new TEnumCombo, name);
  combo->SetChoices(choices);
  return combo;
}

}  // namespace

TValuationSettingsDlgForm::TValuationSettingsDlgForm(VValuationSettings& settings,
                                                     const VValuationSettings* parent,
                                                     QWidget* parentWidget)
    : TBrantorDialog(parentWidget),
      override_(settings, parent),
      shown_(override_.Shown()),
      chkOverride_(Named(new QCheckBox("Override"), "chkOverride")) {
  setObjectName("ValuationSettingsDlgForm");
  setWindowTitle("Settings");
  // The bindings must exist before ShowSettings loads the controls through them.
  BindFields();
  chkOverride_->setChecked(override_.Overriding());
  // Settings without a parent have nothing to override, so the box is hidden, though it still
  // exists and takes its place in the bindings' code.
  chkOverride_->setVisible(override_.HasParent());
  // Qt emits clicked only for the user's own action, not for setChecked, so setting the box from
  // code never runs OverrideClick.
  connect(chkOverride_, &QCheckBox::clicked, this, &TValuationSettingsDlgForm::OverrideClick);
  ShowSettings();
  // expandedTo takes the larger of each dimension: a hint of 300 by 500 gives 360 by 500, and the
  // height of 0 leaves the hint's height as it is.
  setFixedSize(sizeHint().expandedTo(QSize(360, 0)));
}

void TValuationSettingsDlgForm::BindFields() {
  QWidget* page = NewSinglePage(Body(), "Valuation");
  TSectionForm form(page);
  form.AddSection("Year's Purchase");
  auto* ypMethods = new QButtonGroup(this);
  const char* ypNames[] = {"rbAnnuallyInArrears", "rbQuarterlyInAdvance", "rbMonthlyInAdvance"};
  const char* ypCaptions[] = {"Annually in Arrears", "Quarterly in Advance", "Monthly in Advance"};
  // The loop index is the button's id in the group and is cast to and from TYPMethod below, so the
  // names, the captions and the enumeration must keep one order.
  for (int method = 0; method < 3; ++method) {
    auto* button = Named(new QRadioButton(ypCaptions[method]), ypNames[method]);
    ypMethods->addButton(button, method);
    form.AddField(button);
    group_.push_back(button);
  }
  auto* nominal = Named(new QCheckBox("Nominal"), "chkNominal");
  form.AddField(nominal);

  form.AddSection("Sinking Fund");
  auto* sinkingFund = Named(new TPercentEdit, "SinkingFund");
  auto* taxRate = Named(new TPercentEdit, "TaxRate");
  QLabel* sinkingFundLabel = form.AddRow("Sinking Fund:", sinkingFund);
  QLabel* taxRateLabel = form.AddRow("Tax Rate:", taxRate);
  auto* correction = Named(new QCheckBox("Correction"), "chkCorrection");
  auto* dualRate = Named(new QCheckBox("Dual Rate on Excess"), "chkDualRateOnExcess");
  form.AddField(correction);
  form.AddField(dualRate);
  form.AddField(chkOverride_);

  form.AddSection("Purchaser's Costs");
  TEnumCombo* position = NewChoiceCombo(
      "PurchCostsPosition", {{0, "Before Capital Expenditure"}, {1, "After Capital Expenditure"}});
  QLabel* positionLabel = form.AddRow("Position:", position);
  form.AddSection("Options");
  TEnumCombo* hardcore = NewChoiceCombo("HardcoreMethod", {{0, "Single Rate"}, {1, "Layer Rate"}});
  TEnumCombo* reversion =
      NewChoiceCombo("ReversionEvent", {{0, "Next"}, {1, "Review"}, {2, "Relet"}});
  TEnumCombo* basis =
      NewChoiceCombo("RunningYieldsBasis", {{0, "Gross"}, {1, "Net"}, {2, "Net Say"}});
  QLabel* hardcoreLabel = form.AddRow("Hardcore Method:", hardcore);
  QLabel* reversionLabel = form.AddRow("Reversion Event:", reversion);
  QLabel* basisLabel = form.AddRow("Running Yields Basis:", basis);
  form.EndPage();
  // chkOverride_ stays out of the group: disabled with the rest, it could not be clicked to start
  // overriding. The three radio buttons joined in the loop above.
  group_.insert(group_.end(), {nominal, sinkingFundLabel, sinkingFund, taxRateLabel, taxRate,
                               correction, dualRate, positionLabel, position, hardcoreLabel,
                               hardcore, reversionLabel, reversion, basisLabel, basis});
  SetTabOrder({ypMethods->button(0), ypMethods->button(1), ypMethods->button(2), nominal,
               sinkingFund, taxRate, correction, dualRate, chkOverride_, position, hardcore,
               reversion, basis});

  Fields()
      // A stored method beyond the three checks none, and no button checked keeps it.
      .Custom(
          [this, ypMethods] {
            // An exclusive group does not let its checked button be unchecked, so the rule is
            // lifted while all are cleared. Without this the button of an earlier load could stay
            // checked.
            ypMethods->setExclusive(false);
            for (QAbstractButton* button : ypMethods->buttons()) button->setChecked(false);
            ypMethods->setExclusive(true);
            // button() returns null for an id the group lacks, which is how a method of 3 or more
            // ends with none checked.
            if (QAbstractButton* button = ypMethods->button(static_cast<int>(shown_.YPMethod)))
              button->setChecked(true);
          },
          [this, ypMethods] {
            // checkedId() is -1 when no button is checked.
            if (ypMethods->checkedId() >= 0)
              shown_.YPMethod = static_cast<TYPMethod>(ypMethods->checkedId());
          })
      .Boolean(nominal, shown_.UseNominalRate)
      .Percent(sinkingFund, shown_.SinkingFund)
      .Percent(taxRate, shown_.TaxRate)
      .Boolean(correction, shown_.Correction)
      .Boolean(dualRate, shown_.DualRateOnExcess)
      .Enumeration(position, shown_.PurchCostsPosition)
      .Enumeration(hardcore, shown_.HardcoreMethod)
      .Enumeration(reversion, shown_.ReversionEvent)
      .Enumeration(basis, shown_.RunningYieldsBasis);
}

// Takes the values from override_ afresh, since a change of the override state can change whose
// settings are shown. shown_ is assigned in place and before the load, because the controls are
// bound to its fields.
void TValuationSettingsDlgForm::ShowSettings() {
  shown_ = override_.Shown();
  Fields().Load();
  for (QWidget* widget : group_) widget->setEnabled(override_.Overriding());
}

// The controls are stored first because SetOverriding is given shown_, and ShowSettings then
// overwrites it: figures typed since the last store would otherwise not reach either. The box
// already has its new state when clicked arrives.
void TValuationSettingsDlgForm::OverrideClick() {
  Fields().Store();
  override_.SetOverriding(chkOverride_->isChecked(), shown_);
  ShowSettings();
}

void TValuationSettingsDlgForm::SaveSettings() {
  override_.Save(shown_);
}

bool TValuationSettingsDlgForm::Execute(VValuationSettings& settings,
                                        const VValuationSettings* parent, QWidget* parentWidget) {
  // Copied whole: the settings' own Assign leaves OverrideParent, which this dialog sets.
  VValuationSettings copy = settings;
  // The dialog works on copy and does not own it, so copy is declared first and outlives it.
  TValuationSettingsDlgForm dialog(copy, parent, parentWidget);
  if (dialog.exec() != QDialog::Accepted) return false;
  // Must come before the assignment, as it is what brings the edited values into copy.
  dialog.SaveSettings();
  settings = copy;
  return true;
}

}  // namespace brantor
