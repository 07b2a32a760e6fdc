/*
 * Takes a grid row and opens what lies behind it, with dynamic_cast on the row's class deciding
 * whether there is anything to open. A column past the row's cells or an empty profile is answered
 * with a message, while a row of an unsuitable kind is passed over silently. RentalProfile finds
 * its profile through ProfileOf and hands it to ShowProfile, which also takes a profile the caller
 * built. Callers pass a row within the grid; only the column is compared with the row's length
 * here.
 */
#include "dialogs/dcf/dialog/dcf_drill_down.h"

#include "core/model/costs/cost.h"
#include "core/model/costs/portfolio_cost.h"
#include "core/profiles/rental_profile.h"
#include "dialogs/dcf/accounts/loan_account_dialog.h"
#include "dialogs/dcf/drilldown/cell_dialog.h"
#include "dialogs/dcf/drilldown/rental_profile_dialog.h"
#include "dialogs/dcf/drilldown/row_dialog.h"
#include "engine/dcf/dcf.h"
#include "engine/dcf/gross_rent_row.h"
#include "engine/dcf/rows/cost_calculators.h"
#include "engine/dcf/rows/cost_row.h"
#include "engine/dcf/rows/head_rent_row.h"
#include "engine/dcf/rows/loan_row.h"
#include "engine/dcf/rows/portfolio_cost_row.h"
#include "ui/prompts/message_boxes.h"

namespace brantor {

void TDCFDrillDown::RowPayments(int row, int column) const {
  const VCustomRow& shown = dcf_.Grid.GetRow(row);
  // With 5 cells, columns 0 to 4 go on and column 5 gets the message.
  if (column >= shown.GetCellCount()) {
    messageBoxes_.Information("No row payments.");
    return;
  }
  if (const auto* payments = dynamic_cast<const VRow*>(&shown))
    TRowDlgForm::Execute(*payments, parent_);
}

void TDCFDrillDown::CellPayments(int row, int column) const {
  const VCustomRow& shown = dcf_.Grid.GetRow(row);
  if (column >= shown.GetCellCount()) {
    messageBoxes_.Information("No cell payments.");
    return;
  }
  // A cell within the row's length can still be null, and then nothing opens.
  if (shown.GetCell(column) != nullptr) TCellDlgForm::Execute(shown, column, parent_);
}

const VRentalProfile* TDCFDrillDown::ProfileOf(int row) const {
  const VCustomRow& shown = dcf_.Grid.GetRow(row);
  if (const auto* rent = dynamic_cast<const VGrossRentRow*>(&shown)) return &rent->Profile;
  if (const auto* headRent = dynamic_cast<const VHeadRentRow*>(&shown)) return &headRent->Profile;
  // A cost row's profile is worked out from the cost together with its parent, not read from the
  // row as for the rents above.
  if (const auto* cost = dynamic_cast<const VCostRow*>(&shown))
    return CostRentalProfile(cost->Cost, cost->Parent);
  if (const auto* cost = dynamic_cast<const VPortfolioCostRow*>(&shown))
    return CostRentalProfile(cost->Cost, cost->Parent);
  return nullptr;
}

void TDCFDrillDown::RentalProfile(int row) const {
  ShowProfile(ProfileOf(row));
}

void TDCFDrillDown::ShowProfile(const VRentalProfile* profile) const {
  if (profile == nullptr) return;
  if (profile->GetCount() == 0) {
    messageBoxes_.Information("No rental profile to display.");
    return;
  }
  TDCFRentalProfileDlgForm::Execute(*profile, currencyCode_, parent_);
}

void TDCFDrillDown::LoanDetails(int row) const {
  if (const auto* loan = dynamic_cast<const VLoanRow*>(&dcf_.Grid.GetRow(row)))
    TLoanAccountDlgForm::Execute(loan->Loan, currencyCode_, parent_);
}

}  // namespace brantor
