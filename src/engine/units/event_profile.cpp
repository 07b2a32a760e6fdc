#include "engine/units/event_profile.h"

#include <algorithm>

#include "core/runtime/list_index.h"

namespace brantor {

VEventProfile::VEventProfile() {
  dates_.SetSorted(true);
  dates_.SetDuplicates(TDuplicates::Ignore);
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
  std::ranges::stable_sort(
      events_, [](const VEvent& a, const VEvent& b) { return DateOf(a.Date) < DateOf(b.Date); });
}

}  // namespace brantor
