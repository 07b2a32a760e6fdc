#include "dialogs/schedules/void_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>
#include <algorithm>
#include <tuple>

#include "core/profiles/void_period.h"
#include "ui/forms/dialog_on_copy.h"
#include "ui/forms/section_form.h"

namespace brantor {

namespace {

// A spin edit of months from 0 to 20, showing 3 until a period is loaded; widened to hold a
// stored delay beyond those limits, so that OK does not change it.
QSpinBox* NewMonths(const char* name, int stored) {
  auto* months = new QSpinBox;
  months->setObjectName(name);
  months->setRange(std::min(0, stored), std::max(20, stored));
  months->setValue(3);
  return months;
}

}  // namespace

TVoidDlgForm::TVoidDlgForm(VVoidPeriod& period, QWidget* parent) : TBrantorDialog(parent) {
  setWindowTitle("Void Periods");
  TSectionForm form(NewSinglePage(Body(), "General"));
  const std::tuple<const char*, const char*, TVoidPeriodKind> kinds[] = {
      {"btnInitialVoid", "Initial Void", TVoidPeriodKind::InitialVoid},
      {"btnFinalVoid", "Final Void", TVoidPeriodKind::FinalVoid},
      {"btnRentFree", "Rent Free", TVoidPeriodKind::RentFree}};
  for (const auto& [name, caption, kind] : kinds) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    form.AddField(box);
    Fields().Flag(box, period.Periods, VVoidPeriod::Mask(kind));
  }
  QSpinBox* startDelay = NewMonths("StartDelay", period.StartDelay);
  QSpinBox* endDelay = NewMonths("EndDelay", period.EndDelay);
  form.AddRow("Start Delay:", NewFieldRow({startDelay, new QLabel("months")}));
  form.AddRow("End Delay:", NewFieldRow({endDelay, new QLabel("months")}));
  form.EndPage();
  // The frequency is not edited here: the copy keeps it.
  Fields().Integer(startDelay, period.StartDelay).Integer(endDelay, period.EndDelay);
  Fields().Load();
}

bool TVoidDlgForm::Execute(VVoidPeriod& period, QWidget* parent) {
  return ExecuteDialogOnCopy<TVoidDlgForm>(period, parent);
}

}  // namespace brantor
