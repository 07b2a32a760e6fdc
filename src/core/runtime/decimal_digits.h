#pragma once

#include <string>

namespace brantor {

// A float taken to 15 significant decimal digits: value = 0.Digits x 10^Exponent.
// Digits has no trailing zeros and is empty for zero.
struct DecimalDigits {
  bool Negative = false;
  std::string Digits;
  int Exponent = 0;

  static DecimalDigits FromDouble(double value);
  // Rounds half away from zero to the given number of decimals.
  void RoundToDecimals(int decimals);
  bool IsZero() const { return Digits.empty(); }
  // The digits before the decimal point ("" for a value below 1).
  std::string IntegerDigits() const;
  // The digits after the decimal point, exactly `count` of them.
  std::string FractionDigits(int count) const;
};

}  // namespace brantor
