#include "core/profiles/dcf_cost_events.h"

#include <algorithm>

#include "core/runtime/list_index.h"

namespace brantor {

void VDCFCostEvents::AddEvent(TTriggerEvent kind, TDateTime date) {
  events_.push_back(VDCFCostEvent{kind, date});
}

const VDCFCostEvent& VDCFCostEvents::GetEvent(int index) const {
  CheckListIndex(index, Count());
  return events_[index];
}

void VDCFCostEvents::Sort() {
  std::stable_sort(events_.begin(), events_.end(),
                   [](const VDCFCostEvent& a, const VDCFCostEvent& b) { return a.Date < b.Date; });
}

}  // namespace brantor
