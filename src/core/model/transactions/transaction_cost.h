#pragma once

#include "core/model/transactions/value_cost.h"
#include "core/model/transactions/value_costs.h"

namespace brantor {

// The costs of a transaction: the purchaser's costs and one seller's cost, a percentage unless
// set otherwise.
class VTransactionCost {
 public:
  VTransactionCost();
  VTransactionCost(const VTransactionCost&) = delete;
  VTransactionCost& operator=(const VTransactionCost&) = delete;

  // No purchaser's costs and an empty seller's percentage.
  void Clear();
  // The purchaser's costs that have data, their total and the seller's cost.
  void Assign(const VTransactionCost& source);

  VValueCosts PurchasersCosts;
  VValueCost SellersCost;
};

}  // namespace brantor
