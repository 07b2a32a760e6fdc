#pragma once

#include <string>
#include <vector>

#include "core/runtime/date_time.h"

namespace brantor {

// A dated change of a unit's income and its caption.
struct VEvent {
  TDateTime Date = kEmptyDate;
  std::string Text;
};

// The events of one timeline, one per date: the first caption given for a date wins.
class VEventProfile {
 public:
  // Room for count events in all, so that adding them allocates nothing more.
  void Reserve(int count);
  // Adds the event unless an event has exactly that date already.
  void AddEvent(const std::string& text, TDateTime date);
  int GetCount() const { return static_cast<int>(events_.size()); }
  // Raises "List index out of bounds (index)" for an index outside the events.
  const VEvent& GetEvent(int index) const;
  // Orders the events by day; events on the same day keep their order.
  void Sort();
  // No events, their room kept for the next timeline.
  void Clear() { events_.clear(); }

 private:
  std::vector<VEvent> events_;
};

}  // namespace brantor
