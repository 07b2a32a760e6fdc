/*
 * Climbs a property's owners to the end of the chain, so the outermost portfolio wins over one
 * nested below it.
 */
#include "dialogs/profiles/profile_choices.h"

#include "core/model/investment/portfolio.h"
#include "core/model/investment/property.h"

namespace brantor {

VPortfolio* MasterPortfolio(VProperty& property) {
  VPortfolio* master = nullptr;
  for (VObject* owner = property.GetOwner(); owner != nullptr; owner = owner->GetOwner())
    if (auto* portfolio = dynamic_cast<VPortfolio*>(owner)) master = portfolio;
  return master;
}

}  // namespace brantor
