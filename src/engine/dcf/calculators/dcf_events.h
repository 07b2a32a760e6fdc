#pragma once

#include <cstdint>
#include <vector>

#include "core/runtime/date_time.h"

namespace brantor {

// One occurrence of a cost: when it is paid, when the rent it is worked from is read, and over
// how many monthly payments it is spread (below 2: one payment).
struct VDCFEvent {
  TDateTime Date = kEmptyDate;
  TDateTime RentDate = kEmptyDate;
  std::int32_t SpreadMonths = 0;
};

using VDCFEvents = std::vector<VDCFEvent>;

}  // namespace brantor
