/*
 * Keeps the purchaser's costs and the seller's cost together, so that both are reset or copied in
 * one call.
 */
#include "core/model/transactions/transaction_cost.h"

namespace brantor {

VTransactionCost::VTransactionCost() {
  SellersCost.Type = TAmountType::Percentage;
}

void VTransactionCost::Clear() {
  PurchasersCosts.Clear();
  SellersCost.Clear();
  // Clearing a cost turns it into a fixed amount, so the percentage type has to be put back
  // afterwards.
  SellersCost.Type = TAmountType::Percentage;
}

void VTransactionCost::Assign(const VTransactionCost& source) {
  PurchasersCosts.Assign(source.PurchasersCosts);
  SellersCost.Assign(source.SellersCost);
}

}  // namespace brantor
