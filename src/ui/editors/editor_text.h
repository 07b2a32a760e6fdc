#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/runtime/date_time.h"
#include "core/runtime/format_settings.h"
#include "core/runtime/money.h"

namespace brantor {

// How typed amounts, numbers and dates are read back, by dialog editors and grid cells alike.
// Blanks around the text, thousands separators and the display pattern's own literals (a
// currency symbol, "%") are ignored; nullopt means blank or unreadable text.

// An amount to the nearest ten-thousandth, ties to even as the core's amounts are; nullopt also
// beyond Money's range.
std::optional<Money> ReadMoneyText(std::string_view text, std::string_view pattern,
                                   const FormatSettings& settings = DisplayFormatSettings());
std::optional<double> ReadNumberText(std::string_view text, std::string_view pattern,
                                     const FormatSettings& settings = DisplayFormatSettings());

// The warning for a date that cannot be read.
inline constexpr const char* kInvalidDateText = "Invalid date.";
// A date in the short date format: the empty date for blank text, nullopt when unreadable.
std::optional<TDateTime> ReadDateText(std::string_view text,
                                      const FormatSettings& settings = DisplayFormatSettings());

// The display texts: the value with the pattern (the general form when it is empty), the date in
// the short date format and nothing for the empty date.
std::string ShowNumberText(double value, std::string_view pattern,
                           const FormatSettings& settings = DisplayFormatSettings());
std::string ShowDateText(TDateTime date, const FormatSettings& settings = DisplayFormatSettings());

}  // namespace brantor
