#pragma once

#include "core/enums/enum_names.h"
#include "core/runtime/date_time.h"

namespace brantor {

// How rent above the ERV (over-rent) is treated, and until when.
struct VOverage {
  void Assign(const VOverage& source) { *this = source; }

  bool Enabled = false;
  TOverageEvent Event = TOverageEvent::FirstReview;
  TDateTime EndDate = kEmptyDate;
};

}  // namespace brantor
