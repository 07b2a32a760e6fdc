#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/runtime/date_time.h"
#include "core/runtime/format_settings.h"
#include "core/runtime/money.h"

namespace brantor {

// How typed amounts, numbers and dates are read back, by dialog editors and grid cells alike.
// The display pattern's own literals (a currency symbol, "%") and thousands separators that
// group the whole part in threes are ignored, and so are blanks, around the number or where such
// a separator could stand ("1 234"); nullopt means blank or unreadable text, and any other
// thousands separator or blank, as in "7,5" or "7 5", makes text unreadable.

// An amount to the nearest ten-thousandth, ties to even as the core's amounts are; nullopt also
// beyond Money's range.
std::optional<Money> ReadMoneyText(std::string_view text, std::string_view pattern,
                                   const FormatSettings& settings = DisplayFormatSettings());
std::optional<double> ReadNumberText(std::string_view text, std::string_view pattern,
                                     const FormatSettings& settings = DisplayFormatSettings());

// The largest rate, either way, a percentage may be: ten times the capital a year, the top of
// the range the engine solves rates in, and well inside what a model stores and shows.
inline constexpr double kMaxPercent = 1000;
// A rate or share typed as a percentage, "%" anywhere ignored; nullopt also beyond kMaxPercent
// either way. A figure that only shows as a percentage while it is small, as a loan's amount
// does, is read as a number.
std::optional<double> ReadPercentText(std::string_view text, std::string_view pattern,
                                      const FormatSettings& settings = DisplayFormatSettings());

// A date in the short date format: the empty date for blank text, nullopt when unreadable.
std::optional<TDateTime> ReadDateText(std::string_view text,
                                      const FormatSettings& settings = DisplayFormatSettings());

// The display texts: the value with the pattern (the general form when it is empty), the date in
// the short date format and nothing for the empty date.
std::string ShowNumberText(double value, std::string_view pattern,
                           const FormatSettings& settings = DisplayFormatSettings());
std::string ShowDateText(TDateTime date, const FormatSettings& settings = DisplayFormatSettings());

}  // namespace brantor
