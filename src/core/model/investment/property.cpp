#include "core/model/investment/property.h"

#include "core/model/investment/portfolio.h"

namespace brantor {

VProperty::VProperty(VObjectList* ownerList)
    : VInvestment(ownerList),
      CapProfiles(this, true),
      GrowthProfiles(this, true),
      IndexationProfiles(this, true),
      Costs(this, true),
      Tenures(this, true),
      Units(this, true) {
  CurrencyCode = "GBP";
}

const VValuationSettings& VProperty::GetValuationSettings() const {
  if (ValuationSettings.OverrideParent) return ValuationSettings;
  const auto* portfolio = dynamic_cast<const VPortfolio*>(GetOwner());
  return portfolio != nullptr ? portfolio->ValuationSettings : ValuationSettings;
}

}  // namespace brantor
