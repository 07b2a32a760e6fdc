/*
 * Appends dated entries to a loan's account and reads them back by checked index; date order is
 * left to the caller.
 */
#include "core/model/finance/loan_account.h"

#include "core/runtime/list_index.h"

namespace brantor {

VLoanEntry& VLoanAccount::AddEntry(TDateTime date) {
  return entries_.emplace_back(date);
}

const VLoanEntry& VLoanAccount::GetItem(int index) const {
  CheckListIndex(index, GetCount());
  return entries_[index];
}

}  // namespace brantor
