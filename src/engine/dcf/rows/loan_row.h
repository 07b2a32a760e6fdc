#pragma once

#include <string>

#include "engine/dcf/row.h"

namespace brantor {

class VLoan;

// One line of a loan's account in a DCF: its interest, its capital or its repayments.
class VLoanRow : public VRow {
 public:
  // The loan is not owned.
  VLoanRow(VLoan& loan, std::string currencyCode, const std::string& caption);

  VLoan& Loan;
};

}  // namespace brantor
