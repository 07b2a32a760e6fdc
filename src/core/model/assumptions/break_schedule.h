#pragma once

#include <memory>
#include <vector>

#include "core/enums/enum_names.h"
#include "core/model/assumptions/break.h"
#include "core/runtime/date_time.h"

namespace brantor {

// A unit's lease breaks in the user's order, and the one chosen when the break rule is Selected.
// The active break is followed through inserts and deletes, so it always names the same break.
class VBreakSchedule {
 public:
  VBreakSchedule() = default;
  VBreakSchedule(const VBreakSchedule&) = delete;
  VBreakSchedule& operator=(const VBreakSchedule&) = delete;

  // Takes the break; answers its index.
  int Add(std::unique_ptr<VBreak> brk);
  // 0 <= index <= GetCount, else "List index out of bounds (index)".
  void Insert(int index, std::unique_ptr<VBreak> brk);
  // Deleting the active break leaves none active.
  void Delete(int index);
  // Keeps the active index, so breaks added again in the same order keep the same one active.
  void Clear() { breaks_.clear(); }
  int GetCount() const { return static_cast<int>(breaks_.size()); }
  VBreak& GetBreak(int index);
  const VBreak& GetBreak(int index) const;

  // -1 when no break is active, also when the index set names no break (yet).
  int GetActiveBreakIndex() const;
  // Any value is kept, so an index read before its breaks takes effect once they are added.
  void SetActiveBreakIndex(int value) { activeBreakIndex_ = value; }
  // nullptr when no break is active.
  const VBreak* GetActiveBreak() const;

  // Copies of the source's breaks and its active index.
  void Assign(const VBreakSchedule& source);

  // Index of the first break only the tenant may use; -1 when none.
  int FindTenantBreak() const;
  // Index of the first break only the landlord may use; -1 when none.
  int FindLandlordBreak() const;
  // Index of the first break both parties may use, or neither (it binds both alike); -1 when none.
  int FindMutualBreak() const;
  // The break the rule picks, first in list order whatever the dates; -1 for None or no match.
  int IndexOfRuleBreak(TBreakRule rule) const;
  // The date of the break the rule picks, resolved by its type; 0 when the rule picks none.
  TDateTime GetBreakDate(TBreakRule rule, TDateTime leaseStart) const;

 private:
  std::vector<std::unique_ptr<VBreak>> breaks_;
  int activeBreakIndex_ = -1;
};

}  // namespace brantor
