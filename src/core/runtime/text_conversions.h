#pragma once

#include <string>
#include <string_view>

#include "core/runtime/date_time.h"
#include "core/runtime/format_settings.h"
#include "core/runtime/money.h"

namespace brantor {

// Tolerant readers: text they cannot convert gives 0, false or the empty date.
// Numbers are read with the settings' decimal separator, "." by default (files).

// "true"/"false" in any case, or a number (non-zero is true).
bool TextToBool(std::string_view text);
// Optional sign, decimal digits or hexadecimal with "$" or "0x"; anything else, or overflow, gives
// 0.
int TextToInt(std::string_view text);
// The runtime's strict integer conversion: optional sign, decimal or hexadecimal ("$", "0x"),
// leading blanks allowed, nothing after the number. False for anything else.
bool TryTextToInt(std::string_view text, int& value);
// Skips everything but digits and the decimal separator, then takes the whole part; 0 when none,
// INT_MAX when it is larger.
int LenientWholeNumber(std::string_view text);
// Strict: the whole text (blanks around allowed) must be a number with an optional exponent.
double TextToFloat(std::string_view text, const FormatSettings& settings = FileFormatSettings());
bool TryTextToFloat(std::string_view text, double& value,
                    const FormatSettings& settings = FileFormatSettings());
// TextToFloat after every "%" is removed.
double PercentTextToFloat(std::string_view text,
                          const FormatSettings& settings = FileFormatSettings());
// TextToFloat rounded to three decimals as "0.000" displays it.
double TextToFloat3(std::string_view text, const FormatSettings& settings = FileFormatSettings());
// Exact decimal reading, rounded to four decimals with ties to even.
Money TextToCurr(std::string_view text, const FormatSettings& settings = FileFormatSettings());
// A date in the settings' short date format (day, month and year order taken from it).
TDateTime TextToDate(std::string_view text, const FormatSettings& settings = FileFormatSettings());
// "yyyy-mm-dd": the year strictly, month and day leniently; anything invalid gives the empty date.
TDateTime ISOTextToDate(std::string_view text);
TDateTime XMLTextToDate(std::string_view text);

// Writers.
std::string DateToISOText(TDateTime date);  // "yyyy-mm-dd"; 0 gives 1899-12-30
std::string DateToXMLText(TDateTime date);  // "yyyy-mm-dd", empty for the empty date
std::string DateToDMYText(TDateTime date);  // "dd/mm/yyyy", empty for the empty date
std::string BoolToText(bool value);         // "TRUE" or "FALSE"
std::string CurrToText(Money value);     // exact: "." and up to four decimals, as TextToCurr reads
std::string FloatToText0(double value);  // pattern "0"
std::string FloatToText3(double value);  // pattern "0.000"
std::string FloatToText5(double value);  // pattern "0.00000"

}  // namespace brantor
