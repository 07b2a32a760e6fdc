#include "core/runtime/money.h"

#include <cmath>

#include "core/runtime/money_range.h"

namespace brantor {

namespace {

// The extended intermediate keeps the scaling exact enough to round like the fixed-point
// conversion of the original runtime.
long double Scaled(double value) {
  return static_cast<long double>(value) * Money::kScale;
}

}  // namespace

bool MoneyHolds(double value) {
  const long double scaled = Scaled(value);
  return std::isfinite(scaled) && std::fabs(scaled) < 9.2233720368547758e18L;
}

Money Money::FromDouble(double value) {
  if (!MoneyHolds(value)) RaiseOverflow();
  return Money(std::llrintl(Scaled(value)));
}

void Money::RaiseOverflow() {
  throw EVMoneyRangeError();
}

}  // namespace brantor
