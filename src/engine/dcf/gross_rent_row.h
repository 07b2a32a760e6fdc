#pragma once

#include "core/profiles/dcf_cost_events.h"
#include "core/profiles/rental_profile.h"
#include "engine/dcf/row.h"

namespace brantor {

class VUnit;

// A unit's rent in a DCF: the unit's working rental profile, projected to the sale, and the
// lease events that can trigger costs; its payments are the rent between purchase and sale.
class VGrossRentRow : public VRow {
 public:
  // The unit is not owned.
  explicit VGrossRentRow(VUnit& unit) : Unit(unit) {}

  VUnit& Unit;
  VDCFCostEvents CostEvents;
  VRentalProfile Profile;
};

}  // namespace brantor
