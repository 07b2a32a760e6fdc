#include "core/runtime/decimal_digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace brantor {

void DecimalDigits::StripTrailingZeros() {
  while (count_ > 0 && digits_[count_ - 1] == '0') --count_;
}

namespace {

// The exponent after the 'e' of a scientific text.
int ExponentOf(const char* e, const char* end) {
  const char* exponent = e + 1;
  if (*exponent == '+') ++exponent;
  int power = 0;
  std::from_chars(exponent, end, power);
  return power;
}

}  // namespace

DecimalDigits DecimalDigits::Rounded(double value) {
  DecimalDigits d;
  d.Negative = std::signbit(value);
  // "d.dddddddddddddde+xx": 15 significant digits, correctly rounded, locale independent.
  char buffer[40];
  const char* end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                  std::chars_format::scientific, kSignificant - 1)
                        .ptr;
  d.digits_[d.count_++] = buffer[0];
  const char* e = buffer + 2;
  for (; *e != 'e'; ++e) d.digits_[d.count_++] = *e;
  d.Exponent = ExponentOf(e, end) + 1;
  d.StripTrailingZeros();
  return d;
}

DecimalDigits DecimalDigits::FromDouble(double value) {
  if (value == 0) {
    DecimalDigits d;
    d.Negative = std::signbit(value);
    return d;
  }
  // Below the normal range a double holds too few digits for the shortest text to stand for it.
  if (!std::isnormal(value)) return Rounded(value);
  // The shortest digits that read back as the value come much quicker than 15 correctly rounded
  // ones. A normal double is close enough to them that cut to 15 they round as the value itself
  // does, unless all they have past the 15th is a 5: the value may then lie either side of
  // halfway, and only the rounded digits tell.
  char buffer[40];
  const char* end =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific)
          .ptr;
  std::array<char, 17> digits{};
  int count = 0;
  digits[static_cast<std::size_t>(count++)] = buffer[0];
  const char* e = buffer[1] == '.' ? buffer + 2 : buffer + 1;
  for (; *e != 'e'; ++e) digits[static_cast<std::size_t>(count++)] = *e;
  if (count == kSignificant + 1 && digits[kSignificant] == '5') return Rounded(value);
  DecimalDigits d;
  d.Negative = std::signbit(value);
  d.Exponent = ExponentOf(e, end) + 1;
  d.count_ = std::min(count, kSignificant);
  std::copy_n(digits.begin(), d.count_, d.digits_.begin());
  if (count > kSignificant) d.RoundUpIf(digits[kSignificant] >= '5');
  d.StripTrailingZeros();
  return d;
}

void DecimalDigits::RoundUpIf(bool up) {
  if (!up) return;
  int i = count_ - 1;
  while (i >= 0 && digits_[static_cast<std::size_t>(i)] == '9')
    digits_[static_cast<std::size_t>(i--)] = '0';
  if (i < 0) {
    // Every kept digit was 9: a 1 leads and the zeros after it go.
    digits_[0] = '1';
    count_ = 1;
    ++Exponent;
  } else {
    ++digits_[static_cast<std::size_t>(i)];
  }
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
  RoundUpIf(up);
  StripTrailingZeros();
}

}  // namespace brantor
