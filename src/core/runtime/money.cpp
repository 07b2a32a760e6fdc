#include "core/runtime/money.h"

#include <cmath>

#include "core/runtime/error.h"

namespace brantor {

Money Money::FromDouble(double value) {
  // The extended intermediate keeps the scaling exact enough to round like the fixed-point
  // conversion of the original runtime.
  const long double scaled = static_cast<long double>(value) * kScale;
  if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.2233720368547758e18L) {
    RaiseError("Amount out of range for money");
  }
  return Money(std::llrintl(scaled));
}

void Money::RaiseOverflow() {
  RaiseError("Amount out of range for money");
}

}  // namespace brantor
