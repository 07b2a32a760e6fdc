#pragma once

#include "core/runtime/date_time.h"
#include "core/runtime/working.h"
#include "engine/dcf/gross_rent_sub_row.h"

namespace brantor {

class VCost;
class VRateProfile;

// A unit's share of a property cost in a DCF: costs negative, receipts positive.
class VCostRow : public VGrossRentSubRow {
 public:
  // The cost is not owned.
  VCostRow(const VGrossRentRow& parent, double share, VCost& cost)
      : VGrossRentSubRow(parent), Cost(cost), Share(share) {}

  // From startDate to endDate; growthProfile is the unit's. The payments explain themselves
  // when the working is asked for.
  void Calculate(const VRateProfile* growthProfile, TDateTime startDate, TDateTime endDate,
                 TWorking working = TWorking::Written);

  VCost& Cost;
  double Share;  // fraction of the cost the unit bears
};

}  // namespace brantor
