#include "core/runtime/decimal_digits.h"

#include <charconv>
#include <cmath>

namespace brantor {

void DecimalDigits::StripTrailingZeros() {
  while (count_ > 0 && digits_[count_ - 1] == '0') --count_;
}

DecimalDigits DecimalDigits::FromDouble(double value) {
  DecimalDigits d;
  d.Negative = std::signbit(value);
  if (value == 0) return d;
  // "d.dddddddddddddde+xx": 15 significant digits, correctly rounded, locale independent.
  char buffer[40];
  const char* end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                  std::chars_format::scientific, kSignificant - 1)
                        .ptr;
  d.digits_[d.count_++] = buffer[0];
  const char* e = buffer + 2;
  for (; *e != 'e'; ++e) d.digits_[d.count_++] = *e;
  const char* exponent = e + 1;
  if (*exponent == '+') ++exponent;
  int power = 0;
  std::from_chars(exponent, end, power);
  d.Exponent = power + 1;
  d.StripTrailingZeros();
  return d;
}

void DecimalDigits::RoundToDecimals(int decimals) {
  const long keep = static_cast<long>(Exponent) + decimals;
  if (keep < 0) {
    count_ = 0;
    return;
  }
  if (keep >= count_) return;
  const bool up = digits_[keep] >= '5';
  count_ = static_cast<int>(keep);
  if (up) {
    long i = keep - 1;
    while (i >= 0 && digits_[i] == '9') digits_[i--] = '0';
    if (i < 0) {
      // Every kept digit was 9: a 1 leads and the zeros after it go.
      digits_[0] = '1';
      count_ = 1;
      ++Exponent;
    } else {
      ++digits_[i];
    }
  }
  StripTrailingZeros();
}

}  // namespace brantor
