/*
 * Formats a rental profile into a table in the caller's currency, and the base dialog shows it
 * under a single OK button.
 */
#include "dialogs/dcf/drilldown/rental_profile_dialog.h"

#include "dialogs/dcf/drilldown/drilldown_tables.h"

namespace brantor {

TDCFRentalProfileDlgForm::TDCFRentalProfileDlgForm(const VRentalProfile& profile,
                                                   const std::string& currencyCode, QWidget* parent)
    : TTableDlgForm("Rental Profile", RentalProfileTable(profile, currencyCode), parent) {
  UseSingleButton("OK", true);
}

// The dialog is a temporary that lives until exec returns, and its result is dropped.
void TDCFRentalProfileDlgForm::Execute(const VRentalProfile& profile,
                                       const std::string& currencyCode, QWidget* parent) {
  TDCFRentalProfileDlgForm(profile, currencyCode, parent).exec();
}

}  // namespace brantor
