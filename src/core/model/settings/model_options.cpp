/*
 * Resets the calculation and display options and resolves which apportionment method is in force.
 */
#include "core/model/settings/model_options.h"

namespace brantor {

void VModelOptions::SetDefaults() {
  // A default-constructed object supplies the values, so the header's initialisers stay the single
  // source of defaults.
  const VModelOptions defaults;
  ApportionRentStartExit = defaults.ApportionRentStartExit;
  ApportionRentReviews = defaults.ApportionRentReviews;
  ApportionRentMethod = defaults.ApportionRentMethod;
  Column1 = defaults.Column1;
  Column2 = defaults.Column2;
  UnitSort = defaults.UnitSort;
  ApportionMethod = defaults.ApportionMethod;
  YPPerp = defaults.YPPerp;
  YPPerpThreshold = defaults.YPPerpThreshold;
  RentFreeERV = defaults.RentFreeERV;
}

TApportionMethod VModelOptions::GetApportionMethod(TApportionMethod method) const {
  if (method != TApportionMethod::Default) return method;
  if (ApportionMethod != TApportionMethod::Default) return ApportionMethod;
  // Reached only when both choices are Default, so a caller never gets Default back.
  return TApportionMethod::ERV;
}

}  // namespace brantor
