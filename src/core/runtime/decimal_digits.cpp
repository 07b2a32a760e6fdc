#include "core/runtime/decimal_digits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace brantor {

namespace {

void StripTrailingZeros(std::string& digits) {
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
}

}  // namespace

DecimalDigits DecimalDigits::FromDouble(double value) {
  DecimalDigits d;
  d.Negative = std::signbit(value);
  if (value == 0) return d;
  // "d.dddddddddddddde+xx": 15 significant digits, correctly rounded, locale independent.
  char buffer[40];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::scientific, 14);
  const std::string text(buffer, result.ptr);
  const std::size_t e = text.find('e');
  d.Digits = text.substr(0, 1) + text.substr(2, e - 2);
  d.Exponent = std::atoi(text.c_str() + e + 1) + 1;
  StripTrailingZeros(d.Digits);
  return d;
}

void DecimalDigits::RoundToDecimals(int decimals) {
  const long keep = static_cast<long>(Exponent) + decimals;
  if (keep < 0) {
    Digits.clear();
    return;
  }
  if (keep >= static_cast<long>(Digits.size())) return;
  const bool up = Digits[keep] >= '5';
  Digits.resize(keep);
  if (up) {
    long i = keep - 1;
    while (i >= 0 && Digits[i] == '9') Digits[i--] = '0';
    if (i < 0) {
      Digits.insert(Digits.begin(), '1');
      ++Exponent;
    } else {
      ++Digits[i];
    }
  }
  StripTrailingZeros(Digits);
}

std::string DecimalDigits::IntegerDigits() const {
  if (Exponent <= 0 || Digits.empty()) return {};
  std::string result = Digits.substr(0, std::min<std::size_t>(Exponent, Digits.size()));
  result.append(Exponent - result.size(), '0');
  return result;
}

std::string DecimalDigits::FractionDigits(int count) const {
  std::string result;
  for (int i = 0; i < count; ++i) {
    const long index = static_cast<long>(Exponent) + i;
    result += index >= 0 && index < static_cast<long>(Digits.size()) ? Digits[index] : '0';
  }
  return result;
}

}  // namespace brantor
