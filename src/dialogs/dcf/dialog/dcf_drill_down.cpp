#include "dialogs/dcf/dialog/dcf_drill_down.h"

#include "core/profiles/rental_profile.h"
#include "dialogs/dcf/accounts/loan_account_dialog.h"
#include "dialogs/dcf/drilldown/cell_dialog.h"
#include "dialogs/dcf/drilldown/rental_profile_dialog.h"
#include "dialogs/dcf/drilldown/row_dialog.h"
#include "engine/dcf/dcf.h"
#include "engine/dcf/gross_rent_row.h"
#include "engine/dcf/rows/head_rent_row.h"
#include "engine/dcf/rows/loan_row.h"
#include "ui/prompts/message_boxes.h"

namespace brantor {

void TDCFDrillDown::RowPayments(int row, int column) const {
  const VCustomRow& shown = dcf_.Grid.GetRow(row);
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
  if (shown.GetCell(column) != nullptr) TCellDlgForm::Execute(shown, column, parent_);
}

void TDCFDrillDown::RentalProfile(int row) const {
  const VCustomRow& shown = dcf_.Grid.GetRow(row);
  const VRentalProfile* profile = nullptr;
  if (const auto* rent = dynamic_cast<const VGrossRentRow*>(&shown)) profile = &rent->Profile;
  if (const auto* headRent = dynamic_cast<const VHeadRentRow*>(&shown))
    profile = &headRent->Profile;
  ShowProfile(profile);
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
