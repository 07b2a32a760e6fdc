/*
 * Keeps a unit's breaks in an owned list and turns a break rule first into an index, then into a
 * date. IndexOfRuleBreak answers the active break for Selected and otherwise runs one of three
 * searches built on IndexWhere. The active index is stored as given and may point past the list,
 * so lookups go through GetActiveBreakIndex, which answers -1 in that case.
 */
#include "core/model/assumptions/break_schedule.h"

#include <algorithm>
#include <utility>

#include "core/runtime/error.h"
#include "core/runtime/list_index.h"

namespace brantor {

namespace {

int IndexWhere(const std::vector<std::unique_ptr<VBreak>>& breaks, auto matches) {
  const auto found = std::ranges::find_if(breaks, [&](const auto& brk) { return matches(*brk); });
  return found == breaks.end() ? -1 : static_cast<int>(found - breaks.begin());
}

}  // namespace

int VBreakSchedule::Add(std::unique_ptr<VBreak> brk) {
  Require(brk != nullptr, "VBreakSchedule.Add needs a break");
  breaks_.push_back(std::move(brk));
  return GetCount() - 1;
}

void VBreakSchedule::Insert(int index, std::unique_ptr<VBreak> brk) {
  Require(brk != nullptr, "VBreakSchedule.Insert needs a break");
  CheckListIndex(index, GetCount() + 1);
  breaks_.insert(breaks_.begin() + index, std::move(brk));
  // With break 2 active, inserting at 2 pushes it to 3, while inserting at 3 leaves it at 2. An
  // index of -1 is below every valid position and so stays put.
  if (activeBreakIndex_ >= index) ++activeBreakIndex_;
}

void VBreakSchedule::Delete(int index) {
  CheckListIndex(index, GetCount());
  breaks_.erase(breaks_.begin() + index);
  if (activeBreakIndex_ == index) {
    activeBreakIndex_ = -1;
  } else if (activeBreakIndex_ > index) {
    // With break 3 active, deleting break 1 moves it to 2.
    --activeBreakIndex_;
  }
}

VBreak& VBreakSchedule::GetBreak(int index) {
  CheckListIndex(index, GetCount());
  return *breaks_[index];
}

const VBreak& VBreakSchedule::GetBreak(int index) const {
  CheckListIndex(index, GetCount());
  return *breaks_[index];
}

int VBreakSchedule::GetActiveBreakIndex() const {
  return activeBreakIndex_ >= 0 && activeBreakIndex_ < GetCount() ? activeBreakIndex_ : -1;
}

const VBreak* VBreakSchedule::GetActiveBreak() const {
  const int index = GetActiveBreakIndex();
  return index < 0 ? nullptr : breaks_[index].get();
}

void VBreakSchedule::Assign(const VBreakSchedule& source) {
  // Built aside so that assigning a schedule to itself keeps its breaks.
  std::vector<std::unique_ptr<VBreak>> copies;
  copies.reserve(source.breaks_.size());
  for (const auto& brk : source.breaks_) copies.push_back(std::make_unique<VBreak>(*brk));
  breaks_ = std::move(copies);
  // Copied as stored, not through GetActiveBreakIndex, so an index still waiting for its breaks
  // survives the copy.
  activeBreakIndex_ = source.activeBreakIndex_;
}

int VBreakSchedule::FindTenantBreak() const {
  return IndexWhere(breaks_, [](const VBreak& b) { return b.Tenant && !b.Landlord; });
}

int VBreakSchedule::FindLandlordBreak() const {
  return IndexWhere(breaks_, [](const VBreak& b) { return b.Landlord && !b.Tenant; });
}

int VBreakSchedule::FindMutualBreak() const {
  // Comparing the two flags catches both set and both clear, so each break matches exactly one of
  // the three searches.
  return IndexWhere(breaks_, [](const VBreak& b) { return b.Landlord == b.Tenant; });
}

int VBreakSchedule::IndexOfRuleBreak(TBreakRule rule) const {
  switch (rule) {
    case TBreakRule::Selected:
      return GetActiveBreakIndex();
    case TBreakRule::NextTenant:
      return FindTenantBreak();
    case TBreakRule::NextLandlord:
      return FindLandlordBreak();
    case TBreakRule::NextMutual:
      return FindMutualBreak();
    case TBreakRule::None:
      break;
  }
  return -1;
}

TDateTime VBreakSchedule::GetBreakDate(TBreakRule rule, TDateTime leaseStart) const {
  const int index = IndexOfRuleBreak(rule);
  // IndexOfRuleBreak answers -1 or an index within the list, so no further range check is needed.
  return index < 0 ? kEmptyDate : breaks_[index]->GetBreakDate(leaseStart);
}

}  // namespace brantor
