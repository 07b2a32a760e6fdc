#pragma once

#include <compare>
#include <cstdint>

namespace brantor {

// Money as a signed 64-bit fixed point with four implied decimals.
class Money {
 public:
  static constexpr std::int64_t kScale = 10000;

  constexpr Money() = default;
  static constexpr Money FromRaw(std::int64_t raw) { return Money(raw); }
  // Rounds to the nearest ten-thousandth, ties to even; raises EVError for NaN or out of range.
  static Money FromDouble(double value);

  constexpr std::int64_t Raw() const { return raw_; }
  double ToDouble() const { return static_cast<double>(raw_) / kScale; }

  // Sums and differences beyond the range raise EVError instead of wrapping round.
  constexpr Money operator-() const { return Money() - *this; }
  constexpr Money operator+(Money o) const {
    std::int64_t sum;
    if (__builtin_add_overflow(raw_, o.raw_, &sum)) RaiseOverflow();
    return Money(sum);
  }
  constexpr Money operator-(Money o) const {
    std::int64_t difference;
    if (__builtin_sub_overflow(raw_, o.raw_, &difference)) RaiseOverflow();
    return Money(difference);
  }
  constexpr Money& operator+=(Money o) { return *this = *this + o; }
  constexpr Money& operator-=(Money o) { return *this = *this - o; }
  constexpr auto operator<=>(const Money&) const = default;

 private:
  constexpr explicit Money(std::int64_t raw) : raw_(raw) {}
  [[noreturn]] static void RaiseOverflow();
  std::int64_t raw_ = 0;
};

}  // namespace brantor
