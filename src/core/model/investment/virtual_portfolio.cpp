/*
 * Selects master properties by criteria and remakes the selection lazily, when GetProperties finds
 * NeedsRefresh set or the master's removal count changed. Construction registers the portfolio
 * with the master list and destruction withdraws it, which is why that list must outlive it.
 */
#include "core/model/investment/virtual_portfolio.h"

namespace brantor {

VVirtualPortfolio::VVirtualPortfolio(const VPropertyList& masterProperties)
    : Properties(this, false),
      Finder(masterProperties),
      masterRemovals_(masterProperties.GetRemovalCount()) {
  masterProperties.AddSelection(*this);
}

VVirtualPortfolio::~VVirtualPortfolio() {
  Finder.GetProperties().RemoveSelection(*this);
}

VPropertyList& VVirtualPortfolio::GetProperties() {
  if (NeedsRefresh || masterRemovals_ != Finder.GetProperties().GetRemovalCount()) Refresh();
  return Properties;
}

void VVirtualPortfolio::Refresh() {
  Finder.Find(Criteria, Properties);
  NeedsRefresh = false;
  masterRemovals_ = Finder.GetProperties().GetRemovalCount();
}

}  // namespace brantor
