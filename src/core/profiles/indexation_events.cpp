#include "core/profiles/indexation_events.h"

#include <algorithm>
#include <cstddef>

#include "core/profiles/rental_profile.h"
#include "core/runtime/date_arithmetic.h"
#include "core/runtime/display_text.h"
#include "core/runtime/error.h"
#include "core/runtime/list_index.h"

namespace brantor {

VIndexationEvents::VIndexationEvents() {
  dates_.SetSorted(true);
}

VIndexationEvent& VIndexationEvents::AddEvent(TDateTime date) {
  int index = 0;
  if (dates_.Find(date, index)) {
    RaiseError("AddEvent: Event already exists at " + DisplayDateText(date));
  }
  return Insert(index, date);
}

void VIndexationEvents::AddDate(TDateTime date) {
  int index = 0;
  if (!dates_.Find(date, index)) Insert(index, date);
}

VIndexationEvent& VIndexationEvents::Insert(int index, TDateTime date) {
  dates_.Insert(index, date);
  auto event = std::make_unique<VIndexationEvent>();
  event->Date = date;
  return **events_.insert(events_.begin() + index, std::move(event));
}

void VIndexationEvents::SetHolidays(int holidayMonths, TDateTime fromDate,
                                    bool movedAnniversaries) {
  const TDateTime holidayEnd = IncMonth(fromDate, holidayMonths);
  TDateTime previousEvent = fromDate;
  for (const auto& event : events_) {
    // An anniversary indexes the year before it, so it is held when any of that year was
    // holiday: that year, not back to the event before (an anniversary taken by a review is no
    // event), nor twelve months counted (a 29 February lease has its anniversaries on the 28th).
    // Moved anniversaries would so stretch the holiday by the stub from the lease start to the
    // first of them: there the holiday ends at its date.
    const TDateTime yearStart = std::max(fromDate, IncYear(event->Date, -1));
    const bool held = movedAnniversaries ? event->Date <= holidayEnd : yearStart < holidayEnd;
    const TDateTime countedTo = movedAnniversaries ? previousEvent : yearStart;
    event->HolidayMonthsLeft = held ? holidayMonths - MonthsBetween(fromDate, countedTo) : 0;
    previousEvent = event->Date;
  }
}

void VIndexationEvents::AddRows(VRentalProfile& profile) const {
  for (const auto& event : events_) {
    profile.AddRow(TRentEvent::Indexation, TRentBasis::Indexed, event->Date, Money());
  }
  profile.Sort();
}

int VIndexationEvents::IndexOf(TDateTime date) const {
  return dates_.IndexOf(date);
}

VIndexationEvent* VIndexationEvents::FindEvent(TDateTime date) {
  const int index = IndexOf(date);
  return index < 0 ? nullptr : events_[static_cast<std::size_t>(index)].get();
}

VIndexationEvent& VIndexationEvents::GetEvent(int index) {
  CheckListIndex(index, GetCount());
  return *events_[static_cast<std::size_t>(index)];
}

const VIndexationEvent& VIndexationEvents::GetEvent(int index) const {
  CheckListIndex(index, GetCount());
  return *events_[static_cast<std::size_t>(index)];
}

}  // namespace brantor
