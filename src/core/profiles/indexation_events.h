#pragma once

#include <memory>
#include <vector>

#include "core/profiles/indexation_event.h"
#include "core/runtime/date_time.h"
#include "core/runtime/dates.h"

namespace brantor {

class VRentalProfile;

// The events of one indexation run, in date order and at most one per date. Events are owned;
// their addresses stay valid while others are added.
class VIndexationEvents {
 public:
  VIndexationEvents();
  VIndexationEvents(const VIndexationEvents&) = delete;
  VIndexationEvents& operator=(const VIndexationEvents&) = delete;

  // A new event in date order; raises "AddEvent: Event already exists at <date>" when an event
  // has that date.
  VIndexationEvent& AddEvent(TDateTime date);
  // A new event on date unless one is there already.
  void AddDate(TDateTime date);

  // Counts down the holiday of holidayMonths from fromDate over the events; an event keeps the
  // months left when it is held, else 0. An anniversary on fromDate's day is held while any of
  // the year before it was holiday, so the first carries the whole holiday; with
  // movedAnniversaries (on another day of the year) an event is held up to the holiday's end.
  void SetHolidays(int holidayMonths, TDateTime fromDate, bool movedAnniversaries);

  // Adds an Indexation row (basis Indexed, amount 0) on the date of each event, then sorts the
  // profile.
  void AddRows(VRentalProfile& profile) const;

  // The index of the event on date exactly; -1 when none.
  int IndexOf(TDateTime date) const;
  // The event on date exactly; none when absent.
  VIndexationEvent* FindEvent(TDateTime date);
  int GetCount() const { return static_cast<int>(events_.size()); }
  // An index outside the events raises "List index out of bounds (index)".
  VIndexationEvent& GetEvent(int index);
  const VIndexationEvent& GetEvent(int index) const;

 private:
  VIndexationEvent& Insert(int index, TDateTime date);

  // Sorted without duplicates, parallel to events_.
  VDates dates_;
  std::vector<std::unique_ptr<VIndexationEvent>> events_;
};

}  // namespace brantor
