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

  constexpr Money operator-() const { return Money(-raw_); }
  constexpr Money operator+(Money o) const { return Money(raw_ + o.raw_); }
  constexpr Money operator-(Money o) const { return Money(raw_ - o.raw_); }
  constexpr Money& operator+=(Money o) {
    raw_ += o.raw_;
    return *this;
  }
  constexpr Money& operator-=(Money o) {
    raw_ -= o.raw_;
    return *this;
  }
  constexpr auto operator<=>(const Money&) const = default;

 private:
  constexpr explicit Money(std::int64_t raw) : raw_(raw) {}
  std::int64_t raw_ = 0;
};

}  // namespace brantor
