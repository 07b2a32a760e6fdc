/*
 * Copies a head lease, calculates its profile and finds its rent when nothing is earned beneath
 * it. It also chooses between property-wide and local rates. Rates and valuation settings are
 * reached through the tenure's property, so asking for them raises when the tenure belongs to
 * none.
 */
#include "core/model/tenures/head_lease.h"

#include "core/model/investment/property.h"
#include "core/model/tenures/tenure.h"

namespace brantor {

VHeadLease::VHeadLease(VTenure& tenure) : Tenure(tenure) {}

// The tenure reference, the calculator and the two rate objects are not copied: they are bound to
// this head lease or its tenure and must stay so.
void VHeadLease::Assign(const VHeadLease& source) {
  VRentProducer::Assign(source);
  LocalCapProfile.Assign(source.LocalCapProfile);
  CapProfileRef.Assign(source.CapProfileRef);
  Landlord = source.Landlord;
  HeadRent = source.HeadRent;
  Gearing = source.Gearing;
  Geared = source.Geared;
  HeadRentGearedTo = source.HeadRentGearedTo;
  HeadRentPercentage = source.HeadRentPercentage;
  MinimumRent.Assign(source.MinimumRent);
  HeadRentDeduction = source.HeadRentDeduction;
  HeadRentValuation = source.HeadRentValuation;
  HeadRentApportionMethod = source.HeadRentApportionMethod;
}

void VHeadLease::CalcRentalProfile(TDateTime date) {
  RentalProfile.Calculate(Calculator, date);
}

double VHeadLease::GetRentWithoutIncome(TDateTime date) const {
  if (HeadRent == THeadRentMethod::AsWhen) {
    // On a gross rent of 0 the percentage yields nothing, so a base rent of 1,000 with a minimum
    // of 1,500 gives 1,500.
    return MinimumRent.CalcPercentageHeadRent(nullptr, nullptr, 0, HeadRentPercentage, 1);
  }
  const VRentalRow* row = RentalProfile.RowAtDate(date);
  if (row == nullptr) return 0;
  if (row->Basis != TRentBasis::Geared) return row->Amount;
  // A geared row's amount is a percentage, not money, so it goes in as the percentage instead of
  // being returned as rent.
  return MinimumRent.CalcPercentageHeadRent(nullptr, nullptr, 0, row->Amount, 1);
}

VProperty& VHeadLease::GetProperty() const {
  return Tenure.RequireProperty();
}

const VRateAssumptions& VHeadLease::GetRateAssumptions() {
  const VGlobalAssumptions& global = GetProperty().GlobalAssumptions;
  if (global.Rates.Apply) return global.Rates;
  return RateAssumptions;
}

const VExitRateAssumptions& VHeadLease::GetExitRateAssumptions() {
  const VGlobalAssumptions& global = GetProperty().GlobalAssumptions;
  if (global.ExitRates.Apply) return global.ExitRates;
  return ExitRateAssumptions;
}

const VValuationSettings& VHeadLease::GetValuationSettings() const {
  return GetProperty().GetValuationSettings();
}

}  // namespace brantor
