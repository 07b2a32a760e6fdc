/*
 * Asks for a percentage and, on OK, has VMockData raise the model's rents by it; Cancel returns
 * before the model is touched.
 */
#include "dialogs/test_data/test_data_update_dialog.h"

#include "files/generator/mock_data.h"
#include "ui/editors/percent_edit.h"
#include "ui/forms/section_form.h"

namespace brantor {

TTestDataUpdateDlgForm::TTestDataUpdateDlgForm(double& increase, QWidget* parent)
    : TBrantorDialog(parent) {
  setObjectName("TestDataUpdateDlgForm");
  setWindowTitle("Update Test Data");
  TSectionForm form(NewSinglePage(Body(), "Units"));
  auto* rentIncrease = new TPercentEdit;
  rentIncrease->setObjectName("RentIncrease");
  form.AddRow("Increase rent by", rentIncrease);
  form.EndPage();
  Fields().Percent(rentIncrease, increase);
  Fields().Load();
}

bool TTestDataUpdateDlgForm::Execute(VModel& model, QWidget* parent) {
  // Holds the percentage itself, so 5 means 5%, and is declared before the dialog because the
  // dialog's field refers to it.
  double increase = 5;
  TTestDataUpdateDlgForm dialog(increase, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  VMockData(model).IncreaseRents(increase);
  return true;
}

}  // namespace brantor
