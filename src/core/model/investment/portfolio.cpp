#include "core/model/investment/portfolio.h"

namespace brantor {

VPortfolio::VPortfolio()
    : Properties(this, true),
      CapProfiles(this, true),
      GrowthProfiles(this, true),
      IndexationProfiles(this, true) {}

void VPortfolio::Clear() {
  VCustomPortfolio::Clear();
  Properties.Clear();
  CapProfiles.Clear();
  GrowthProfiles.Clear();
  IndexationProfiles.Clear();
}

void VPortfolio::TakeProperty(VCustomPortfolio& source, VProperty& property) {
  VPropertyList& from = source.GetProperties();
  if (&from == &Properties) return;
  if (from.OwnsObjects()) {
    from.TransferTo(&property, Properties);
    return;
  }
  // A selection only lists properties that a master list owns: that list lets the property go
  // as well, unless it is this portfolio's, where the property simply stays.
  if (from.Extract(&property) == nullptr || property.OwnerList == &Properties) return;
  if (property.OwnerList != nullptr) property.OwnerList->TransferTo(&property, Properties);
}

void VPortfolio::TakeAllProperties(VCustomPortfolio& source) {
  if (&source == this) return;
  while (source.GetProperties().GetCount() > 0) {
    TakeProperty(source, *source.GetProperties().GetItem(0));
  }
}

}  // namespace brantor
