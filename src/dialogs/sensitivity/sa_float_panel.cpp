/*
 * Edits the step, variance and step count of one sensitivity category. LoadCategory fills the
 * editors through TSAStepSettings and SaveCategory writes them back the same way. The step's
 * number format depends on both the category and the variance, so it is renewed on loading and
 * whenever the variance changes.
 */
#include "dialogs/sensitivity/sa_float_panel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QSpinBox>

#include "dialogs/sensitivity/sa_step_settings.h"
#include "ui/editors/number_edit.h"
#include "ui/forms/form_widgets.h"
#include "ui/forms/named_widget.h"

namespace brantor {

namespace {

// These are indexes into the Variance combo and must follow the order of its items.
enum { kAmount, kPercentage };

}  // namespace

TSAFloatPanelForm::TSAFloatPanelForm(QWidget* parent)
    : QWidget(parent),
      Step(Named(new TNumberEdit, "Step")),
      Variance(Named(new QComboBox, "Variance")),
      StepCount(NewSpin("StepCount", 1, 99)) {
  setObjectName("SAFloatPanel");
  Variance->addItems({"Amount", "Percentage"});
  auto* form = new QFormLayout(this);
  form->setContentsMargins(0, 0, 0, 0);
  form->addRow("Step:", Step);
  form->addRow("Variance:", Variance);
  form->addRow("Steps:", StepCount);
  connect(Variance, &QComboBox::currentIndexChanged, this, [this] { UpdateStepFormat(); });
}

void TSAFloatPanelForm::LoadCategory(const TSACategory& category) {
  // Kept for later format updates, so the category must outlive its use by this panel.
  category_ = &category;
  const TSAStepSettings settings = TSAStepSettings::Of(category);
  Step->SetValue(settings.Step);
  StepCount->setValue(settings.StepCount);
  // Silences the combo until this method returns; the format is then set once, by the explicit
  // call below, even when the index did not change.
  const QSignalBlocker quiet(Variance);
  Variance->setCurrentIndex(settings.Percentage ? kPercentage : kAmount);
  Variance->setEnabled(settings.VarianceChoosable);
  UpdateStepFormat();
}

void TSAFloatPanelForm::SaveCategory(TSACategory& category) const {
  TSAStepSettings settings;
  settings.Step = Step->Value();
  settings.StepCount = StepCount->value();
  settings.Percentage = Variance->currentIndex() == kPercentage;
  settings.SaveTo(category);
}

void TSAFloatPanelForm::UpdateStepFormat() {
  // The variance can change before a category has been loaded.
  if (category_ == nullptr) return;
  Step->SetPattern(StepFormat(*category_, Variance->currentIndex() == kPercentage));
}

}  // namespace brantor
