/*
 * Offers three rounding rules that part ways at halves: 2.5 becomes 2 under the first and 3 under
 * the other two.
 */
#include "core/runtime/rounding.h"

#include <cmath>

#include "core/runtime/error.h"
#include "core/runtime/number_format.h"
#include "core/runtime/text_conversions.h"

namespace brantor {

std::int64_t Round(double value) {
  // The limit is 2^63, one past the largest 64-bit result.
  if (!std::isfinite(value) || std::fabs(value) >= 9.2233720368547758e18) {
    RaiseError("Invalid floating point operation");
  }
  return std::llrint(value);
}

double RoundHalfUp(double value) {
  return std::trunc(value + 0.5);
}

double RoundHalfAwayFromZero(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  // Rounds by way of decimal text, so the result follows FormatFixed's digits.
  return TextToFloat(FormatFixed(value, decimals));
}

}  // namespace brantor
