#pragma once

#include <vector>

#include "core/enums/enum_names.h"
#include "core/runtime/date_time.h"

namespace brantor {

// A dated lease event that can trigger a cost in a DCF: a review, a letting (lease start, relet
// or rent free), an expiry void or a break.
struct VDCFCostEvent {
  TTriggerEvent Kind = TTriggerEvent::Review;
  TDateTime Date = kEmptyDate;
};

// The cost events of a unit, gathered from its rental profile and breaks.
class VDCFCostEvents {
 public:
  // Room for count events in all, so that adding them allocates nothing more.
  void Reserve(int count);
  // No events, the room kept.
  void Clear() { events_.clear(); }
  void AddEvent(TTriggerEvent kind, TDateTime date);
  int Count() const { return static_cast<int>(events_.size()); }
  const VDCFCostEvent& GetEvent(int index) const;
  // Earlier dates first; events on the same date keep their order.
  void Sort();

 private:
  std::vector<VDCFCostEvent> events_;
};

}  // namespace brantor
