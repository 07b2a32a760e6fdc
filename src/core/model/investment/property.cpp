#include "core/model/investment/property.h"

namespace brantor {

VProperty::VProperty(VObjectList* ownerList)
    : VInvestment(ownerList),
      CapProfiles(this, true),
      GrowthProfiles(this, true),
      IndexationProfiles(this, true),
      Costs(this, true) {
  CurrencyCode = "GBP";
}

}  // namespace brantor
