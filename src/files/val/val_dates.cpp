/*
 * Turns the dates and numbers of a ".val" file, packed or written as text, into values the model
 * can hold. Input that forms no date gives the empty date, and text that forms no number gives 0,
 * so callers need no error handling for these. The exception is a packed year above 9999, which
 * raises an error.
 */
#include "files/val/val_dates.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/runtime/error.h"
#include "core/runtime/text_conversions.h"

namespace brantor {

namespace {

constexpr std::int32_t kLargestYearMonth = 999999;

// Checks the month before asking for its length, then cuts the day to fit: 20230231 gives 28
// February 2023, while 20231301 gives no date.
TDateTime DateOrNone(int year, int month, int day) {
  if (year < 1 || month < 1 || month > 12 || day < 1) return kEmptyDate;
  TDateTime date = kEmptyDate;
  return TryEncodeDate(year, month, std::min(day, DaysInMonth(year, month)), date) ? date
                                                                                   : kEmptyDate;
}

// A text date names its day outright, so one the month lacks is not cut to fit.
TDateTime ExactDateOrNone(int year, int month, int day) {
  TDateTime date = kEmptyDate;
  return TryEncodeDate(year, month, day, date) ? date : kEmptyDate;
}

}  // namespace

TDateTime ZDateToDate(std::int32_t packed) {
  if (packed <= 0) return kEmptyDate;
  int year = 0;
  int month = 0;
  int day = 1;
  if (packed > kLargestYearMonth) {
    day = packed % 100;
    month = packed / 100 % 100;
    year = packed / 10000;
  } else {
    month = packed % 100;
    year = packed / 100;
  }
  // Only the longer form can get here, since 999999 still gives year 9999.
  if (year > 9999) throw EVError("ZDate out of range");
  return DateOrNone(year, month, day);
}

TDateTime TextToZDate(std::string_view text) {
  // One separator is chosen for the whole text, a slash before a space before a dot.
  const char separator = text.find('/') != std::string_view::npos   ? '/'
                         : text.find(' ') != std::string_view::npos ? ' '
                                                                    : '.';
  std::vector<int> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    int value = 0;
    // For the last part end is npos, so the length is huge and substr cuts it at the end of the
    // text.
    if (!TryTextToInt(text.substr(start, end - start), value)) return kEmptyDate;
    parts.push_back(value);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (parts.size() == 3) return ExactDateOrNone(parts[2], parts[1], parts[0]);
  if (parts.size() == 2) return ExactDateOrNone(parts[1], parts[0], 1);
  return kEmptyDate;
}

int ApproxMonthsBetween(TDateTime date1, TDateTime date2) {
  // The fraction is dropped: 61 days make 2 months, 60 days only 1.
  constexpr double kDaysInMonth = 30.4375;  // 365.25 / 12
  return static_cast<int>(std::abs(date1 - date2) / kDaysInMonth);
}

bool StartsWithDigit(std::string_view text) {
  return !text.empty() && text.front() >= '0' && text.front() <= '9';
}

bool IsAmountText(std::string_view text) {
  return StartsWithDigit(text) && text.find('%') == std::string_view::npos;
}

bool IsPercentText(std::string_view text) {
  return StartsWithDigit(text) && text.find('%') != std::string_view::npos;
}

double ValTextToFloat(std::string_view text) {
  std::string digits{text};
  // The sign is dropped without scaling: "12.5%" gives 12.5.
  std::erase(digits, '%');
  double value = 0;
  return TryTextToFloat(digits, value) ? value : 0;
}

}  // namespace brantor
