/*
 * Sets up a loan line's currency and puts its caption in cell 0.
 */
#include "engine/dcf/rows/loan_row.h"

namespace brantor {

VLoanRow::VLoanRow(VLoan& loan, std::string currencyCode, const std::string& caption) : Loan(loan) {
  CurrencyCode = std::move(currencyCode);
  SetTextCell(0, caption);
}

}  // namespace brantor
