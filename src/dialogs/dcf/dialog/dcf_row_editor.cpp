/*
 * Maps a grid row to a callable that runs the matching model dialog, then either runs it or only
 * tests that it exists. EditorOf picks by the row's class and passes costs, tenures and item rows
 * on to ItemEditor, which picks by the class of the model item. An empty callable means that the
 * row has no editor, so HasEditor can answer without opening a dialog. The dialogs work on the
 * model's objects directly, and recalculating after a confirmed edit is left to the caller.
 */
#include "dialogs/dcf/dialog/dcf_row_editor.h"

#include "core/model/costs/cost.h"
#include "core/model/costs/portfolio_cost.h"
#include "core/model/investment/property.h"
#include "core/model/tenures/tenure.h"
#include "core/model/units/unit.h"
#include "dialogs/costs/cost_dialog.h"
#include "dialogs/costs/portfolio_cost_dialog.h"
#include "dialogs/finance/loan_dialog.h"
#include "dialogs/portfolio/portfolio_dialog.h"
#include "dialogs/property/property_dialog.h"
#include "dialogs/tenure/tenure_dialogs.h"
#include "dialogs/unit/unit_dialog.h"
#include "engine/dcf/dcf.h"
#include "engine/dcf/gross_rent_item_row.h"
#include "engine/dcf/gross_rent_row.h"
#include "engine/dcf/rows/cost_row.h"
#include "engine/dcf/rows/head_rent_row.h"
#include "engine/dcf/rows/loan_row.h"
#include "engine/dcf/rows/portfolio_cost_row.h"
#include "engine/dcf/rows/transaction_row.h"

namespace brantor {

TDCFRowEditor::TEditor TDCFRowEditor::ItemEditor(VObject& item) const {
  // The pointer is captured by value because the local variable is gone by the time the editor
  // runs; the item itself must still exist then.
  if (auto* cost = dynamic_cast<VCost*>(&item))
    return [this, cost] { return TCostDlgForm::Execute(*cost, parent_); };
  if (auto* cost = dynamic_cast<VPortfolioCost*>(&item))
    return [this, cost] { return TPortfolioCostDlgForm::Execute(*cost, currencyCode_, parent_); };
  if (auto* tenure = dynamic_cast<VTenure*>(&item))
    return [this, tenure] { return EditTenureInDialog(*tenure, options_, parent_); };
  return {};
}

TDCFRowEditor::TEditor TDCFRowEditor::EditorOf(int row) const {
  // Row 0 is the header, so with 10 rows only 1 to 9 can have an editor.
  if (row < 1 || row >= dcf_.Grid.GetRowCount()) return {};
  const VCustomRow& shown = dcf_.Grid.GetRow(row);
  if (const auto* rent = dynamic_cast<const VGrossRentRow*>(&shown)) {
    // Binds the capture to the unit the row refers to; capturing the local rent by reference would
    // dangle once EditorOf returns. The loan, property and portfolio captures below do the same.
    return [this, &unit = rent->Unit] {
      return TUnitDlgForm::Execute(unit, unit.RequireProperty().Units.NewUnitCopy(unit), true,
                                   options_, parent_);
    };
  }
  if (const auto* loan = dynamic_cast<const VLoanRow*>(&shown))
    return
        [this, &loan = loan->Loan] { return TLoanDlgForm::Execute(loan, currencyCode_, parent_); };
  if (const auto* headRent = dynamic_cast<const VHeadRentRow*>(&shown))
    return ItemEditor(headRent->Tenure);
  if (const auto* cost = dynamic_cast<const VCostRow*>(&shown)) return ItemEditor(cost->Cost);
  if (const auto* cost = dynamic_cast<const VPortfolioCostRow*>(&shown))
    return ItemEditor(cost->Cost);
  // An item row may have no source, which must be tested before it is dereferenced for ItemEditor.
  if (const auto* item = dynamic_cast<const VGrossRentItemRow*>(&shown))
    return item->Source != nullptr ? ItemEditor(*item->Source) : TEditor{};
  if (const auto* transaction = dynamic_cast<const VPropertyTransactionRow*>(&shown)) {
    return [this, &property = transaction->Property] {
      return TPropertyDlgForm::Execute(property, TPropertyDlgForm::kPurchaseSale, options_,
                                       parent_);
    };
  }
  if (const auto* transaction = dynamic_cast<const VPortfolioTransactionRow*>(&shown)) {
    return [this, &portfolio = transaction->Portfolio] {
      return TPortfolioDlgForm::Execute(portfolio, options_, TPortfolioDlgForm::kPurchaseSale,
                                        parent_);
    };
  }
  return {};
}

bool TDCFRowEditor::EditRow(int row) const {
  const TEditor editor = EditorOf(row);
  // The emptiness test comes first because calling an empty std::function throws
  // std::bad_function_call.
  return editor && editor();
}

}  // namespace brantor
