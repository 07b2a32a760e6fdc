#pragma once

#include <array>
#include <string_view>

namespace brantor {

// A float taken to 15 significant decimal digits: value = 0.Digits x 10^Exponent.
// The digits have no trailing zeros and are none for zero. They are held in place, since
// formatting numbers for explanations must not cost an allocation each.
struct DecimalDigits {
  static constexpr int kSignificant = 15;

  bool Negative = false;
  int Exponent = 0;

  static DecimalDigits FromDouble(double value);
  // Rounds half away from zero to the given number of decimals.
  void RoundToDecimals(int decimals);
  bool IsZero() const { return count_ == 0; }
  std::string_view Digits() const { return {digits_.data(), static_cast<std::size_t>(count_)}; }
  // How many digits stand before the decimal point (0 for a value below 1).
  int IntegerCount() const { return count_ > 0 && Exponent > 0 ? Exponent : 0; }
  // The index-th digit before the decimal point, counted from the left.
  char IntegerDigit(int index) const { return index < count_ ? digits_[index] : '0'; }
  // The index-th digit after the decimal point.
  char FractionDigit(int index) const {
    const long position = static_cast<long>(Exponent) + index;
    return position >= 0 && position < count_ ? digits_[position] : '0';
  }

 private:
  // 15 digits correctly rounded from the value's exact binary expansion.
  static DecimalDigits Rounded(double value);
  // Adds one in the last kept digit when up.
  void RoundUpIf(bool up);
  void StripTrailingZeros();

  std::array<char, kSignificant> digits_{};
  int count_ = 0;
};

}  // namespace brantor
