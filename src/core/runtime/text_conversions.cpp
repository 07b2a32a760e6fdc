#include "core/runtime/text_conversions.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/runtime/clock.h"
#include "core/runtime/date_format.h"
#include "core/runtime/number_format.h"
#include "core/runtime/text_compare.h"

namespace brantor {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// A decimal number split into its parts: [sign] digits [separator digits] [e [sign] digits].
struct DecimalText {
  bool Negative = false;
  std::string Mantissa;   // every digit, the decimal point removed
  int IntegerDigits = 0;  // how many of them stand before the point
  long Exponent = 0;

  static bool Parse(std::string_view text, char separator, DecimalText& out) {
    text = Trim(text);
    std::size_t i = 0;
    DecimalText d;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) d.Negative = text[i++] == '-';
    while (i < text.size() && IsDigit(text[i])) d.Mantissa += text[i++];
    d.IntegerDigits = static_cast<int>(d.Mantissa.size());
    if (i < text.size() && text[i] == separator) {
      ++i;
      while (i < text.size() && IsDigit(text[i])) d.Mantissa += text[i++];
    }
    if (d.Mantissa.empty()) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
      ++i;
      bool negativeExponent = false;
      if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negativeExponent = text[i++] == '-';
      const std::size_t start = i;
      while (i < text.size() && IsDigit(text[i])) {
        if (d.Exponent < 100000) d.Exponent = d.Exponent * 10 + (text[i] - '0');
        ++i;
      }
      if (i == start) return false;
      if (negativeExponent) d.Exponent = -d.Exponent;
    }
    if (i != text.size()) return false;
    out = d;
    return true;
  }
};

// The value of one to nine decimal digits, which no int overflows; false for any other text.
bool TryShortDigits(std::string_view text, int& value) {
  if (text.empty() || text.size() > 9) return false;
  int result = 0;
  for (char c : text) {
    if (!IsDigit(c)) return false;
    result = result * 10 + (c - '0');
  }
  value = result;
  return true;
}

// The plain form files hold, [-] up to nine digits, read at once. False for any other form.
bool TryPlainInt(std::string_view text, int& value) {
  const bool negative = !text.empty() && text.front() == '-';
  if (!TryShortDigits(negative ? text.substr(1) : text, value)) return false;
  if (negative) value = -value;
  return true;
}

}  // namespace

bool TryTextToInt(std::string_view text, int& value) {
  if (TryPlainInt(text, value)) return true;
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (!text.empty() && text.front() == '$') {
    base = 16;
    text.remove_prefix(1);
  } else if (text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  if (text.empty()) return false;
  std::int64_t magnitude = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || magnitude < 0) {
    return false;
  }
  const std::int64_t signedValue = negative ? -magnitude : magnitude;
  if (base == 10 && (signedValue < INT_MIN || signedValue > INT_MAX)) return false;
  // Hexadecimal texts may spell the full 32-bit pattern, as the runtime allows.
  if (base == 16 && magnitude > UINT32_MAX) return false;
  value = static_cast<int>(static_cast<std::uint32_t>(signedValue));
  return true;
}

int LenientWholeNumber(std::string_view text) {
  std::string kept;
  for (char c : text) {
    if (IsDigit(c) || c == '.') kept += c;
  }
  double value = 0;
  if (kept.empty() || !TryTextToFloat(kept, value)) return 0;
  // A number too large for an int is still a large number, not a missing one.
  return value >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(value);
}

namespace {

int TwoDigitYear(int year) {
  const int oldest = CurrentYear() - 50;
  year += oldest - oldest % 100;
  // The century window: a year more than 50 years back moves a century on.
  if (year < oldest) year += 100;
  return year;
}

}  // namespace

namespace {

// The plain form files hold, [sign] digits [. digits], read straight from the text: a correctly
// rounded read of the same digits is the double the general path gives. False for any other form.
bool TryPlainDecimal(std::string_view text, char separator, double& value) {
  if (separator != '.') return false;
  text = Trim(text);
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  std::size_t i = 0;
  std::uint64_t whole = 0;
  while (i < text.size() && IsDigit(text[i])) {
    whole = whole * 10 + static_cast<std::uint64_t>(text[i] - '0');
    ++i;
  }
  if (i == 0) return false;
  // A whole number of up to 15 digits is a double exactly, as the correctly rounded read gives it;
  // most numbers of a model file are such.
  if (i == text.size() && i <= 15) {
    const auto result = static_cast<double>(whole);
    value = negative ? -result : result;
    return true;
  }
  if (i < text.size()) {
    if (text[i] != '.' || i + 1 == text.size()) return false;
    for (++i; i < text.size(); ++i) {
      if (!IsDigit(text[i])) return false;
    }
  }
  double result = 0;
  const auto parsed = std::from_chars(text.data(), text.data() + text.size(), result);
  if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size() ||
      !std::isfinite(result)) {
    return false;
  }
  value = negative ? -result : result;
  return true;
}

}  // namespace

