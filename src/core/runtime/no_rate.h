#pragma once

#include <cmath>
#include <limits>

namespace brantor {

// A rate of return that no figure gives (no rate solves the flows, or nothing was paid out) is
// not a number, so that it is never shown or summed as a rate found.
inline constexpr double kNoRate = std::numeric_limits<double>::quiet_NaN();

inline bool IsNoRate(double rate) {
  return std::isnan(rate);
}

// Files have always held 0 where there was no rate, and readers of them expect a number.
inline double StoredRate(double rate) {
  return IsNoRate(rate) ? 0 : rate;
}

}  // namespace brantor
