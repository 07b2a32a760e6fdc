/*
 * Edits a capitalisation profile, adapting the rate fields to the chosen valuation and exit
 * methods. The constructor builds the rows, binds them to the profile, loads them and only then
 * connects the signals. Any change of method goes through UpdateRateControls, which asks
 * TCapRateLayout for the labels and for which rates apply. For the Shortcut DCF method the excess
 * rate field shows a growth figure worked out from the two rates, refreshed whenever the user
 * leaves either of them.
 */
#include "dialogs/unit/cap/cap_rate_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "core/profiles/cap_profile.h"
#include "dialogs/unit/cap/cap_rate_layout.h"
#include "ui/editors/enum_combo.h"
#include "ui/editors/percent_edit.h"
#include "ui/forms/dialog_on_copy.h"
#include "ui/forms/section_form.h"
#include "ui/guards/slot_guard.h"

namespace brantor {

namespace {

// The combo's values are the numbers of TCapMethod, so the choices given to method_ must keep
// matching that enum.
TCapMethod MethodOf(const TEnumCombo& combo) {
  return static_cast<TCapMethod>(combo.Value());
}

QString Caption(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

TCapRateDlgForm::TCapRateDlgForm(VCapProfile& profile, bool nameEditable, QWidget* parent)
    : TBrantorDialog(parent), method_(new TEnumCombo), exitMethod_(new QComboBox) {
  setWindowTitle("Capitalisation Profile");
  TSectionForm form(NewSinglePage(Body(), "General"));
  form.AddSection("General");
  auto* name = new QLineEdit;
  name->setObjectName("Name");
  name->setEnabled(nameEditable);
  form.AddRow("Name:", name);

  form.AddSection("Valuation");
  method_->setObjectName("Method");
  method_->SetChoices(
      {{0, "Term & Reversion"}, {1, "Hardcore"}, {2, "Shortcut DCF"}, {3, "Initial Yield"}});
  form.AddRow("Method:", method_);
  rate1_ = AddRate(form, "Rate1");
  rate2_ = AddRate(form, "Rate2");
  excessRate_ = AddRate(form, "ExcessRate");

  form.AddSection("Exit Valuation");
  exitMethod_->setObjectName("ExitMethod");
  // A plain combo with three of the methods, so an item's position need not be the method's
  // number; TCapRateLayout converts between the two on loading, storing and updating.
  exitMethod_->addItems({"Term & Reversion", "Hardcore", "Initial"});
  form.AddRow("Method:", exitMethod_);
  exitRate1_ = AddRate(form, "ExitRate1");
  exitRate2_ = AddRate(form, "ExitRate2");
  auto* note = new QLabel("Note: For Equivalent Yield, enter the same rate in both fields.");
  note->setObjectName("lblExitNote");
  note->setWordWrap(true);
  form.AddFilling(note);

  Fields()
      .Text(name, profile.Name)
      .Enumeration(method_, profile.Method)
      .Percent(rate1_.Edit, profile.Rate1.Value)
      .Percent(rate2_.Edit, profile.Rate2.Value)
      .Percent(excessRate_.Edit, profile.ExcessRate.Value)
      .Custom(
          [this, &profile] {
            exitMethod_->setCurrentIndex(TCapRateLayout::ExitItem(profile.ExitMethod));
          },
          [this, &profile] {
            profile.ExitMethod = TCapRateLayout::ExitMethodOfItem(exitMethod_->currentIndex());
          })
      .Percent(exitRate1_.Edit, profile.ExitRate1.Value)
      .Percent(exitRate2_.Edit, profile.ExitRate2.Value);
  Fields().Load();
  // Called directly because the signals are not connected yet, so loading the fields has not set
  // the labels or hidden the unused rates.
  UpdateRateControls();

  ConnectGuarded(method_, &QComboBox::currentIndexChanged, this, [this] { UpdateRateControls(); });
  ConnectGuarded(exitMethod_, &QComboBox::currentIndexChanged, this,
                 [this] { UpdateRateControls(); });
  ConnectGuarded(rate1_.Edit, &TPercentEdit::editingFinished, this, [this] { Rate1Left(); });
  ConnectGuarded(rate2_.Edit, &TPercentEdit::editingFinished, this,
                 [this] { UpdateImpliedGrowth(); });
  resize(400, 470);
}

bool TCapRateDlgForm::Execute(VCapProfile& profile, bool nameEditable, QWidget* parent) {
  return ExecuteDialogOnCopy<TCapRateDlgForm>(profile, parent, nameEditable);
}

// Adds the row without a caption, since the text depends on the method and is set by
// UpdateRateControls. The label is returned with the editor so both can be shown or hidden
// together; for "Rate1" it is named "lblRate1".
TCapRateDlgForm::TRate TCapRateDlgForm::AddRate(TSectionForm& form, const char* name) {
  auto* edit = new TPercentEdit;
  edit->setObjectName(name);
  QLabel* label = form.AddRow({}, edit);
  label->setObjectName(QString("lbl") + name);
  return {label, edit};
}

void TCapRateDlgForm::UpdateRateControls() {
  const TCapMethod method = MethodOf(*method_);
  // The order matters, as the position is the index RateLabel expects.
  const TRate* rates[] = {&rate1_, &rate2_, &excessRate_};
  for (int index = 0; index < 3; ++index)
    rates[index]->Label->setText(Caption(TCapRateLayout::RateLabel(method, index)));
  const bool second = TCapRateLayout::HasSecondRate(method);
  // The second rate and the excess rate appear or disappear together. Hiding them leaves their
  // values in the editors.
  for (const TRate* rate : {&rate2_, &excessRate_}) {
    rate->Label->setVisible(second);
    rate->Edit->setVisible(second);
  }
  // Even when visible, the excess rate can be edited only for methods in which it is typed.
  excessRate_.Edit->setEnabled(TCapRateLayout::ExcessRateTyped(method));

  const TCapMethod exitMethod = TCapRateLayout::ExitMethodOfItem(exitMethod_->currentIndex());
  exitRate1_.Label->setText(Caption(TCapRateLayout::ExitRateLabel(exitMethod, 0)));
  exitRate2_.Label->setText(Caption(TCapRateLayout::ExitRateLabel(exitMethod, 1)));
  const bool secondExit = TCapRateLayout::HasSecondRate(exitMethod);
  exitRate2_.Label->setVisible(secondExit);
  exitRate2_.Edit->setVisible(secondExit);
  // Comes last so that switching to Shortcut DCF fills in the growth at once, without waiting for
  // a rate to be edited.
  UpdateImpliedGrowth();
}

// Overwrites the excess rate, so for any other method it returns first and leaves the typed value
// alone.
void TCapRateDlgForm::UpdateImpliedGrowth() {
  if (MethodOf(*method_) != TCapMethod::ShortcutDCF) return;
  excessRate_.Edit->SetValue(
      TCapRateLayout::ImpliedGrowth(rate1_.Edit->Value(), rate2_.Edit->Value()));
}

// Offers the first rate as the second while that is still 0: entering 6 over 0 makes both 6, but a
// second rate of 7 stays. The growth is worked out after the copy so that it uses the new second
// rate.
void TCapRateDlgForm::Rate1Left() {
  if (rate2_.Edit->Value() == 0) rate2_.Edit->SetValue(rate1_.Edit->Value());
  UpdateImpliedGrowth();
}

}  // namespace brantor
