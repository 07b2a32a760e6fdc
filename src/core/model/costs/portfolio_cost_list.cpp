#include "core/model/costs/portfolio_cost_list.h"

namespace brantor {

std::unique_ptr<VPortfolioCost> VPortfolioCostList::NewCost() {
  return std::make_unique<VPortfolioCost>(this);
}

void VPortfolioCostList::Assign(const VPortfolioCostList& source) {
  // Clearing first would free the very costs to be copied.
  if (&source == this) return;
  Clear();
  for (const VPortfolioCost* cost : source.Items()) {
    if (!cost->HasData()) continue;
    std::unique_ptr<VPortfolioCost> copy = NewCost();
    copy->Assign(*cost);
    Add(copy.release());
  }
}

}  // namespace brantor
