/*
 * Reads numbers whose decimal and thousands separators are not known beforehand.
 * TryLenientTextToFloat does the work: it consumes the leading signs, asks SeparatorsSwapped which
 * separator is which, reduces the text to digits and points, and parses that. The other three
 * functions build on it, so a change there reaches them all.
 */
#include "files/pisces/lenient_numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace brantor {

namespace {

constexpr char kDecimal = '.';
constexpr char kThousands = ',';

// Whether the separators were used the other way round: the number starts with a thousands
// separator, or the decimal separator repeats or comes before the first thousands separator.
bool SeparatorsSwapped(std::string_view text, std::size_t start) {
  if (start < text.size() && text[start] == kThousands) return true;
  // The caller's start is at most the text's size, which substr needs in order not to throw.
  const std::string_view rest = text.substr(start);
  const std::size_t firstDecimal = rest.find(kDecimal);
  // With commas alone they count as thousands, so "1,234" reads as 1234.
  if (firstDecimal == std::string_view::npos) return false;
  if (rest.find(kDecimal, firstDecimal + 1) != std::string_view::npos) return true;
  const std::size_t firstThousands = rest.find(kThousands);
  return firstThousands != std::string_view::npos && firstDecimal < firstThousands;
}

}  // namespace

std::optional<double> TryLenientTextToFloat(std::string_view text) {
  double sign = 1;
  std::size_t start = 0;
  for (; start < text.size(); ++start) {
    const char c = text[start];
    if (c == '-') {
      sign = -sign;
    } else if (c != ' ' && c != '(' && c != '+') {
      break;
    }
  }
  const bool swapped = SeparatorsSwapped(text, start);

  std::string digits;
  for (char c : text.substr(start)) {
    // In "1.234,56" the point comes first, so the two trade places: the point is dropped and the
    // comma becomes the decimal point, giving 1234.56.
    if (swapped && (c == kDecimal || c == kThousands)) c = c == kDecimal ? kThousands : kDecimal;
    if ((c >= '0' && c <= '9') || c == kDecimal) digits += c;
  }
  // Text without digits or a decimal separator, such as an empty one, is 0 and not a failure.
  if (digits.empty()) return 0.0;
  if (digits.front() == kDecimal) digits.insert(digits.begin(), '0');
  if (digits.back() == kDecimal) digits += '0';

  double value = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value);
  // "1.2,3,4" is swapped to "12.3.4"; parsing stops at the second point, so there is no value.
  if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
  return sign * value;
}

std::optional<int> TryLenientTextToInt(std::string_view text) {
  const std::optional<double> value = TryLenientTextToFloat(text);
  if (!value) return std::nullopt;
  const double whole = std::trunc(*value);
  // The range is checked before the cast, which would be undefined beyond it. Truncation comes
  // first, so -2.9 gives -2.
  if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(whole);
}

double LenientTextToFloat(std::string_view text) {
  return TryLenientTextToFloat(text).value_or(0.0);
}

int LenientTextToInt(std::string_view text) {
  return TryLenientTextToInt(text).value_or(0);
}

}  // namespace brantor