bool TryTextToFloat(std::string_view text, double& value, const FormatSettings& settings) {
  if (TryPlainDecimal(text, settings.DecimalSeparator, value)) return true;
  DecimalText d;
  if (!DecimalText::Parse(text, settings.DecimalSeparator, d)) return false;
  std::string normal = d.Mantissa.substr(0, d.IntegerDigits);
  if (normal.empty()) normal = "0";
  normal += "." + d.Mantissa.substr(d.IntegerDigits) + "e" + std::to_string(d.Exponent);
  double result = 0;
  const auto parsed = std::from_chars(normal.data(), normal.data() + normal.size(), result);
  if (parsed.ec != std::errc() || !std::isfinite(result)) return false;
  value = d.Negative ? -result : result;
  return true;
}

double TextToFloat(std::string_view text, const FormatSettings& settings) {
  double value = 0;
  return TryTextToFloat(text, value, settings) ? value : 0;
}

bool TextToBool(std::string_view text) {
  // Letters of the plain alphabet in either case, compared inline: a model holds a flag in each
  // of many attributes, and no letter of another alphabet lowers to one of these.
  if (SameText(text, "true")) return true;
  if (SameText(text, "false")) return false;
  double value = 0;
  return TryTextToFloat(text, value) && value != 0;
}

int TextToInt(std::string_view text) {
  int value = 0;
  return TryTextToInt(text, value) ? value : 0;
}

double PercentTextToFloat(std::string_view text, const FormatSettings& settings) {
  std::string kept;
  for (char c : text) {
    if (c != '%') kept += c;
  }
  return TextToFloat(kept, settings);
}

double TextToFloat3(std::string_view text, const FormatSettings& settings) {
  return TextToFloat(FormatFixed(TextToFloat(text, settings), 3));
}

namespace {

// The plain form files hold, [-] up to fourteen digits [separator up to four digits], read at
// once: it needs no rounding and cannot overflow. False for any other form.
bool TryPlainMoney(std::string_view text, char separator, Money& value) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  const std::size_t point = text.find(separator);
  const std::string_view whole = text.substr(0, point);
  const std::string_view decimals =
      point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  if (whole.empty() || whole.size() > 14 || decimals.size() > 4 ||
      (point != std::string_view::npos && decimals.empty())) {
    return false;
  }
  std::int64_t raw = 0;
  for (char c : whole) {
    if (!IsDigit(c)) return false;
    raw = raw * 10 + (c - '0');
  }
  for (std::size_t i = 0; i < 4; ++i) {
    const char c = i < decimals.size() ? decimals[i] : '0';
    if (!IsDigit(c)) return false;
    raw = raw * 10 + (c - '0');
  }
  value = Money::FromRaw(negative ? -raw : raw);
  return true;
}

}  // namespace

Money TextToCurr(std::string_view text, const FormatSettings& settings) {
  if (Money plain; TryPlainMoney(text, settings.DecimalSeparator, plain)) return plain;
  DecimalText d;
  if (!DecimalText::Parse(text, settings.DecimalSeparator, d)) return Money();
  // Leading zeros are worth nothing but would count against the size limits below.
  const std::size_t zeros = std::min(d.Mantissa.find_first_not_of('0'), d.Mantissa.size());
  d.Mantissa.erase(0, zeros);
  // Move the point four places right, then round the digits that fall off, ties to even.
  const long point = d.IntegerDigits - static_cast<long>(zeros) + d.Exponent + 4;
  std::string whole, rest;
  if (point <= 0) {
    rest = std::string(static_cast<std::size_t>(std::min(-point, 30L)), '0') + d.Mantissa;
  } else if (point >= static_cast<long>(d.Mantissa.size())) {
    if (point > 40) return Money();
    whole = d.Mantissa + std::string(point - d.Mantissa.size(), '0');
  } else {
    whole = d.Mantissa.substr(0, point);
    rest = d.Mantissa.substr(point);
  }
  if (whole.size() > 19) return Money();
  std::uint64_t raw = 0;
  for (char c : whole) raw = raw * 10 + static_cast<std::uint64_t>(c - '0');
  if (!rest.empty() && rest[0] >= '5') {
    const bool tie = rest[0] == '5' && rest.find_first_not_of('0', 1) == std::string::npos;
    if (!tie || raw % 2 == 1) ++raw;
  }
  if (raw > static_cast<std::uint64_t>(INT64_MAX)) return Money();
  const auto value = static_cast<std::int64_t>(raw);
  return Money::FromRaw(d.Negative ? -value : value);
}

