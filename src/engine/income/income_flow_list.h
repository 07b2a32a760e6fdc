#pragma once

#include <memory>
#include <vector>

#include "engine/income/income_flow.h"

namespace brantor {

struct VModelOptions;

// The income flows of a valuation; operations reach each flow and its excess flow.
class VIncomeFlowList {
 public:
  VIncomeFlowList() = default;
  VIncomeFlowList(const VIncomeFlowList&) = delete;
  VIncomeFlowList& operator=(const VIncomeFlowList&) = delete;

  VIncomeFlow& Add(std::unique_ptr<VIncomeFlow> flow);
  int GetCount() const { return static_cast<int>(flows_.size()); }
  VIncomeFlow& GetItem(int index);
  const VIncomeFlow& GetItem(int index) const;

  void SetRates(double ratePercent);
  void SetTiming(TYPMethod method);
  void ScaleAmounts(double factor);
  // Appends a copy of every flow of other in order.
  void CopyFrom(const VIncomeFlowList& other);
  // Appends every flow of other in order, leaving other empty.
  void TakeFrom(VIncomeFlowList& other);
  // The sum of the flows' capital values, a flow marked Deduct taking its value off.
  double Capitalise(const VModelOptions& options, TDateTime date, double ratePercent,
                    TWorking working = TWorking::Written);

 private:
  template <typename Action>
  void ForEachFlow(Action action);

  std::vector<std::unique_ptr<VIncomeFlow>> flows_;
};

}  // namespace brantor
