#pragma once

#include <cmath>

#include "core/runtime/date_time.h"

namespace brantor {

// The income of a valuation from one date on, and the yield it gives on the basis value.
struct VRunningYield {
  void Assign(const VRunningYield& source) { *this = source; }
  // The net income as a percentage of value; none on a value of nothing, or one so small that
  // the yield has no size.
  void CalcYield(double value) {
    const double yield = NetIncome / value * 100;
    Yield = std::isfinite(yield) ? yield : 0;
  }

  TDateTime Date = kEmptyDate;
  double GrossIncome = 0;
  double NetIncome = 0;
  double Costs = 0;
  double HeadRent = 0;
  double Yield = 0;  // percent of the basis value
};

}  // namespace brantor
