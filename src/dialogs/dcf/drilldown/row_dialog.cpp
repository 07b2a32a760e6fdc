/*
 * Shows the payments of one row, formatted before the base dialog is built, modally with a single
 * Close button.
 */
#include "dialogs/dcf/drilldown/row_dialog.h"

#include "dialogs/dcf/drilldown/drilldown_tables.h"

namespace brantor {

TRowDlgForm::TRowDlgForm(const VRow& row, QWidget* parent)
    : TTableDlgForm("Row Payments", RowPaymentsTable(row), parent) {
  UseSingleButton("Close", true);
}

void TRowDlgForm::Execute(const VRow& row, QWidget* parent) {
  TRowDlgForm(row, parent).exec();
}

}  // namespace brantor
