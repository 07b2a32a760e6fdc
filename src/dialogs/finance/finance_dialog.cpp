/*
 * Shows an investment's loans in a grid, with side buttons to add and delete and a double click to
 * edit. The grid reads the loan list through loans_, so code that changes a loan or the list
 * directly has to call DataChanged afterwards. Grid record numbers serve as indexes into that
 * list. Execute runs the dialog on a copy of the finance, so cancelling here also drops loans
 * already confirmed in the loan dialog.
 */
#include "dialogs/finance/finance_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/model/finance/finance.h"
#include "core/model/finance/loan.h"
#include "dialogs/finance/loan_dialog.h"
#include "dialogs/finance/loan_source.h"
#include "ui/forms/dialog_on_copy.h"
#include "ui/forms/push_button.h"
#include "ui/grid/grid_view.h"
#include "ui/guards/slot_guard.h"
#include "ui/prompts/message_boxes.h"
#include "ui/system/brantor_system.h"

namespace brantor {

TFinanceDlgForm::TFinanceDlgForm(VFinance& finance, const std::string& currencyCode,
                                 QWidget* parent)
    : TBrantorDialog(parent),
      finance_(finance),
      currencyCode_(currencyCode),
      loans_(new TdsLoan(this)),
      grid_(new TGridView) {
  setObjectName("FinanceDlgForm");
  setWindowTitle("Finance");
  grid_->setObjectName("tvLoans");
  grid_->SetQuickEdit(false, false, {});
  grid_->setShowGrid(false);
  grid_->SetFillsView(true);
  loans_->SetCurrencyCode(currencyCode);
  loans_->SetLoans(&finance.Loans);
  grid_->SetSource(loans_);

  QPushButton* add = NewSideButton("Add", "btnAdd");
  QPushButton* remove = NewSideButton("Delete", "btnDelete");
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(add);
  buttons->addWidget(remove);
  buttons->addStretch(1);
  auto* layout = new QHBoxLayout(Body());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(grid_, 1);
  layout->addLayout(buttons);
  ConnectGuarded(add, &QPushButton::clicked, this, [this] { AddLoan(); });
  ConnectGuarded(remove, &QPushButton::clicked, this, [this] { DeleteLoan(); });
  ConnectGuarded(grid_, &QAbstractItemView::doubleClicked, this, [this] {
    if (IsMouseOverRecordCell(*grid_)) EditLoan();
  });
  resize(460, 280);
}

bool TFinanceDlgForm::Execute(VFinance& finance, const std::string& currencyCode, QWidget* parent) {
  return ExecuteDialogOnCopy<TFinanceDlgForm>(finance, parent, currencyCode);
}

void TFinanceDlgForm::AddLoan() {
  // The pointer owns the new loan until the loan dialog is confirmed, so cancelling destroys it.
  // On OK, release hands it to the list.
  auto loan = std::make_unique<VLoan>(&finance_.Loans);
  if (!TLoanDlgForm::Execute(*loan, currencyCode_, this)) return;
  const int record = finance_.Loans.Add(loan.release());
  loans_->DataChanged();
  // Focused after the refresh, since the grid has to know the added record first.
  grid_->FocusRecord(record);
}

void TFinanceDlgForm::EditLoan() {
  const int record = grid_->FocusedRecord();
  // A negative record means that no loan is focused, so there is nothing to index.
  if (record < 0) {
    if (GetBrantorSystem().MessageBoxes().Confirm("Add new loan?")) AddLoan();
    return;
  }
  if (TLoanDlgForm::Execute(*finance_.Loans.GetItem(record), currencyCode_, this))
    loans_->DataChanged();
  // The same record is focused again whether the edit was confirmed or cancelled.
  grid_->FocusRecord(record);
}

void TFinanceDlgForm::DeleteLoan() {
  const int record = grid_->FocusedRecord();
  if (record < 0) return;
  // Deletes through the grid's source rather than the list, so no DataChanged call follows here as
  // it does after adding.
  if (GetBrantorSystem().MessageBoxes().Confirm("Delete loan?")) loans_->Delete(record);
}

}  // namespace brantor
