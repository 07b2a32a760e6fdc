#pragma once

#include <span>
#include <vector>

#include "core/model/finance/loan_entry.h"
#include "core/runtime/date_time.h"

namespace brantor {

// The dated entries of a loan, in date order: the draw-down, then one entry per period.
class VLoanAccount {
 public:
  // The new last entry; it stays valid until the account next changes.
  VLoanEntry& AddEntry(TDateTime date);
  void Clear() { entries_.clear(); }

  int GetCount() const { return static_cast<int>(entries_.size()); }
  // Raises "List index out of bounds (index)" for an index outside the entries.
  const VLoanEntry& GetItem(int index) const;
  std::span<const VLoanEntry> Entries() const { return entries_; }

 private:
  std::vector<VLoanEntry> entries_;
};

}  // namespace brantor