TDateTime TextToDate(std::string_view text, const FormatSettings& settings) {
  // The order of day, month and year comes from the short date pattern.
  std::string order;
  for (char c : settings.ShortDateFormat) {
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if ((lower == 'd' || lower == 'm' || lower == 'y') && order.find(lower) == std::string::npos) {
      order += lower;
    }
  }
  if (order.size() != 3) order = "dmy";
  std::vector<std::string_view> parts;
  text = Trim(text);
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(settings.DateSeparator, start);
    parts.push_back(Trim(text.substr(start, end == std::string_view::npos ? end : end - start)));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (parts.size() == 2) order.erase(order.find('y'), 1);
  if (parts.size() != order.size()) return kEmptyDate;
  int day = 0, month = 0, year = CurrentYear();
  for (std::size_t i = 0; i < parts.size(); ++i) {
    int value = 0;
    if (parts[i].empty() || parts[i].front() == '+' || parts[i].front() == '-' ||
        !TryTextToInt(parts[i], value)) {
      return kEmptyDate;
    }
    if (order[i] == 'd') day = value;
    if (order[i] == 'm') month = value;
    if (order[i] == 'y') year = parts[i].size() <= 2 ? TwoDigitYear(value) : value;
  }
  TDateTime date = kEmptyDate;
  return TryEncodeDate(year, month, day, date) ? date : kEmptyDate;
}

namespace {

// The form files hold, "yyyy-mm-dd" in digits, read at once. False for any other form.
bool TryPlainISODateParts(std::string_view text, int& year, int& month, int& day) {
  return text.size() == 10 && text[4] == '-' && text[7] == '-' &&
         TryShortDigits(text.substr(0, 4), year) && TryShortDigits(text.substr(5, 2), month) &&
         TryShortDigits(text.substr(8, 2), day);
}

// The year strictly, month and day leniently. False when the text has no year and two "-".
bool TryISODateParts(std::string_view text, int& year, int& month, int& day) {
  const std::size_t first = text.find('-');
  if (first == std::string_view::npos) return false;
  // A malformed year gives the empty date: readers stay tolerant of damaged files.
  if (!TryTextToInt(text.substr(0, first), year)) return false;
  const std::size_t second = text.find('-', first + 1);
  if (second == std::string_view::npos) return false;
  month = LenientWholeNumber(text.substr(first + 1, second - first - 1));
  day = LenientWholeNumber(text.substr(second + 1));
  return true;
}

}  // namespace

TDateTime ISOTextToDate(std::string_view text) {
  int year = 0;
  int month = 0;
  int day = 0;
  if (!TryPlainISODateParts(text, year, month, day) &&
      !TryISODateParts(text, year, month, day)) {
    return kEmptyDate;
  }
  TDateTime date = kEmptyDate;
  if (year == 0 || month == 0 || day == 0 || !TryEncodeDate(year, month, day, date)) {
    return kEmptyDate;
  }
  return date;
}

TDateTime XMLTextToDate(std::string_view text) {
  return ISOTextToDate(text);
}

std::string DateToISOText(TDateTime date) {
  return FormatDateTime("yyyy-mm-dd", date);
}

std::string DateToXMLText(TDateTime date) {
  return IsEmptyDate(date) ? std::string() : DateToISOText(date);
}

std::string DateToDMYText(TDateTime date) {
  return IsEmptyDate(date) ? std::string() : FormatDateTime("dd/mm/yyyy", date);
}

std::string BoolToText(bool value) {
  return value ? "TRUE" : "FALSE";
}

std::string CurrToText(Money value) {
  // Unsigned, so that the most negative amount has a magnitude too.
  const std::uint64_t raw = static_cast<std::uint64_t>(value.Raw());
  const std::uint64_t magnitude = value.Raw() < 0 ? 0 - raw : raw;
  constexpr auto kScale = static_cast<std::uint64_t>(Money::kScale);
  std::string text = (value.Raw() < 0 ? "-" : "") + std::to_string(magnitude / kScale);
  std::string fraction = std::to_string(kScale + magnitude % kScale).substr(1);
  fraction.erase(fraction.find_last_not_of('0') + 1);
  return fraction.empty() ? text : text + "." + fraction;
}

std::string FloatToText0(double value) {
  return FormatFloat("0", value);
}
std::string FloatToText3(double value) {
  return FormatFloat("0.000", value);
}
std::string FloatToText5(double value) {
  return FormatFloat("0.00000", value);
}

}  // namespace brantor
