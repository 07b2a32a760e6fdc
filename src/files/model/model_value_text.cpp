#include "files/model/model_value_text.h"

#include <algorithm>
#include <cstdint>

#include "core/runtime/number_format.h"
#include "core/runtime/text_conversions.h"

namespace brantor {

namespace {

// Whether text holds one "," and no ".", as numbers written under a comma locale do.
bool HoldsDecimalComma(std::string_view text) {
  return std::ranges::count(text, ',') == 1 && text.find('.') == std::string_view::npos;
}

// The text with its lone decimal comma made a point.
std::string WithDecimalPoint(std::string_view text) {
  std::string result(text);
  std::ranges::replace(result, ',', '.');
  return result;
}

}  // namespace

std::string DecimalText(double value) {
  return FloatToStr(value, FileFormatSettings());
}

double TextToDecimal(std::string_view text) {
  // No text with a comma reads as a number with a point, so the comma is looked for only in a
  // text that does not.
  double value = 0;
  if (TryTextToFloat(text, value, FileFormatSettings())) return value;
  return HoldsDecimalComma(text) ? TextToFloat(WithDecimalPoint(text), FileFormatSettings()) : 0;
}

std::string MoneyText(Money value) {
  const std::int64_t raw = value.Raw();
  // Unsigned so that the most negative amount has a magnitude too.
  const std::uint64_t magnitude = raw < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(raw)
                                          : static_cast<std::uint64_t>(raw);
  const auto scale = static_cast<std::uint64_t>(Money::kScale);
  std::string text = (raw < 0 ? "-" : "") + std::to_string(magnitude / scale);
  std::string decimals = std::to_string(magnitude % scale);
  decimals.insert(0, 4 - decimals.size(), '0');
  decimals.erase(decimals.find_last_not_of('0') + 1);
  if (!decimals.empty()) text += "." + decimals;
  return text;
}

Money TextToMoney(std::string_view text) {
  return HoldsDecimalComma(text) ? TextToCurr(WithDecimalPoint(text), FileFormatSettings())
                                 : TextToCurr(text, FileFormatSettings());
}

std::string LowerCaseBoolText(bool value) {
  return value ? "true" : "false";
}

}  // namespace brantor
