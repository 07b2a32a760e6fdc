#pragma once

#include <memory>

#include "core/runtime/date_time.h"
#include "engine/dcf/calculators/calc_dates.h"
#include "engine/dcf/calculators/calc_payments.h"

namespace brantor {

class VCustomCost;
class VGrossRentRow;
class VPaymentList;
class VRateProfile;
class VRentalProfile;

// The calculators of a property or portfolio cost borne by the unit of a gross-rent row.

// The rental profile the cost's calculators work from: the unit's, for a share of its passing
// rent or dates its lease events or voids give; none for another cost.
const VRentalProfile* CostRentalProfile(const VCustomCost& cost, const VGrossRentRow& parent);
// By the cost's schedule; an unknown schedule raises.
std::unique_ptr<VCalcDates> CreateCostCalcDates(VCustomCost& cost, const VGrossRentRow& parent);
// By the cost's basis, the amount negated for a receipt; growthProfile is the unit's, which a
// rental value grows by, while the cost grows by its own only when inflation applies to it. An
// unknown basis raises.
std::unique_ptr<VCalcPayments> CreateCostCalcPayments(VCustomCost& cost,
                                                      const VGrossRentRow& parent, double share,
                                                      const VRateProfile* growthProfile,
                                                      TDateTime startDate);
// The unit's share of the cost as cash flows from startDate to endDate, costs negative and
// receipts positive, explained as working asks; nothing for a unit never held.
void CalculateCost(VCustomCost& cost, const VGrossRentRow& parent, double share,
                   const VRateProfile* growthProfile, TDateTime startDate, TDateTime endDate,
                   TWorking working, VPaymentList& payments);

}  // namespace brantor
