#pragma once

#include <vector>

#include "core/runtime/date_time.h"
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

  // Building in parts, so that the flows need not all be held at once: lists added one after
  // another, then closed, total exactly as one list of all their flows in turn would. Until
  // Close the items hold what changes on their dates, not totals.
  void Add(const VIncomeFlowList& flows, const VCurrency& currency);
  void Close();

  VProgress& Progress;  // refreshed, never stepped

 private:
  VTotalIncome& ChangeOn(TDateTime date);

  std::vector<VTotalIncome> totals_;
};

}  // namespace brantor
