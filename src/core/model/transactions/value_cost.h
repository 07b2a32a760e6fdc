#pragma once

#include <string>

#include "core/enums/enum_names.h"

namespace brantor {

// One cost of buying or selling: a fixed sum or a percentage of the value, with the cost the
// last calculation worked out.
struct VValueCost {
  // Empties the cost to a zero amount; the calculated cost stays.
  void Clear();
  void Assign(const VValueCost& source) { *this = source; }
  bool HasData() const { return !Description.empty() || Amount != 0; }

  // The cost on value with VAT at rate (a fraction: 0.2 for 20 %) on top; 0 on a zero value.
  // A percentage counts as positive whatever its sign.
  double Calculate(double value, double rate);
  // The cost when netValue is what remains of the value once the cost is paid out of it; 0 for
  // a percentage of 100, which would leave nothing.
  double CalculateFromNet(double netValue);
  // Scales a fixed sum; a percentage already follows the value.
  void ScaleAmount(double factor);

  std::string Description;
  TAmountType Type = TAmountType::Amount;
  double Amount = 0;  // a sum, or a percentage of the value
  double Calculated = 0;
};

}  // namespace brantor
