#pragma once

#include <string>
#include <string_view>

#include "core/runtime/money.h"

namespace brantor {

// The number texts of the model document. Written with "." whatever the locale; read with ".",
// or with a decimal comma when the text holds one "," and no ".", as documents saved under a
// comma locale hold their numbers (they never carry thousands separators).

// The general form: up to 15 significant digits, fixed-point from 0.00001 up to 15 integer
// digits, otherwise mantissa and exponent ("1E-6"); zero is "0".
std::string DecimalText(double value);
// 0 when the text is not a number.
double TextToDecimal(std::string_view text);

// Up to four decimals without trailing zeros ("1234.5", "-0.0001", "1000").
std::string MoneyText(Money value);
// Rounded to four decimals; 0 when the text is not a number.
Money TextToMoney(std::string_view text);

// "true" or "false", the spelling of the one lower-case Boolean of the document.
std::string LowerCaseBoolText(bool value);

}  // namespace brantor
