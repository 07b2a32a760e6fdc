#include "core/profiles/indexation_events.h"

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

void VIndexationEvents::SetHolidays(int holidayMonths, TDateTime fromDate) {
  // The holiday ends at a date, not after a number of events: when the anniversary is moved off
  // the lease start's day, counting months from event to event would stretch it by the stub.
  const TDateTime holidayEnd = IncMonth(fromDate, holidayMonths);
  TDateTime previous = fromDate;
  for (const auto& event : events_) {
    event->HolidayMonthsLeft =
        event->Date <= holidayEnd ? holidayMonths - MonthsBetween(fromDate, previous) : 0;
    previous = event->Date;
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
