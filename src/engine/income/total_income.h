#pragma once

#include "core/runtime/date_time.h"

namespace brantor {

// The income of every flow in force at one date, in one currency.
struct VTotalIncome {
  TDateTime Date = kEmptyDate;
  double Rent = 0;
  double HeadRent = 0;
  double Costs = 0;
  double NetIncome = 0;
};

}  // namespace brantor
