#pragma once

#include <bit>
#include <cstdint>
#include <string>

#include "core/runtime/display_text.h"

namespace brantor {

// The display text of the last amount asked for. A run of payments mostly repeats one rent or
// one cost, and its explanation lines then format it once rather than once a payment.
class VAmountTextMemo {
 public:
  const std::string& Text(double amount) {
    // By bits: 0 and -0 may show differently, and a NaN never equals itself.
    const auto bits = std::bit_cast<std::uint64_t>(amount);
    if (!known_ || bits != bits_) {
      text_ = DisplayAmountText(amount);
      bits_ = bits;
      known_ = true;
    }
    return text_;
  }

 private:
  bool known_ = false;
  std::uint64_t bits_ = 0;
  std::string text_;
};

}  // namespace brantor
