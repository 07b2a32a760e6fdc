/*
 * Turns the head rent a unit bears into negative payments. Calculate has the head lease work out
 * its rental profile, makes the base for a geared rent, then picks the rent calculator by the
 * lease's method and negates what it yields. The parent row's rent has to be calculated first,
 * since its profile or payments are read here.
 */
#include "engine/dcf/rows/head_rent_row.h"

#include <string>

#include "core/model/tenures/head_lease.h"
#include "core/model/tenures/tenure.h"
#include "core/model/units/unit.h"
#include "core/runtime/error.h"

namespace brantor {

namespace {

std::string ItemName(const VTenure& tenure, const VUnit& unit) {
  return "the tenure " + tenure.Name + " for " + unit.Name;
}

}  // namespace

std::unique_ptr<VCalcBase> VHeadRentRow::CreateCalcBase(const VRateProfile* growthProfile) const {
  switch (Tenure.RequireHeadLease().HeadRentGearedTo) {
    case THeadRentGearedTo::PassingRent:
      return VCalcBase::CreatePassingRent(Parent.Profile);
    case THeadRentGearedTo::RentalValue:
      return VCalcBase::CreateRentalValue(Parent.Unit.ERV.Value, growthProfile);
  }
  RaiseError("Unknown VHeadLease.HeadRentGearedTo in VHeadRentRow.CreateCalcBase");
}

std::unique_ptr<VCalcRent> VHeadRentRow::CreateCalcPayments(const VModelOptions& options,
                                                            const VCalcBase& calcBase) {
  VHeadLease& headLease = Tenure.RequireHeadLease();
  switch (headLease.HeadRent) {
    case THeadRentMethod::Profile:
      return std::make_unique<VCalcHeadLeaseProfile>(
          Profile, headLease.RentalProfile, headLease.MinimumRent, headLease.RentReceived, calcBase,
          Share, options, ItemName(Tenure, Parent.Unit));
    case THeadRentMethod::AsWhen:
      // Follows the parent's payments as they stand, so neither the gearing base nor this row's
      // Profile plays a part.
      return std::make_unique<VCalcLinkedRent>(
          headLease.HeadRentPercentage, Parent.Payments, headLease.MinimumRent,
          Parent.Unit.RentReceived.GetPaymentsPerYear(), Share, ItemName(Tenure, Parent.Unit));
  }
  RaiseError("Unknown VHeadLease.HeadRent in VHeadRentRow.CreateCalcPayments");
}

void VHeadRentRow::Calculate(const VModelOptions& options, const VRateProfile* growthProfile,
                             TDateTime startDate, TDateTime endDate, TWorking working) {
  Payments.Clear();
  if (!Parent.IsHeld()) return;
  // This comes before the calculators are made, because the profile method is handed the lease's
  // RentalProfile.
  Tenure.RequireHeadLease().CalcRentalProfile(startDate);
  // Declared ahead of calc so that it is destroyed after it, as calc may be built with a reference
  // to it.
  const std::unique_ptr<VCalcBase> calcBase = CreateCalcBase(growthProfile);
  const std::unique_ptr<VCalcRent> calc = CreateCalcPayments(options, *calcBase);
  calc->Working = working;
  calc->Calculate(Payments, startDate, endDate);
  Payments.Negate();
}

}  // namespace brantor
