/*
 * Holds flows in the order added and applies rates, timing, scaling and capitalisation to them. A
 * flow comes ready-made from the heap or is built with the list's own memory, and its pointer's
 * deleter knows how to end it. Setting changes go through ForEachFlow, which also visits excess
 * flows, while Capitalise leaves those to the flow itself.
 */
#include "engine/income/income_flow_list.h"

#include <new>
#include <utility>

#include "core/runtime/list_index.h"

namespace brantor {

void VIncomeFlowList::FlowDeleter::operator()(VIncomeFlow* flow) const {
  if (OnHeap) {
    delete flow;
  } else {
    // The room came from the list's memory, so delete here would hand the heap a block it never
    // gave out.
    flow->~VIncomeFlow();
  }
}

VIncomeFlow& VIncomeFlowList::Add(std::unique_ptr<VIncomeFlow> flow) {
  return Add(FlowPointer(flow.release()));
}

VIncomeFlow& VIncomeFlowList::Add(FlowPointer flow) {
  flows_.push_back(std::move(flow));
  return *flows_.back();
}

// A valuation adds a flow for every unit: made in the list's memory, beside its layers, rather
// than a block of the heap each.
VIncomeFlow& VIncomeFlowList::AddFlow(std::string currencyCode) {
  void* room = memory_.allocate(sizeof(VIncomeFlow), alignof(VIncomeFlow));
  return Add(FlowPointer(new (room) VIncomeFlow(std::move(currencyCode), &memory_),
                         FlowDeleter{.OnHeap = false}));
}

VIncomeFlow& VIncomeFlowList::AddCopy(const VIncomeFlow& source) {
  return Add(source.Clone(&memory_));
}

VIncomeFlow& VIncomeFlowList::GetItem(int index) {
  CheckListIndex(index, GetCount());
  return *flows_[static_cast<std::size_t>(index)];
}

const VIncomeFlow& VIncomeFlowList::GetItem(int index) const {
  CheckListIndex(index, GetCount());
  return *flows_[static_cast<std::size_t>(index)];
}

template <typename Action>
void VIncomeFlowList::ForEachFlow(Action action) {
  for (const auto& flow : flows_) {
    action(*flow);
    // Only one level is followed: an excess flow's own excess flow is not reached from here.
    if (flow->ExcessFlow != nullptr) action(*flow->ExcessFlow);
  }
}

void VIncomeFlowList::SetRates(double ratePercent) {
  ForEachFlow([ratePercent](VIncomeFlow& flow) { flow.SetRates(ratePercent); });
}

void VIncomeFlowList::SetTiming(TYPMethod method) {
  ForEachFlow([method](VIncomeFlow& flow) { flow.YPMethod = method; });
}

void VIncomeFlowList::ScaleAmounts(double factor) {
  ForEachFlow([factor](VIncomeFlow& flow) { flow.ScaleAmounts(factor); });
}

void VIncomeFlowList::CopyFrom(const VIncomeFlowList& other) {
  flows_.reserve(flows_.size() + other.flows_.size());
  for (const auto& flow : other.flows_) AddCopy(*flow);
}

double VIncomeFlowList::Capitalise(const VModelOptions& options, TDateTime date, double ratePercent,
                                   TWorking working) {
  double sum = 0;
  for (const auto& flow : flows_) {
    const double value = flow->Capitalise(options, date, ratePercent, working);
    // The value already includes the excess flow's, so both take one sign: a flow of 500 and a
    // deducted one of 120 sum to 380.
    sum += flow->Deduct ? -value : value;
  }
  return sum;
}

}  // namespace brantor
