#pragma once

#include <bit>
#include <cstdint>
#include <string>

namespace brantor {

// The text of the last figure formatted through it. Explanation lines one after another often
// show the same figure (a flow's rate, a net rent capitalised whole), and formatting it again
// would cost more than the rest of the line.
class VLastText {
 public:
  // format(value) when value differs from the last one asked for, to the bit.
  template <typename Format>
  const std::string& Text(double value, Format format) {
    // By bits: 0 and -0 may show differently, and a NaN never equals itself.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    if (!known_ || bits != bits_) {
      text_ = format(value);
      bits_ = bits;
      known_ = true;
    }
    return text_;
  }

 private:
  std::uint64_t bits_ = 0;
  bool known_ = false;
  std::string text_;
};

}  // namespace brantor
