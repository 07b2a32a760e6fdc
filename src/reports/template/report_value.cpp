/*
 * Converts report values to numbers and texts and orders them. Conversion to a number and
 * comparison share AsNumber, which fails only for a text that does not parse.
 */
#include "reports/template/report_value.h"

#include "core/runtime/number_format.h"
#include "core/runtime/text_conversions.h"

namespace brantor {

namespace {

bool AsNumber(const ReportValue& value, double& number) {
  if (const double* d = std::get_if<double>(&value)) {
    number = *d;
    return true;
  }
  if (const std::string* text = std::get_if<std::string>(&value)) {
    return TryTextToFloat(*text, number);
  }
  number = 0;
  return true;
}

}  // namespace

bool IsEmptyValue(const ReportValue& value) {
  return std::holds_alternative<std::monostate>(value);
}

double ValueToNumber(const ReportValue& value) {
  double number = 0;
  return AsNumber(value, number) ? number : 0;
}

std::string ValueToText(const ReportValue& value) {
  if (const std::string* text = std::get_if<std::string>(&value)) return *text;
  if (const double* number = std::get_if<double>(&value)) return FloatToStr(*number);
  return {};
}

// Two texts compare as texts even when both look numeric, so "10" comes before "9", while the
// number 10 against the text "9" compares as numbers and gives 1. An empty value counts as 0
// beside a number or numeric text and as "" beside other text. The result is exactly -1, 0 or 1.
int CompareValues(const ReportValue& a, const ReportValue& b) {
  double x = 0;
  double y = 0;
  const bool textual =
      std::holds_alternative<std::string>(a) && std::holds_alternative<std::string>(b);
  if (!textual && AsNumber(a, x) && AsNumber(b, y)) return (x > y) - (x < y);
  const int order = ValueToText(a).compare(ValueToText(b));
  return (order > 0) - (order < 0);
}

}  // namespace brantor
