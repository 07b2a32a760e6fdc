#pragma once

#include <string>

#include "core/enums/enum_names.h"
#include "core/identity/object.h"
#include "core/profiles/profile_ref.h"
#include "core/profiles/rate_profile.h"
#include "core/profiles/recurrence.h"
#include "core/profiles/trigger.h"
#include "core/profiles/void_period.h"
#include "core/runtime/date_time.h"

namespace brantor {

// What portfolio and property costs share: when the cost falls due, how its amount is worked
// out and the growth profile it grows with.
class VCustomCost : public VObject {
 public:
  // The shared profile the reference names or else the cost's own; a reference that no longer
  // resolves is pointed back at the local profile.
  VRateProfile& GetGrowthProfile() { return GrowthProfileRef.Get(); }

  VRecurrence Recurrence;
  VTrigger Trigger;
  VVoidPeriod VoidPeriod;
  VRateProfile LocalGrowthProfile;
  VProfileRef<VRateProfile> GrowthProfileRef{LocalGrowthProfile};
  // The cost's own name; the name of its VObject part stays unused.
  std::string Name;
  TCostBasis Basis = TCostBasis::Amount;
  double Amount = 0;  // a sum, a percentage of passing rent or ERV, or a rate per area unit
  bool Receipt = false;
  TApportionMethod ApportionMethod = TApportionMethod::Default;
  TDateTime Date = kEmptyDate;  // of a one-off cost, or when the cost starts
  int Spread = 0;               // periods a one-off cost is spread over
  TCostSchedule Schedule = TCostSchedule::Recurring;
  bool ApplyInflation = false;

 protected:
  // The cost belongs to list; the caller still adds it there.
  explicit VCustomCost(VObjectList* ownerList) : VObject(ownerList) {}
};

}  // namespace brantor
