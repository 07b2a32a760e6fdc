#pragma once

#include "core/model/costs/custom_cost.h"

namespace brantor {

// An outgoing (or receipt) of a whole portfolio.
class VPortfolioCost : public VCustomCost {
 public:
  // The cost belongs to list; the caller still adds it there.
  explicit VPortfolioCost(VObjectList* ownerList = nullptr);

  // A name or a non-zero amount.
  bool HasData() const;
  // Copies the cost's fields and rules; a source growing with its own local profile gives a copy
  // that grows with the copy's own, otherwise the copy names the same shared profile.
  void Assign(const VPortfolioCost& source);
};

}  // namespace brantor
