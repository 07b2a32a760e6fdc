#pragma once

#include <cstdint>

namespace brantor {

// Three roundings with different rules; callers pick the one their calculation names.

// Banker's rounding: halves go to the even neighbour. Raises EVError for NaN or out of range.
std::int64_t Round(double value);

// The whole part of value + 0.5: halves upwards for values of 0 or more.
double RoundHalfUp(double value);

// Halves away from zero, at a number of decimals; what number patterns do when they display.
double RoundHalfAwayFromZero(double value, int decimals);

}  // namespace brantor
