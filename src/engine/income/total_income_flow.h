#pragma once

#include <vector>

#include "engine/income/total_income.h"

namespace brantor {

class VCurrency;
class VIncomeFlowList;
class VProgress;

// The income of a list of flows totalled at every date on which a layer starts, in date order:
// what running yields and tenure rent schedules are made from.
class VTotalIncomeFlow {
 public:
  explicit VTotalIncomeFlow(VProgress& progress) : Progress(progress) {}
  VTotalIncomeFlow(const VTotalIncomeFlow&) = delete;
  VTotalIncomeFlow& operator=(const VTotalIncomeFlow&) = delete;

  int GetCount() const { return static_cast<int>(totals_.size()); }
  const VTotalIncome& GetItem(int index) const;
  // One total per distinct layer date of the flows (their excess flows left out), each adding
  // the layer of every flow in force then, converted into currency.
  void Build(const VIncomeFlowList& flows, const VCurrency& currency);

  VProgress& Progress;  // refreshed, never stepped

 private:
  std::vector<VTotalIncome> totals_;
};

}  // namespace brantor
