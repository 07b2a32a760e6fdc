#pragma once

#include <memory>

#include "core/identity/object_list.h"
#include "core/model/costs/cost.h"

namespace brantor {

// The costs of a property, owned by it.
class VCostList : public VObjectListOf<VCost> {
 public:
  using VObjectListOf<VCost>::VObjectListOf;

  // A cost whose owner is the list's property, not yet in the list: the caller adds it.
  std::unique_ptr<VCost> NewCost();
};

}  // namespace brantor
