#pragma once

#include <memory>

#include "core/profiles/rental_profile.h"
#include "core/runtime/date_time.h"
#include "core/runtime/working.h"
#include "engine/dcf/calculators/calc_base.h"
#include "engine/dcf/calculators/calc_rent.h"
#include "engine/dcf/gross_rent_sub_row.h"

namespace brantor {

class VRateProfile;
class VTenure;
struct VModelOptions;

// A unit's share of the head rent of its leasehold tenure in a DCF, as negative cash flows.
// How the head lease deducts its rent (each unit or the total gross rent) is the valuation's
// concern: here every unit bears its own share on its own rent.
class VHeadRentRow : public VGrossRentSubRow {
 public:
  // The tenure, which must have a head lease, is not owned.
  VHeadRentRow(const VGrossRentRow& parent, double share, VTenure& tenure)
      : VGrossRentSubRow(parent), Share(share), Tenure(tenure) {}

  // The figure a geared head rent is a percentage of: the unit's passing rent or its ERV grown
  // by growthProfile. An unknown choice raises.
  std::unique_ptr<VCalcBase> CreateCalcBase(const VRateProfile* growthProfile) const;
  // From the head lease's profile or as and when the unit's rent is paid. An unknown method
  // raises.
  std::unique_ptr<VCalcRent> CreateCalcPayments(const VModelOptions& options,
                                                const VCalcBase& calcBase);
  // From startDate to endDate; nothing for a unit never held. The payments and the profile
  // explain themselves when the working is asked for.
  void Calculate(const VModelOptions& options, const VRateProfile* growthProfile,
                 TDateTime startDate, TDateTime endDate, TWorking working = TWorking::Written);

  VRentalProfile Profile;  // the head lease's profile as this unit bears it
  double Share;            // fraction of the tenure's head rent the unit bears
  VTenure& Tenure;
};

}  // namespace brantor
