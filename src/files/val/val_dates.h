#pragma once

#include <cstdint>
#include <string_view>

#include "core/runtime/date_time.h"

namespace brantor {

// A packed date: 0 is no date, above 999999 yyyymmdd, else yyyymm on day 1. A day past the
// month's end is its last day; a value that forms no date (negative ones too) gives no date;
// a year above 9999 raises "ZDate out of range".
TDateTime ZDateToDate(std::int32_t packed);

// "d/m/y", "d m y" or "d.m.y", or month and year alone for day 1; years as written. Anything
// that does not form a date gives no date.
TDateTime TextToZDate(std::string_view text);

// Whole months of 30.4375 days between the two dates, in either order.
int ApproxMonthsBetween(TDateTime date1, TDateTime date2);

bool StartsWithDigit(std::string_view text);
// Starts with a digit and holds no "%".
bool IsAmountText(std::string_view text);
// Starts with a digit and holds a "%".
bool IsPercentText(std::string_view text);
// The number the text writes, any "%" aside; 0 when it writes none.
double ValTextToFloat(std::string_view text);

}  // namespace brantor
