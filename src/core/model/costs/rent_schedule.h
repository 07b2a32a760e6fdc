#pragma once

#include <vector>

#include "core/runtime/date_time.h"

namespace brantor {

// The rent passing from Date on.
struct VRentScheduleRow {
  TDateTime Date = kEmptyDate;
  double Amount = 0;
};

// The rents passing under a tenure, as dated rows in date order.
class VRentSchedule {
 public:
  // Rows are kept in the order added, which must be date order.
  void Add(const VRentScheduleRow& row) { rows_.push_back(row); }
  void Clear() { rows_.clear(); }
  int GetCount() const { return static_cast<int>(rows_.size()); }
  // Raises "List index out of bounds (index)" for an index outside the rows.
  const VRentScheduleRow& GetRow(int index) const;

  // The amount of the last row dated on or before date; 0 before the first row.
  double GetRentAt(TDateTime date) const;

 private:
  std::vector<VRentScheduleRow> rows_;
};

}  // namespace brantor
