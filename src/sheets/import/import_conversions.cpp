/*
 * Turns cell texts into dates and numbers, adjusting signs on a copy where needed and leaving the
 * reading to the core conversions.
 */
#include "sheets/import/import_conversions.h"

#include <algorithm>
#include <string>

#include "core/runtime/text_conversions.h"

namespace brantor {

TDateTime ImportDate(std::string_view text) {
  std::string date(text);
  std::replace(date.begin(), date.end(), '.', '/');
  return TextToDate(date);
}

double ImportNumber(std::string_view text) {
  std::string number(text);
  // Commas go wherever they stand: 1,25 reads as 125.
  std::erase_if(number, [](char c) { return c == '%' || c == ','; });
  return TextToFloat(number);
}

int ImportInteger(std::string_view text) {
  return TextToInt(text);
}

}  // namespace brantor
