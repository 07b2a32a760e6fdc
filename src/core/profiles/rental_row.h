#pragma once

#include <string>
#include <vector>

#include "core/profiles/rental_events.h"
#include "core/runtime/date_time.h"

namespace brantor {

// One dated step of a rent: the yearly rent from Date on, the event that set it and its basis,
// with the working that led to the amount. Copying a row copies its working.
struct VRentalRow {
  TDateTime Date = kEmptyDate;
  double Amount = 0;
  TRentEvent Event = TRentEvent::InitialVoid;
  TRentBasis Basis = TRentBasis::Current;
  // Explanation lines of growth and indexation; never stored in model files.
  std::vector<std::string> Log;
};

}  // namespace brantor
