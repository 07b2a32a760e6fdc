#pragma once

#include <string>

#include "core/enums/enum_names.h"
#include "core/model/producers/rent_producer.h"
#include "core/model/tenures/calc_head_lease_rental_profile.h"
#include "core/model/tenures/head_lease_rate_assumptions.h"
#include "core/model/tenures/minimum_rent.h"
#include "core/profiles/cap_profile.h"
#include "core/profiles/profile_ref.h"

namespace brantor {

class VProperty;
class VTenure;
struct VValuationSettings;

// The lease under which a leasehold tenure is held: a rent producer whose rent is the head rent
// paid to the superior landlord, from its own profile or as a share of the rents under it.
class VHeadLease : public VRentProducer {
 public:
  explicit VHeadLease(VTenure& tenure);

  void Assign(const VHeadLease& source);
  // Builds an empty or automatic profile, or completes the user's.
  void CalcRentalProfile(TDateTime date);
  VCapProfile& GetCapProfile() { return CapProfileRef.Get(); }
  // The property's rate assumptions when they are applied, else the head lease's own.
  const VRateAssumptions& GetRateAssumptions();
  const VExitRateAssumptions& GetExitRateAssumptions();
  // The property holding the tenure; raises when the tenure belongs to none.
  VProperty& GetProperty() const;
  // The property's settings in force.
  const VValuationSettings& GetValuationSettings() const;
  // The whole head rent at date with no rent or rental value under the lease: a fixed rent of
  // the profile as it stands, a geared or as-and-when rent its base rent or minimum.
  double GetRentWithoutIncome(TDateTime date) const;

  std::string Landlord;
  bool Geared = false;
  THeadRentMethod HeadRent = THeadRentMethod::AsWhen;
  THeadRentGearedTo HeadRentGearedTo = THeadRentGearedTo::PassingRent;
  THeadRentDeduction HeadRentDeduction = THeadRentDeduction::EachUnit;
  THeadRentValuation HeadRentValuation = THeadRentValuation::IncomeDeduction;
  TApportionMethod HeadRentApportionMethod = TApportionMethod::Default;
  double Gearing = 0;             // percent
  double HeadRentPercentage = 0;  // percent
  VTenure& Tenure;
  VCapProfile LocalCapProfile;
  VProfileRef<VCapProfile> CapProfileRef{LocalCapProfile};
  VMinimumRent MinimumRent;
  VCalcHeadLeaseRentalProfile Calculator{*this};
  VHeadLeaseRateAssumptions RateAssumptions{*this};
  VHeadLeaseExitRateAssumptions ExitRateAssumptions{*this};
};

}  // namespace brantor
