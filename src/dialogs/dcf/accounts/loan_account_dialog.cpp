/*
 * Shows a loan's account as a table, leaving the grid and window to TTableDlgForm and setting only
 * the title, button, column stretch and size. Execute runs the dialog modally as a temporary, so
 * the loan need only last for the call.
 */
#include "dialogs/dcf/accounts/loan_account_dialog.h"

#include <QHeaderView>

#include "core/model/finance/loan.h"
#include "dialogs/dcf/drilldown/drilldown_tables.h"
#include "dialogs/dcf/grid/copyable_table_view.h"

namespace brantor {

TLoanAccountDlgForm::TLoanAccountDlgForm(const VLoan& loan, const std::string& currencyCode,
                                         QWidget* parent)
    : TTableDlgForm("Loan Account", LoanAccountTable(loan.Account, currencyCode), parent) {
  UseSingleButton("OK", true);
  Grid().horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  resize(640, 360);
}

void TLoanAccountDlgForm::Execute(const VLoan& loan, const std::string& currencyCode,
                                  QWidget* parent) {
  TLoanAccountDlgForm(loan, currencyCode, parent).exec();
}

}  // namespace brantor
