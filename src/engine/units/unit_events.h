#pragma once

#include <string>

#include "core/runtime/date_time.h"
#include "engine/units/event_profile.h"

namespace brantor {

class VIncomeFlow;
class VRentalProfile;
class VUnit;

// The changes of a unit's income after a valuation date (its rent events, those of a head rent
// that follows the head lease's profile, and the start and end of recurring costs) turned into
// the layers of its income flow, one per date. Serves one build.
class VUnitEvents {
 public:
  // rentalProfile is the unit's profile as calculated for the valuation.
  VUnitEvents(VUnit& unit, const VRentalProfile& rentalProfile)
      : Unit(unit), RentalProfile(rentalProfile) {}

  // An event for each row of profile dated after date, captioned with its event (after prefix
  // and a blank when a prefix is given).
  void AddProfileEvents(const VRentalProfile& profile, const std::string& prefix, TDateTime date);
  // The rent events after date, the head lease's too when the head rent follows its profile,
  // and the rent at date as "Current Rent" or, while a review is outstanding, "Anticipated Rent".
  void AddRentEvents(TDateTime date);
  // The starts and ends after date of the recurring income costs that apply to the unit in
  // valuations.
  void AddCostEvents(TDateTime date);
  // One layer per event, in date order, dated and captioned as the event.
  void CopyTo(VIncomeFlow& flow);
  // The layers from date on, and the flow's next review and last letting dates.
  void Build(VIncomeFlow& flow, TDateTime date);

  VUnit& Unit;
  const VRentalProfile& RentalProfile;
  VEventProfile Events;
};

}  // namespace brantor
