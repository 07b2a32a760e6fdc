#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/runtime/date_time.h"

namespace brantor {

// One dated step of an indexation run: an anniversary, or a review, relet or lease start that
// set the rent, with the rent after it and the rates that led there.
struct VIndexationEvent {
  TDateTime Date = kEmptyDate;
  // The yearly rent after the event.
  double Amount = 0;
  // Effective annual index rate since the previous profile row, as a fraction.
  double PeriodRate = 0;
  double AccumulatedRate = 0;
  // The fraction actually applied to the rent.
  double AppliedRate = 0;
  // Above 0 while the anniversary falls in the indexation holiday.
  std::int32_t HolidayMonthsLeft = 0;
  // How the rent was reached, for the user.
  std::vector<std::string> Log;
};

}  // namespace brantor
