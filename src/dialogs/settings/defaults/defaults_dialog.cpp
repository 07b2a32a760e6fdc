/*
 * Edits the cash-flow term, the Year's Purchase method and the nominal-rate flag of a VDefaults
 * object. The constructor builds the widgets, binds each to its field and loads the values;
 * Execute runs the dialog on a copy, which Validate writes to the file.
 */
#include "dialogs/settings/defaults/defaults_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include "core/settings/defaults.h"
#include "ui/forms/dialog_on_copy.h"
#include "ui/forms/section_form.h"
#include "ui/guards/slot_guard.h"

namespace brantor {

TDefaultsDlgForm::TDefaultsDlgForm(VDefaults& defaults, QWidget* parent)
    : TBrantorDialog(parent), defaults_(defaults), ypMethod_(new QButtonGroup(this)) {
  setWindowTitle("Defaults");
  TSectionForm form(NewSinglePage(Body(), "General"));
  form.AddSection("Cashflow");
  auto* term = new QSpinBox;
  term->setObjectName("CashflowTerm");
  term->setRange(1, VDefaults::kMaxCashflowTerm);
  form.AddRow("Cashflow Term:", NewFieldRow({term, new QLabel("years")}));

  form.AddSection("Year's Purchase");
  const char* const methods[] = {"Annually in Arrears", "Quarterly in Advance",
                                 "Monthly in Advance"};
  for (int method = 0; method < 3; ++method) {
    // The loop index is also the button's id and is cast to and from TYPMethod below, so the
    // captions must stay in the order of that enum's values.
    auto* button = new QRadioButton(methods[method]);
    button->setObjectName(QString("YPMethod%1").arg(method));
    ypMethod_->addButton(button, method);
    form.AddField(button);
  }
  auto* nominal = new QCheckBox("Nominal");
  nominal->setObjectName("Nominal");
  form.AddField(nominal);
  form.EndPage();

  Fields()
      .Integer(term, defaults.CashflowTerm)
      .Custom(
          [this, &defaults] {
            // A stored method without a button gives null here, and no radio button is then
            // checked.
            if (QAbstractButton* chosen = ypMethod_->button(static_cast<int>(defaults.YPMethod)))
              chosen->setChecked(true);
          },
          [this, &defaults] {
            // checkedId() is -1 while nothing is checked; the stored method is then kept rather
            // than overwritten by an invalid one.
            const int chosen = ypMethod_->checkedId();
            if (chosen >= 0) defaults.YPMethod = static_cast<TYPMethod>(chosen);
          })
      .Boolean(nominal, defaults.UseNominalRate);
  // Loading comes last, once the widgets exist and are bound. The bindings refer to the caller's
  // defaults, which must outlive the dialog.
  Fields().Load();
}

bool TDefaultsDlgForm::Execute(VDefaults& defaults, QWidget* parent) {
  // The file is read before the copy is made, so the dialog opens with the stored values.
  defaults.LoadFromFile();
  return ExecuteDialogOnCopy<TDefaultsDlgForm>(defaults, parent);
}

bool TDefaultsDlgForm::Validate() {
  // The copy carries the file's name; the caller takes it over only when it was written.
  return Guarded([this] { defaults_.SaveToFile(); });
}

}  // namespace brantor
