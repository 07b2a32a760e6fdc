/*
 * Edits the costs of a purchase or sale in a dialog, with a grid for the purchaser's costs and
 * fields for the rest. The grid works on working_, a copy, through the TdsValueCost source, while
 * the other fields are bound to the model through Fields(). ExecutePurchase and ExecuteSale differ
 * in the transaction they pass and in whether VAT is edited. On OK the copy is assigned back to
 * the transaction's costs.
 */
#include "dialogs/investment_costs/investment_costs_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/model/investment/investment.h"
#include "core/model/transactions/transaction_cost.h"
#include "dialogs/investment_costs/value_cost_source.h"
#include "ui/editors/percent_edit.h"
#include "ui/forms/section_form.h"
#include "ui/grid/grid_view.h"
#include "ui/guards/slot_guard.h"
#include "ui/prompts/message_boxes.h"
#include "ui/system/brantor_system.h"

namespace brantor {

namespace {

TPercentEdit* NewPercent(const char* name) {
  auto* edit = new TPercentEdit;
  edit->setObjectName(name);
  edit->setAlignment(Qt::AlignRight);
  edit->setMaximumWidth(110);
  return edit;
}

QPushButton* NewButton(const char* name, const char* caption) {
  auto* button = new QPushButton(caption);
  button->setObjectName(name);
  button->setToolTip(caption);
  return button;
}

// Both public entry points end here. The dialog lives only for this call, so the references it
// keeps to investment and costs need to last no longer than that.
bool ExecuteCosts(VInvestment& investment, VTransactionCost& costs, bool vat,
                  const QString& caption, QWidget* parent) {
  TInvestmentCostsDlgForm dialog(investment, costs, vat, parent);
  dialog.setWindowTitle(caption);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace

TInvestmentCostsDlgForm::TInvestmentCostsDlgForm(VInvestment& investment, VTransactionCost& costs,
                                                 bool vat, QWidget* parent)
    : TBrantorDialog(parent),
      costs_(new TdsValueCost(this)),
      grid_(new TGridView),
      vatElected_(new QCheckBox("VAT Elected")),
      vatRate_(NewPercent("VATRate")),
      sellersCosts_(NewPercent("SellersCosts")) {
  setObjectName("InvestmentCostsDlgForm");
  vatElected_->setObjectName("chkVATElected");
  TSectionForm form(NewSinglePage(Body(), "Costs"));
  form.AddField(vatElected_);
  vatRateLabel_ = form.AddRow("Rate:", vatRate_);
  grid_->setObjectName("tvCosts");
  grid_->setShowGrid(false);
  grid_->SetSortable(false);
  grid_->SetFillsView(true);
  auto* grid = new QWidget;
  auto* gridLayout = new QVBoxLayout(grid);
  gridLayout->setContentsMargins(0, 0, 0, 0);
  auto* gridLabel = new QLabel("Purchaser's Costs:");
  gridLabel->setBuddy(grid_);
  gridLayout->addWidget(gridLabel);
  gridLayout->addWidget(grid_);
  form.AddFilling(grid);
  QPushButton* insert = NewButton("btnInsertRow", "Insert Row");
  QPushButton* remove = NewButton("btnDeleteRow", "Delete Row");
  form.AddRow("Seller's Costs:", NewFieldRow({sellersCosts_, insert, remove}));
  // The VAT widgets are created in either case and only hidden for a sale, so the members are
  // valid pointers whether vat is set or not.
  for (QWidget* shown : std::initializer_list<QWidget*>{vatElected_, vatRateLabel_, vatRate_})
    shown->setVisible(vat);

  costs_->SetCurrencyCode(investment.GetAmountCurrencyCode());
  // The grid edits this copy, so rows inserted, changed or deleted before a Cancel do not reach
  // costs.
  working_.Assign(costs.PurchasersCosts);
  costs_->SetCosts(&working_);
  grid_->SetSource(costs_);
  // After the source, which shows the new-item row.
  grid_->SetQuickEdit(true, true, "Click here to add a new cost");
  // The loading half is empty because working_ has been filled above; only the writing back has
  // work to do.
  Fields()
      .Custom([] {},
              [this, &costs] {
                // A cell still being edited is posted first; otherwise its text would be missing
                // from working_ when the list is assigned to costs.
                grid_->PostEdit();
                costs.PurchasersCosts.Assign(working_);
              })
      .Percent(sellersCosts_, costs.SellersCost.Amount);
  // For a sale the VAT fields are not bound at all, so OK leaves the investment's VAT election and
  // rate as they were.
  if (vat) {
    Fields().Boolean(vatElected_, investment.VATElected).Percent(vatRate_, investment.VATRate);
  }
  // Comes after the last binding, so that the VAT fields are loaded along with the seller's costs.
  Fields().Load();
  ConnectGuarded(insert, &QPushButton::clicked, this, [this] { InsertRow(); });
  ConnectGuarded(remove, &QPushButton::clicked, this, [this] { DeleteRow(); });
  resize(480, 360);
}

bool TInvestmentCostsDlgForm::ExecutePurchase(VInvestment& investment, const QString& caption,
                                              QWidget* parent) {
  return ExecuteCosts(investment, investment.Purchase.Costs, true, caption, parent);
}

bool TInvestmentCostsDlgForm::ExecuteSale(VInvestment& investment, const QString& caption,
                                          QWidget* parent) {
  return ExecuteCosts(investment, investment.Sale.Costs, false, caption, parent);
}

void TInvestmentCostsDlgForm::InsertRow() {
  const int record = grid_->FocusedRecord();
  // With no focused row the record is negative and 0 is used, which also suits an empty list.
  // Focus then goes to the record that Insert returns.
  grid_->FocusRecord(costs_->Insert(record < 0 ? 0 : record));
}

void TInvestmentCostsDlgForm::DeleteRow() {
  if (!GetBrantorSystem().MessageBoxes().Confirm("Delete row?")) return;
  // The focused row is read after the question is answered, and a negative record, meaning no row
  // has focus, deletes nothing.
  const int record = grid_->FocusedRecord();
  if (record >= 0) costs_->Delete(record);
}

void TInvestmentCostsDlgForm::showEvent(QShowEvent* event) {
  TBrantorDialog::showEvent(event);
  // Focus is set after the base class has handled the event, so the grid has the last word and the
  // user can start on the costs at once.
  grid_->setFocus();
}

}  // namespace brantor
