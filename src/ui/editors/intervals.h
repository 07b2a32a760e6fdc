#pragma once

#include <array>

namespace brantor {

// The choices of every interval list: months per step and caption.
struct TIntervalChoice {
  int Months;
  const char* Caption;
};

inline constexpr std::array<TIntervalChoice, 4> kIntervalChoices = {
    {{1, "Monthly"}, {3, "Quarterly"}, {6, "Half-Yearly"}, {12, "Annual"}}};

// The months a stored interval stands for: 1, 3 and 6 as they are, anything else annual (12).
int ShownInterval(int months);

}  // namespace brantor
