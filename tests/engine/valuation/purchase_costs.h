#pragma once

#include <initializer_list>
#include <string>

#include "core/model/transactions/transaction_cost.h"

namespace brantor::testing {

struct PercentCost {
  std::string description;
  double percent;
};

// Fills costs with purchaser's costs that are each a percentage of the value, and a seller's
// cost of sellersPercent.
inline void SetPercentCosts(VTransactionCost& costs, std::initializer_list<PercentCost> purchasers,
                            double sellersPercent = 0) {
  costs.Clear();
  for (const PercentCost& cost : purchasers) {
    costs.PurchasersCosts.Add({cost.description, TAmountType::Percentage, cost.percent, 0});
  }
  costs.SellersCost.Amount = sellersPercent;
}

}  // namespace brantor::testing
