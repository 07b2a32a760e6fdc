#pragma once

#include <string>
#include <string_view>

#include "core/runtime/format_settings.h"

namespace brantor {

// Formats with a number pattern: "0" and "#" digit placeholders, "." decimal point, "," anywhere
// for thousands grouping, quoted literals, up to three ";" sections (positive, negative, zero).
// Any other character, "%" included, is a literal: a percentage is multiplied by 100 beforehand.
// The value is first taken to 15 significant digits, then rounded half away from zero.
std::string FormatFloat(std::string_view pattern, double value,
                        const FormatSettings& settings = FileFormatSettings());

// Fixed decimals with "." and no grouping, rounded as FormatFloat rounds.
std::string FormatFixed(double value, int decimals);

// The general text form: 15 significant digits, trailing zeros dropped, fixed-point when the
// value is at least 0.00001 and has at most 15 integer digits, otherwise like "1.5E-6".
std::string FloatToStr(double value, const FormatSettings& settings = FileFormatSettings());

}  // namespace brantor
