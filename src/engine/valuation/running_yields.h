#pragma once

#include <vector>

#include "engine/valuation/running_yield.h"

namespace brantor {

class VCurrency;
class VIncomeFlowList;
class VProgress;
class VTotalIncomeFlow;

// The running yields of a valuation in date order: the yield from each date on which the income
// changes.
class VRunningYields {
 public:
  VRunningYields() = default;
  VRunningYields(const VRunningYields&) = delete;
  VRunningYields& operator=(const VRunningYields&) = delete;

  VRunningYield& Add(const VRunningYield& item);
  void Insert(int index, const VRunningYield& item);
  void Delete(int index);
  void Clear() { items_.clear(); }
  int GetCount() const { return static_cast<int>(items_.size()); }
  // Raise "List index out of bounds (index)" for an index outside the list.
  VRunningYield& GetItem(int index);
  const VRunningYield& GetItem(int index) const;

  void Assign(const VRunningYields& source) { items_ = source.items_; }

  // One entry, without a yield, per date on which a layer of the flows starts, with the
  // incomes totalled over every flow in force then, in currency.
  void Build(const VIncomeFlowList& flows, const VCurrency& currency, VProgress& progress);
  // One entry, without a yield, per date of totals.
  void Build(const VTotalIncomeFlow& totals);
  // Every net income as a percentage of value; a value of 0 gives no yields at all.
  void CalcYields(double value);
  // Keeps only the first of consecutive entries with exactly the same yield.
  void RemoveRepeats();
  // The first entry's yield; 0 without entries.
  double GetInitialYield() const;
  // The last entry's yield; 0 without entries.
  double GetReversionaryYield() const;

 private:
  std::vector<VRunningYield> items_;
};

}  // namespace brantor
