#pragma once

#include <cstdint>
#include <vector>

#include "core/runtime/date_time.h"

namespace brantor {

// One occurrence of a cost: when it is paid, when the rent it is worked from is read, and over
// how many monthly payments it is spread (below 2: one payment; at most kMaxSpreadMonths).
struct VDCFEvent {
  TDateTime Date = kEmptyDate;
  TDateTime RentDate = kEmptyDate;
  std::int32_t SpreadMonths = 0;
};

// The most monthly payments one occurrence is spread over: a hundred years, beyond any cash
// flow, so that a damaged spread cannot ask for millions of payments.
inline constexpr std::int32_t kMaxSpreadMonths = 1200;

using VDCFEvents = std::vector<VDCFEvent>;

}  // namespace brantor
