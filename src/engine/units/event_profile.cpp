#include "engine/units/event_profile.h"

#include <algorithm>

#include "core/runtime/list_index.h"

namespace brantor {

VEventProfile::VEventProfile() {
  dates_.SetSorted(true);
  dates_.SetDuplicates(TDuplicates::Ignore);
}

void VEventProfile::Reserve(int count) {
  events_.reserve(static_cast<std::size_t>(count));
  if (count > dates_.Capacity()) dates_.SetCapacity(count);
}

void VEventProfile::AddEvent(const std::string& text, TDateTime date) {
  if (dates_.IndexOf(date) >= 0) return;
  dates_.Add(date);
  events_.push_back({date, text});
}

const VEvent& VEventProfile::GetEvent(int index) const {
  CheckListIndex(index, GetCount());
  return events_[static_cast<std::size_t>(index)];
}

void VEventProfile::Sort() {
  const auto byDay = [](const VEvent& a, const VEvent& b) {
    return DateOf(a.Date) < DateOf(b.Date);
  };
  // A unit has a few events, nearly in order: a stable insertion sort, with no buffer to allocate
  // as a merge sort takes.
  for (auto next = events_.begin(); next != events_.end(); ++next) {
    std::rotate(std::upper_bound(events_.begin(), next, *next, byDay), next, next + 1);
  }
}

}  // namespace brantor
