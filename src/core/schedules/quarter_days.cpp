/*
 * Keeps a sorted list of yearly days and walks it forwards and backwards across year ends. The
 * walk's position is a cursor into the list plus a year held by the caller: FirstIn sets both, and
 * StepForward and StepBack move them together. First must therefore come before Next or Previous,
 * and changing the set in mid-walk spoils the position. GetDates runs its own walk and moves the
 * same cursor.
 */
#include "core/schedules/quarter_days.h"

#include <algorithm>

#include "core/runtime/date_arithmetic.h"
#include "core/runtime/error.h"

namespace brantor {

TDateTime VQuarterDay::DateInYear(int year) const {
  return EncodeDateClamped(year, Month, Day);
}

// Pairs are compared month first, so 24 June sorts before 29 September although the arguments come
// day first.
void VQuarterDays::Add(int day, int month) {
  const auto later =
      std::upper_bound(quarterDays_.begin(), quarterDays_.end(), std::pair(month, day),
                       [](const std::pair<int, int>& key, const VQuarterDay& item) {
                         return key < std::pair(item.Month, item.Day);
                       });
  quarterDays_.emplace(later, day, month);
}

void VQuarterDays::Clear() {
  quarterDays_.clear();
  cursor_ = 0;
}

void VQuarterDays::Assign(const VQuarterDays& source) {
  if (&source == this) return;
  // The source is in calendar order already, as adding its days in turn would leave them.
  quarterDays_ = source.quarterDays_;
  // The old position could lie beyond the end of the new list.
  cursor_ = 0;
}

void VQuarterDays::SetDays(std::initializer_list<std::pair<int, int>> days) {
  Clear();
  for (const auto& [day, month] : days) Add(day, month);
}

void VQuarterDays::SetEnglishTraditional() {
  SetDays({{25, 3}, {24, 6}, {29, 9}, {25, 12}});
}
void VQuarterDays::SetEnglishModern() {
  SetDays({{1, 1}, {1, 4}, {1, 7}, {1, 10}});
}
void VQuarterDays::SetScottishTraditional() {
  SetDays({{2, 2}, {15, 5}, {1, 8}, {11, 11}});
}
void VQuarterDays::SetScottishModern() {
  SetDays({{28, 2}, {28, 5}, {28, 8}, {28, 11}});
}
void VQuarterDays::SetIrish() {
  SetDays({{25, 3}, {24, 6}, {29, 9}, {25, 12}});
}

TDateTime VQuarterDays::AtCursor(int year) const {
  Require(!quarterDays_.empty(), "VQuarterDays has no quarter days");
  return quarterDays_[cursor_].DateInYear(year);
}

TDateTime VQuarterDays::First(TDateTime date) {
  int year = YearOf(date);
  return FirstIn(date, year);
}

// Only the year is taken from date; the place within the year comes from the cursor.
TDateTime VQuarterDays::Next(TDateTime date) {
  int year = YearOf(date);
  return StepForward(year);
}

TDateTime VQuarterDays::Previous(TDateTime date) {
  int year = YearOf(date);
  return StepBack(year);
}

// Tries the days from the start of the year and rolls over when none is left: for 26 December 2023
// the English traditional set gives 25 March 2024.
TDateTime VQuarterDays::FirstIn(TDateTime date, int& year) {
  cursor_ = 0;
  for (;;) {
    const TDateTime candidate = AtCursor(year);
    if (date <= candidate) return candidate;
    if (++cursor_ == Count()) {
      cursor_ = 0;
      ++year;
    }
  }
}

TDateTime VQuarterDays::StepForward(int& year) {
  if (cursor_ + 1 < Count()) {
    ++cursor_;
  } else {
    cursor_ = 0;
    ++year;
  }
  return AtCursor(year);
}

// Stepping back from the first day of 2024 lands on the last day of 2023.
TDateTime VQuarterDays::StepBack(int& year) {
  if (cursor_ > 0) {
    --cursor_;
  } else {
    cursor_ = Count() - 1;
    --year;
  }
  return AtCursor(year);
}

void VQuarterDays::GetDates(VDates& dates, int countBefore, TDateTime startDate, TDateTime endDate,
                            int countAfter) {
  dates.Empty();
  // An empty set gives no dates here, whereas AtCursor would raise an error.
  if (quarterDays_.empty()) return;
  const int startYear = YearOf(startDate);
  // Room for every date at once, not a few more at a time.
  if (startDate <= endDate) {
    const int years = YearOf(endDate) - startYear + 1;
    // An upper bound, as it counts whole years even where the range covers part of one.
    dates.SetCapacity(countBefore + years * Count() + countAfter);
  }
  // A quarter day always falls in the year it is made for, so the walk keeps the year itself
  // rather than taking each date apart again.
  int year = startYear;
  TDateTime d = FirstIn(startDate, year);
  for (int i = 0; i < countBefore; ++i) {
    d = StepBack(year);
    // Each step is earlier than the last, so inserting at the front keeps the dates ascending.
    dates.Insert(0, d);
  }
  // The walk back moved both year and cursor, so the forward walk starts afresh.
  year = startYear;
  for (d = FirstIn(startDate, year); d <= endDate; d = StepForward(year)) dates.Add(d);
  // Carries on from the first day past endDate, which the loop above left in d, so no day is
  // repeated or skipped.
  for (int i = 0; i < countAfter; ++i, d = StepForward(year)) dates.Add(d);
}

}  // namespace brantor
