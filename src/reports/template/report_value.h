#pragma once

#include <string>
#include <variant>

namespace brantor {

// What a report expression gives: nothing, a number or a text.
using ReportValue = std::variant<std::monostate, double, std::string>;

bool IsEmptyValue(const ReportValue& value);
// A number as itself, a text read as a number (0 when it is none), nothing as 0.
double ValueToNumber(const ReportValue& value);
// A text as itself, a number in its general form, nothing as "".
std::string ValueToText(const ReportValue& value);
// Numbers compare as numbers when both sides are or read as numbers; otherwise as texts.
int CompareValues(const ReportValue& a, const ReportValue& b);

}  // namespace brantor
