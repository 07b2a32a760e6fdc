#pragma once

#include <QString>

#include "core/model/transactions/value_costs.h"
#include "ui/forms/brantor_dialog.h"

class QCheckBox;
class QLabel;

namespace brantor {

class TdsValueCost;
class TGridView;
class TPercentEdit;
class VInvestment;
class VTransactionCost;

// The costs of buying or selling an investment: the purchaser's costs, edited in place on a
// working list, and the seller's percentage; for a purchase also the VAT election and rate. OK
// gives them back, dropping the rows left empty.
class TInvestmentCostsDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  // costs: the transaction's, written only on OK; investment's VAT edited when vat is set.
  TInvestmentCostsDlgForm(VInvestment& investment, VTransactionCost& costs, bool vat,
                          QWidget* parent = nullptr);

  // True on OK, the costs (and for a purchase the VAT) then written back.
  static bool ExecutePurchase(VInvestment& investment, const QString& caption,
                              QWidget* parent = nullptr);
  static bool ExecuteSale(VInvestment& investment, const QString& caption,
                          QWidget* parent = nullptr);

  // "Insert Row" before the focused row, or as the first.
  void InsertRow();
  // "Delete Row", once confirmed, of the focused row if any.
  void DeleteRow();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  VValueCosts working_;
  TdsValueCost* costs_;
  TGridView* grid_;
  QCheckBox* vatElected_;
  QLabel* vatRateLabel_;
  TPercentEdit* vatRate_;
  TPercentEdit* sellersCosts_;
};

}  // namespace brantor
