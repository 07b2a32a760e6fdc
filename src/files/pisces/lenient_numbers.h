#pragma once

#include <optional>
#include <string_view>

namespace brantor {

// Numbers in exchange files written by other programs, whichever of "." and "," they used as the
// decimal separator and for thousands. Leading minus signs each flip the sign; blanks, "(" and
// "+" before the number are skipped; every other character but digits and the separators is
// dropped. The process locale plays no part.

// The value, or nothing when the text holds no readable number after that clean-up (two decimal
// separators left, or a value beyond the range of a double).
std::optional<double> TryLenientTextToFloat(std::string_view text);
// TryLenientTextToFloat, truncated towards zero; nothing beyond the 32-bit range.
std::optional<int> TryLenientTextToInt(std::string_view text);

// The same, reading 0 where the text holds no number.
double LenientTextToFloat(std::string_view text);
int LenientTextToInt(std::string_view text);

}  // namespace brantor
