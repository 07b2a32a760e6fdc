/*
 * Stores dates in a vector whose size is the capacity, while count_ marks how many leading slots
 * are in use. Add asks Find for the position when the list is sorted, and Insert then grows the
 * storage if needed and shifts the tail. Binary search relies on ascending order, which Insert,
 * Exchange and SetCount do not check, so callers using them on a sorted list must keep it
 * themselves.
 */
#include "core/runtime/dates.h"

#include <algorithm>
#include <utility>

namespace brantor {

namespace {

[[noreturn]] void RaiseDatesError(const char* message) {
  throw EVDatesException(message);
}

}  // namespace

int VDates::Add(TDateTime date) {
  // An unsorted list appends here; otherwise Find overwrites index with the sorted position, and
  // an accepted duplicate goes in before its equals.
  int index = count_;
  if (sorted_ && Find(date, index)) {
    if (duplicates_ == TDuplicates::Ignore) return index;
    if (duplicates_ == TDuplicates::Error) RaiseDatesError("VDates Duplicate");
  }
  Insert(index, date);
  return index;
}

void VDates::Insert(int index, TDateTime date) {
  if (index < 0 || index > count_) RaiseDatesError("VDates.Insert Error");
  // Growing first guarantees a spare slot at count_ for the shifted tail.
  if (count_ == Capacity()) Grow();
  std::move_backward(items_.begin() + index, items_.begin() + count_, items_.begin() + count_ + 1);
  items_[index] = date;
  ++count_;
}

void VDates::Clear() {
  items_.clear();
  items_.shrink_to_fit();
  count_ = 0;
}

void VDates::Exchange(int i, int j) {
  CheckIndex(i);
  CheckIndex(j);
  std::swap(items_[i], items_[j]);
}

void VDates::SetCount(int count) {
  if (count < 0 || count > kMaxCount) RaiseDatesError("VDates.SetCount Error");
  if (count > Capacity()) SetCapacity(count);
  // Slots past the old count can still hold dates from before a shrink, so they are zeroed on
  // coming back into use.
  if (count > count_) std::fill(items_.begin() + count_, items_.begin() + count, 0.0);
  count_ = count;
}

void VDates::SetCapacity(int capacity) {
  // A capacity below count_ would cut off dates in use.
  if (capacity < count_ || capacity > kMaxCount) RaiseDatesError("VDates.SetCapacity Error");
  items_.resize(capacity);
}

TDateTime VDates::GetDate(int index) const {
  CheckIndex(index);
  return items_[index];
}

int VDates::IndexOf(TDateTime date) const {
  if (!sorted_) return IndexOfLinear(date);
  int index = 0;
  return Find(date, index) ? index : -1;
}

int VDates::IndexOfLinear(TDateTime date) const {
  // Slots past count_ are spare and must not match.
  const auto end = items_.begin() + count_;
  const auto found = std::find(items_.begin(), end, date);
  return found == end ? -1 : static_cast<int>(found - items_.begin());
}

// Looking for 20 in 10, 20, 20, 30 hits index 1 first. With duplicates accepted, high drops to 0,
// the 10 moves low to 1, and index is 1, the first 20. A date not found ends with low at the first
// larger entry, or at count_.
bool VDates::Find(TDateTime date, int& index) const {
  int low = 0;
  int high = count_ - 1;
  bool found = false;
  while (low <= high) {
    const int mid = low + (high - low) / 2;
    if (items_[mid] < date) {
      low = mid + 1;
    } else {
      high = mid - 1;
      if (items_[mid] == date) {
        found = true;
        // Leaving the loop keeps this entry; with duplicates accepted it goes on to the first.
        if (duplicates_ != TDuplicates::Accept) low = mid;
      }
    }
  }
  index = low;
  return found;
}

void VDates::SetSorted(bool value) {
  if (value == sorted_) return;
  // Sort does nothing while the flag is on, so it runs first.
  if (value) Sort();
  sorted_ = value;
}

void VDates::Sort() {
  if (sorted_ || count_ < 2) return;
  std::sort(items_.begin(), items_.begin() + count_);
}

void VDates::Grow() {
  const int capacity = Capacity();
  // From empty the capacity goes 4, 8, 12, 28; above 64 it grows by a quarter, so repeated adds
  // copy less often.
  const int delta = capacity > 64 ? capacity / 4 : (capacity > 8 ? 16 : 4);
  SetCapacity(capacity + delta);
}

void VDates::CheckIndex(int index) const {
  if (index < 0 || index >= count_) RaiseDatesError("VDates index out of range");
}

}  // namespace brantor
