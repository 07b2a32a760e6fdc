#pragma once

#include "core/profiles/rental_profile.h"
#include "core/runtime/date_time.h"

namespace brantor {

// A cursor over the rows of a rental profile, walked forward one rent change at a time.
class VRentalStream {
 public:
  // Before the first row.
  explicit VRentalStream(const VRentalProfile& rentalProfile) : rentalProfile_(rentalProfile) {}

  // Moves to the row in force at date, or before the first row when none is.
  void Seek(TDateTime date) { index_ = rentalProfile_.IndexAtDate(date); }
  // The yearly rent of the current row; 0 before the first row.
  double GetAmount() const { return index_ < 0 ? 0 : rentalProfile_.GetRow(index_).Amount; }
  bool HasNext() const { return index_ < rentalProfile_.GetCount() - 1; }
  TDateTime GetNextDate() const { return NextRow().Date; }
  double GetNextAmount() const { return NextRow().Amount; }
  void MoveNext() { ++index_; }
  // True when the next row takes effect on or before date.
  bool HasNextBy(TDateTime date) const { return HasNext() && GetNextDate() <= date; }

  int Index() const { return index_; }

 private:
  const VRentalRow& NextRow() const { return rentalProfile_.GetRow(index_ + 1); }

  const VRentalProfile& rentalProfile_;
  int index_ = -1;
};

}  // namespace brantor
