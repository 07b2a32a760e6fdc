/*
 * Runs the shared cost calculation with this row's cost, parent and share, writing the result into
 * its own payments.
 */
#include "engine/dcf/rows/cost_row.h"

#include "core/model/costs/cost.h"
#include "engine/dcf/rows/cost_calculators.h"

namespace brantor {

void VCostRow::Calculate(const VRateProfile* growthProfile, TDateTime startDate, TDateTime endDate,
                         TWorking working) {
  CalculateCost(Cost, Parent, Share, growthProfile, startDate, endDate, working, Payments);
}

}  // namespace brantor
