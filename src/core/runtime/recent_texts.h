#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/runtime/display_text.h"

namespace brantor {

// The display texts of the last few numbers formatted with one pattern. An explanation repeats
// the same figure from line to line (a rent held for years, a rate, a year's length), and
// formatting it anew each time would cost more than the rest of the working.
template <std::size_t Size = 1>
class VRecentTexts {
 public:
  // pattern must outlive the texts; the default is the pattern of amounts.
  explicit VRecentTexts(std::string_view pattern = ",0") : pattern_(pattern) {}

  // By value: a second call in the same expression may take the slot of the first.
  std::string Text(double value) {
    // By bits: 0 and -0 may show differently, and a NaN never equals itself.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (std::size_t i = 0; i < known_; ++i) {
      if (figures_[i].bits == bits) return figures_[i].text;
    }
    Figure& figure = figures_[next_];
    next_ = (next_ + 1) % Size;
    if (known_ < Size) ++known_;
    figure.bits = bits;
    figure.text = DisplayNumberText(pattern_, value);
    return figure.text;
  }

 private:
  struct Figure {
    std::uint64_t bits = 0;
    std::string text;
  };
  std::string_view pattern_;
  std::array<Figure, Size> figures_;
  std::size_t known_ = 0;
  std::size_t next_ = 0;
};

}  // namespace brantor
