/*
 * Collects dated lease events in a vector for reading by index. Adding does not keep date order,
 * so Sort must follow the last AddEvent wherever order matters.
 */
#include "core/profiles/dcf_cost_events.h"

#include <cstddef>

#include "core/runtime/list_index.h"
#include "core/runtime/stable_insertion_sort.h"

namespace brantor {

void VDCFCostEvents::Reserve(int count) {
  events_.reserve(static_cast<std::size_t>(count));
}

void VDCFCostEvents::AddEvent(TTriggerEvent kind, TDateTime date) {
  events_.push_back(VDCFCostEvent{kind, date});
}

const VDCFCostEvent& VDCFCostEvents::GetEvent(int index) const {
  CheckListIndex(index, Count());
  return events_[index];
}

void VDCFCostEvents::Sort() {
  // The strict comparison makes equal dates compare as not earlier, which lets the stable sort
  // leave them in place.
  StableInsertionSort(
      events_.begin(), events_.end(),
      [](const VDCFCostEvent& a, const VDCFCostEvent& b) { return a.Date < b.Date; });
}

}  // namespace brantor
