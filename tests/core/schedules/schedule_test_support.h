/*
 * Shared helpers for schedule tests: one builds dates in day, month, year order, the other runs a
 * schedule's GetDates on a list that already holds an entry and returns what remains as a plain
 * vector for comparison.
 */
#pragma once

#include <vector>

#include "core/runtime/date_time.h"
#include "core/runtime/dates.h"
#include "core/schedules/schedule.h"

namespace brantor::testing {

inline TDateTime D(int day, int month, int year) {
  return EncodeDate(year, month, day);
}

inline std::vector<TDateTime> ListDates(VSchedule& schedule, int countBefore, TDateTime start,
                                        TDateTime end, int countAfter) {
  VDates dates;
  dates.Add(1);  // left over from an earlier call; must not survive
  schedule.GetDates(dates, countBefore, start, end, countAfter);
  std::vector<TDateTime> result;
  for (int i = 0; i < dates.Count(); ++i) result.push_back(dates[i]);
  return result;
}

}  // namespace brantor::testing
