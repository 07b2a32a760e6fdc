#pragma once

#include <memory>

#include "core/identity/object_list.h"
#include "core/model/costs/portfolio_cost.h"

namespace brantor {

// The costs of a portfolio, owned by it.
class VPortfolioCostList : public VObjectListOf<VPortfolioCost> {
 public:
  using VObjectListOf<VPortfolioCost>::VObjectListOf;

  // A cost whose owner is the list's portfolio, not yet in the list: the caller adds it.
  std::unique_ptr<VPortfolioCost> NewCost();
  // Replaces the costs with copies of those of source that hold data.
  void Assign(const VPortfolioCostList& source);
};

}  // namespace brantor
