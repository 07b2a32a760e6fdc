/*
 * Keeps a list of running yields and fills it from income totals, one entry per date. The order of
 * calls matters: Build sets dates and incomes, CalcYields needs those incomes, and RemoveRepeats
 * compares the yields. The initial and reversionary yields are then simply the first and last
 * entries.
 */
#include "engine/valuation/running_yields.h"

#include <algorithm>

#include "core/runtime/list_index.h"
#include "engine/income/total_income_flow.h"

namespace brantor {

// The reference returned is valid only until the list next grows or loses entries.
VRunningYield& VRunningYields::Add(const VRunningYield& item) {
  return items_.emplace_back(item);
}

void VRunningYields::Insert(int index, const VRunningYield& item) {
  // One position more than the count is allowed, so inserting at the count appends.
  CheckListIndex(index, GetCount() + 1);
  items_.insert(items_.begin() + index, item);
}

void VRunningYields::Delete(int index) {
  CheckListIndex(index, GetCount());
  items_.erase(items_.begin() + index);
}

VRunningYield& VRunningYields::GetItem(int index) {
  CheckListIndex(index, GetCount());
  return items_[static_cast<std::size_t>(index)];
}

const VRunningYield& VRunningYields::GetItem(int index) const {
  CheckListIndex(index, GetCount());
  return items_[static_cast<std::size_t>(index)];
}

void VRunningYields::Build(const VIncomeFlowList& flows, const VCurrency& currency,
                           VProgress& progress) {
  VTotalIncomeFlow totals(progress);
  totals.Build(flows, currency);
  Build(totals);
}

// Replaces earlier entries. Their yields stay 0 until CalcYields runs, so removing repeats before
// that would collapse the list into one entry.
void VRunningYields::Build(const VTotalIncomeFlow& totals) {
  Clear();
  items_.reserve(static_cast<std::size_t>(totals.GetCount()));
  for (int i = 0; i < totals.GetCount(); ++i) {
    const VTotalIncome& total = totals.GetItem(i);
    VRunningYield& item = Add({});
    item.Date = total.Date;
    item.GrossIncome = total.Rent;
    item.NetIncome = total.NetIncome;
    item.Costs = total.Costs;
    item.HeadRent = total.HeadRent;
  }
}

void VRunningYields::CalcYields(double value) {
  for (VRunningYield& item : items_) item.CalcYield(value);
}

void VRunningYields::RemoveRepeats() {
  // A run of equal yields is one yield from the run's first date on.
  const auto sameYield = [](const VRunningYield& a, const VRunningYield& b) {
    // Exact equality, without rounding: yields of 5, 5, 6, 5 become 5, 6, 5, as only neighbours
    // are compared.
    return a.Yield == b.Yield;
  };
  items_.erase(std::unique(items_.begin(), items_.end(), sameYield), items_.end());
}

double VRunningYields::GetInitialYield() const {
  return items_.empty() ? 0 : items_.front().Yield;
}

double VRunningYields::GetReversionaryYield() const {
  return items_.empty() ? 0 : items_.back().Yield;
}

}  // namespace brantor
