#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/income/flow_arena.h"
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
  // A new empty flow whose layers the list holds in its own memory.
  VIncomeFlow& AddFlow(std::string currencyCode);
  // A copy of source, its layers in the list's own memory.
  VIncomeFlow& AddCopy(const VIncomeFlow& source);
  int GetCount() const { return static_cast<int>(flows_.size()); }
  // Room for count flows in all, so that adding them moves none.
  void Reserve(int count) { flows_.reserve(static_cast<std::size_t>(count)); }
  VIncomeFlow& GetItem(int index);
  const VIncomeFlow& GetItem(int index) const;

  void SetRates(double ratePercent);
  void SetTiming(TYPMethod method);
  void ScaleAmounts(double factor);
  // Appends a copy of every flow of other in order.
  void CopyFrom(const VIncomeFlowList& other);
  // The sum of the flows' capital values, a flow marked Deduct taking its value off.
  double Capitalise(const VModelOptions& options, TDateTime date, double ratePercent,
                    TWorking working = TWorking::Written);

 private:
  template <typename Action>
  void ForEachFlow(Action action);

  // Deletes a flow added from outside; a flow made in the list's own memory is only ended, its
  // room going with the memory.
  struct FlowDeleter {
    bool OnHeap = true;
    void operator()(VIncomeFlow* flow) const;
  };
  using FlowPointer = std::unique_ptr<VIncomeFlow, FlowDeleter>;

  VIncomeFlow& Add(FlowPointer flow);

  // Declared before the flows, so that it goes after them. Flows added from outside keep
  // their own memory.
  VFlowArena memory_;
  std::vector<FlowPointer> flows_;
};

}  // namespace brantor
