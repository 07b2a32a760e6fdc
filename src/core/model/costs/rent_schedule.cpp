/*
 * Finds a rent by scanning for the first row dated after the wanted date and stepping back one.
 */
#include "core/model/costs/rent_schedule.h"

#include <algorithm>
#include <iterator>

#include "core/runtime/list_index.h"

namespace brantor {

const VRentScheduleRow& VRentSchedule::GetRow(int index) const {
  CheckListIndex(index, GetCount());
  return rows_[index];
}

double VRentSchedule::GetRentAt(TDateTime date) const {
  const auto later =
      std::ranges::find_if(rows_, [date](const VRentScheduleRow& row) { return row.Date > date; });
  // With rows dated 10 and 20, date 20 has no later row, so the step back from the end gives the
  // second.
  return later == rows_.begin() ? 0 : std::prev(later)->Amount;
}

}  // namespace brantor
