/*
 * Binds one text editor straight to the tenure's name, with no working copy in between, and
 * reports whether the dialog was accepted.
 */
#include "dialogs/tenure/freehold_dialog.h"

#include <QLineEdit>

#include "core/model/tenures/tenure.h"
#include "ui/forms/named_widget.h"
#include "ui/forms/section_form.h"

namespace brantor {

TFreeholdDlgForm::TFreeholdDlgForm(VTenure& tenure, QWidget* parent) : TBrantorDialog(parent) {
  setWindowTitle("Freehold");
  QWidget* page = NewSinglePage(Body(), "Details");
  TSectionForm form(page);
  form.AddSection("General");
  QLineEdit* name = NewText("Name");
  name->setMinimumWidth(220);
  form.AddRow("Name:", name);
  form.EndPage();
  Fields().Text(name, tenure.Name);
  // Loading has to follow the binding, since it fills the editors that are bound by then.
  Fields().Load();
  name->setFocus();
}

bool TFreeholdDlgForm::Execute(VTenure& tenure, QWidget* parent) {
  TFreeholdDlgForm dialog(tenure, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace brantor
