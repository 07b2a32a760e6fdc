#include "dialogs/dcf/dialog/dcf_row_editor.h"

#include "core/model/investment/property.h"
#include "core/model/units/unit.h"
#include "dialogs/costs/cost_dialog.h"
#include "dialogs/costs/portfolio_cost_dialog.h"
#include "dialogs/finance/loan_dialog.h"
#include "dialogs/property/property_dialog.h"
#include "dialogs/tenure/tenure_dialogs.h"
#include "dialogs/unit/unit_dialog.h"
#include "engine/dcf/dcf.h"
#include "engine/dcf/gross_rent_row.h"
#include "engine/dcf/rows/cost_row.h"
#include "engine/dcf/rows/head_rent_row.h"
#include "engine/dcf/rows/loan_row.h"
#include "engine/dcf/rows/portfolio_cost_row.h"
#include "engine/dcf/rows/transaction_row.h"

namespace brantor {

bool TDCFRowEditor::EditRow(int row) const {
  if (row < 1 || row >= dcf_.Grid.GetRowCount()) return false;
  const VCustomRow& shown = dcf_.Grid.GetRow(row);
  if (const auto* rent = dynamic_cast<const VGrossRentRow*>(&shown)) {
    VUnit& unit = rent->Unit;
    return TUnitDlgForm::Execute(unit, unit.RequireProperty().Units.NewUnitCopy(unit), true,
                                 options_, parent_);
  }
  if (const auto* loan = dynamic_cast<const VLoanRow*>(&shown))
    return TLoanDlgForm::Execute(loan->Loan, currencyCode_, parent_);
  if (const auto* headRent = dynamic_cast<const VHeadRentRow*>(&shown))
    return EditTenureInDialog(headRent->Tenure, options_, parent_);
  if (const auto* cost = dynamic_cast<const VCostRow*>(&shown))
    return TCostDlgForm::Execute(cost->Cost, parent_);
  if (const auto* cost = dynamic_cast<const VPortfolioCostRow*>(&shown))
    return TPortfolioCostDlgForm::Execute(cost->Cost, currencyCode_, parent_);
  if (const auto* transaction = dynamic_cast<const VPropertyTransactionRow*>(&shown))
    return TPropertyDlgForm::Execute(transaction->Property, TPropertyDlgForm::kPurchaseSale,
                                     options_, parent_);
  return false;
}

}  // namespace brantor
