#include "engine/units/event_profile.h"

#include <algorithm>
#include <cstddef>

#include "core/runtime/list_index.h"
#include "core/runtime/stable_insertion_sort.h"

namespace brantor {

void VEventProfile::Reserve(int count) {
  events_.reserve(static_cast<std::size_t>(count));
}

void VEventProfile::AddEvent(const std::string& text, TDateTime date) {
  // A unit has a few events: a walk over them finds a date taken as soon as a search would.
  if (std::ranges::any_of(events_, [date](const VEvent& event) { return event.Date == date; })) {
    return;
  }
  events_.push_back({date, text});
}

const VEvent& VEventProfile::GetEvent(int index) const {
  CheckListIndex(index, GetCount());
  return events_[static_cast<std::size_t>(index)];
}

void VEventProfile::Sort() {
  StableInsertionSort(events_.begin(), events_.end(), [](const VEvent& a, const VEvent& b) {
    return DateOf(a.Date) < DateOf(b.Date);
  });
}

}  // namespace brantor
