#pragma once

#include "core/enums/enum_names.h"
#include "core/runtime/date_time.h"

namespace brantor {

// An option in a lease to end it early: on a fixed date, or a number of years into the lease.
struct VBreak {
  // Date for an Absolute break; leaseStart plus Years calendar years for a Relative one.
  TDateTime GetBreakDate(TDateTime leaseStart) const;

  TBreakType BreakType = TBreakType::Absolute;
  TDateTime Date = kEmptyDate;
  int Years = 0;
  bool Tenant = false;    // the tenant may break
  bool Landlord = false;  // the landlord may break
};

}  // namespace brantor
