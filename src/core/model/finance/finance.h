#pragma once

#include "core/identity/object.h"
#include "core/model/finance/loan_list.h"

namespace brantor {

// The loans that fund an investment.
class VFinance {
 public:
  // owner: the investment the loans belong to.
  explicit VFinance(VObject* owner = nullptr) : Loans(owner) {}
  VFinance(const VFinance&) = delete;
  VFinance& operator=(const VFinance&) = delete;

  void Clear() { Loans.Clear(); }
  // Replaces the loans by copies of source's, in order.
  void Assign(const VFinance& source);

  VLoanList Loans;
};

}  // namespace brantor
