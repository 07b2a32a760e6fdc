#include "ui/editors/editor_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/runtime/date_format.h"
#include "core/runtime/number_format.h"
#include "core/runtime/text_compare.h"
#include "core/runtime/text_conversions.h"

namespace brantor {

namespace {

bool IsPlaceholder(char c) {
  return c == '0' || c == '#' || c == '.' || c == ',';
}

// The literal runs of the pattern's first section, such as a currency symbol before the digits.
std::vector<std::string> PatternLiterals(std::string_view pattern) {
  std::vector<std::string> literals;
  std::string current;
  const auto flush = [&] {
    if (!TrimText(current).empty()) literals.emplace_back(TrimText(current));
    current.clear();
  };
  for (std::size_t i = 0; i < pattern.size() && pattern[i] != ';'; ++i) {
    const char c = pattern[i];
    if (c == '"' || c == '\'') {
      const std::size_t end = pattern.find(c, i + 1);
      current += pattern.substr(i + 1, end == std::string_view::npos ? end : end - i - 1);
      if (end == std::string_view::npos) break;
      i = end;
    } else if (IsPlaceholder(c)) {
      flush();
    } else {
      current += c;
    }
  }
  flush();
  return literals;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Whether the thousands separators in whole, if any, group its digits in threes, as "12,345,678"
// does: "7,5", "12,34" and "1,2,3" are no grouping, and reading them without their separators
// would give a number the user never typed.
bool GroupsInThrees(std::string_view whole, char separator) {
  if (whole.find(separator) == std::string_view::npos) return true;
  if (!whole.empty() && (whole.front() == '-' || whole.front() == '+')) whole.remove_prefix(1);
  std::size_t digits = 0;
  bool first = true;
  for (char c : whole) {
    if (IsDigit(c)) {
      ++digits;
    } else if (c != separator || digits == 0 || digits > 3 || (!first && digits != 3)) {
      return false;
    } else {
      first = false;
      digits = 0;
    }
  }
  return digits == 3;
}

// The typed number with "." for its decimal point and nothing else around it: the pattern's
// literals and the blanks around the number taken out, and the thousands separators when they
// group the whole part. A blank inside the number stands for a separator, as in "1 234", so
// "7 5" groups nothing. Nothing when they do not group. A separator after the decimal point
// stays and makes the text unreadable, as "1,234.5" is where "," is the point.
std::optional<std::string> PlainNumberText(std::string_view text, std::string_view pattern,
                                           const FormatSettings& settings) {
  std::string plain(text);
  for (const std::string& literal : PatternLiterals(pattern)) {
    for (std::size_t at = plain.find(literal); at != std::string::npos; at = plain.find(literal))
      plain.erase(at, literal.size());
  }
  plain = TrimText(plain);
  std::replace(plain.begin(), plain.end(), ' ', settings.ThousandSeparator);
  const std::size_t point = plain.find(settings.DecimalSeparator);
  std::string whole = plain.substr(0, point);
  if (!GroupsInThrees(whole, settings.ThousandSeparator)) return std::nullopt;
  std::erase(whole, settings.ThousandSeparator);
  if (point == std::string::npos) return whole;
  return whole + '.' + plain.substr(point + 1);
}

// Exact decimal reading of "[-+]digits[.digits]" into ten-thousandths.
std::optional<Money> ExactMoney(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  if (whole.empty() && fraction.empty()) return std::nullopt;
  std::int64_t raw = 0;
  const auto append = [&raw](char digit) {
    return !__builtin_mul_overflow(raw, 10, &raw) &&
           !__builtin_add_overflow(raw, digit - '0', &raw);
  };
  for (char c : whole) {
    if (!IsDigit(c) || !append(c)) return std::nullopt;
  }
  for (std::size_t i = 0; i < 4; ++i) {
    const char digit = i < fraction.size() ? fraction[i] : '0';
    if (!IsDigit(digit) || !append(digit)) return std::nullopt;
  }
  for (std::size_t i = 4; i < fraction.size(); ++i) {
    if (!IsDigit(fraction[i])) return std::nullopt;
  }
  // Ties to even, as the core reads amounts from files, so a grid cell and a dialog agree.
  if (fraction.size() > 4 && fraction[4] >= '5') {
    const bool tie =
        fraction[4] == '5' && fraction.find_first_not_of('0', 5) == std::string_view::npos;
    if ((!tie || raw % 2 != 0) && __builtin_add_overflow(raw, 1, &raw)) return std::nullopt;
  }
  return Money::FromRaw(negative ? -raw : raw);
}

}  // namespace

std::optional<Money> ReadMoneyText(std::string_view text, std::string_view pattern,
                                   const FormatSettings& settings) {
  const std::optional<std::string> plain = PlainNumberText(text, pattern, settings);
  if (!plain) return std::nullopt;
  return ExactMoney(*plain);
}

std::optional<double> ReadNumberText(std::string_view text, std::string_view pattern,
                                     const FormatSettings& settings) {
  double value = 0;
  const std::optional<std::string> plain = PlainNumberText(text, pattern, settings);
  if (!plain || plain->empty() || !TryTextToFloat(*plain, value)) return std::nullopt;
  return value;
}

std::optional<double> ReadPercentText(std::string_view text, std::string_view pattern,
                                      const FormatSettings& settings) {
  std::string typed(text);
  std::erase(typed, '%');
  const std::optional<double> rate = ReadNumberText(typed, pattern, settings);
  if (!rate || std::fabs(*rate) > kMaxPercent) return std::nullopt;
  return rate;
}

std::optional<TDateTime> ReadDateText(std::string_view text, const FormatSettings& settings) {
  if (TrimText(text).empty()) return kEmptyDate;
  const TDateTime date = TextToDate(text, settings);
  if (IsEmptyDate(date)) return std::nullopt;
  return date;
}

std::string ShowNumberText(double value, std::string_view pattern, const FormatSettings& settings) {
  return pattern.empty() ? FloatToStr(value, settings) : FormatFloat(pattern, value, settings);
}

std::string ShowDateText(TDateTime date, const FormatSettings& settings) {
  return IsEmptyDate(date) ? std::string()
                           : FormatDateTime(settings.ShortDateFormat, date, settings);
}

}  // namespace brantor
