#pragma once

#include "core/runtime/date_time.h"

namespace brantor {

// One dated line of a loan account. Balances are positive. In a repayment period the interest,
// the capital repaid and the payment are negative; the draw-down carries the amount drawn as
// opening balance, capital, payment and closing balance.
struct VLoanEntry {
  explicit VLoanEntry(TDateTime date) : Date(date) {}

  TDateTime Date;
  double OpeningBalance = 0;
  double Interest = 0;
  double Capital = 0;
  double Payment = 0;
  double ClosingBalance = 0;
};

}  // namespace brantor
