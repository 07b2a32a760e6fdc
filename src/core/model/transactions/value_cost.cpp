/*
 * Works out a single cost as a fixed sum or a percentage, from the value itself or from what is
 * left of it.
 */
#include "core/model/transactions/value_cost.h"

#include <cmath>

namespace brantor {

void VValueCost::Clear() {
  Description.clear();
  Type = TAmountType::Amount;
  Amount = 0;
}

double VValueCost::Calculate(double value, double rate) {
  Calculated = 0;
  if (value != 0) {
    // At 5 percent, a value of 200,000 costs 10,000, or 12,000 with a rate of 0.2.
    const double cost = Type == TAmountType::Amount ? Amount : value * std::fabs(Amount) / 100;
    Calculated = (1 + rate) * cost;
  }
  return Calculated;
}

double VValueCost::CalculateFromNet(double netValue) {
  Calculated = 0;
  if (Type == TAmountType::Amount) {
    Calculated = Amount;
  } else if (Amount != 100) {
    Calculate(netValue / (1 - Amount / 100), 0);
  }
  return Calculated;
}

void VValueCost::ScaleAmount(double factor) {
  if (Type == TAmountType::Amount) Amount *= factor;
}

}  // namespace brantor
