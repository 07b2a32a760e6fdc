#pragma once

#include <vector>

#include "core/runtime/date_time.h"
#include "core/runtime/error.h"

namespace brantor {

// Raised by VDates for an index, count or capacity out of range and for a refused duplicate.
class EVDatesException : public EVError {
 public:
  using EVError::EVError;
};

// What a sorted VDates does with a date it already holds.
enum class TDuplicates { Ignore, Accept, Error };

// A growable array of dates that can keep them in ascending order and find them by binary
// search. Dates are equal only when their values are exactly equal.
class VDates {
 public:
  static constexpr int kMaxCount = 134217727;

  // Appends when unsorted; when sorted, inserts in order, or for a date already there returns
  // its index (Ignore), inserts before it (Accept) or raises "VDates Duplicate" (Error).
  int Add(TDateTime date);
  // Puts date at index (0..Count) without regard to the sort order.
  void Insert(int index, TDateTime date);
  void Clear();
  // No dates, the room kept for the next.
  void Empty() { count_ = 0; }
  void Exchange(int i, int j);

  int Count() const { return count_; }
  void SetCount(int count);  // new entries are 0
  int Capacity() const { return static_cast<int>(items_.size()); }
  void SetCapacity(int capacity);
  TDateTime GetDate(int index) const;
  TDateTime operator[](int index) const { return GetDate(index); }

  // Index of date or -1: binary search when sorted, otherwise the first equal entry.
  int IndexOf(TDateTime date) const;
  int IndexOfLinear(TDateTime date) const;
  // Binary search of a sorted list: true when found; index is the date's position (the first of
  // equal ones when duplicates are accepted) or where it would be inserted.
  bool Find(TDateTime date, int& index) const;

  bool Sorted() const { return sorted_; }
  // Switching on sorts the dates; switching off keeps their order.
  void SetSorted(bool value);
  TDuplicates Duplicates() const { return duplicates_; }
  void SetDuplicates(TDuplicates value) { duplicates_ = value; }
  // Ascending order; nothing to do while Sorted is on.
  void Sort();

 private:
  void Grow();
  void CheckIndex(int index) const;

  std::vector<TDateTime> items_;  // one slot per unit of capacity
  int count_ = 0;
  bool sorted_ = false;
  TDuplicates duplicates_ = TDuplicates::Ignore;
};

}  // namespace brantor
