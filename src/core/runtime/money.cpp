#include "core/runtime/money.h"

#include <cmath>

#include "core/runtime/money_range.h"

namespace brantor {

namespace {

// The value times the scale, exact: a double's 53 bits times 625 (10,000 over 16) fit the 64 of
// the extended type, so FromDouble rounds the true product, half to even.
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
