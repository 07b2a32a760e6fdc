/*
 * Turns a date into text by walking the pattern once from left to right. The date and its time of
 * day are taken apart first, then each step consumes a quoted literal, a slash or a run of one
 * repeated letter. The length of a run picks the form of its field, and a run that is no field is
 * copied as it stands.
 */
#include "core/runtime/date_format.h"

#include <cctype>
#include <cmath>

namespace brantor {

namespace {

constexpr const char* kShortMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* kLongMonthNames[] = {"January",   "February", "March",    "April",
                                           "May",       "June",     "July",     "August",
                                           "September", "October",  "November", "December"};
// Indexed by DayOfWeek - 1, so Sunday must stay first.
constexpr const char* kShortDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kLongDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                         "Thursday", "Friday", "Saturday"};

// Pads on the left with zeros; a value already wider than width is kept whole.
std::string Padded(int value, int width) {
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), '0');
  return text;
}

}  // namespace

std::string FormatDateTime(std::string_view pattern, TDateTime date,
                           const FormatSettings& settings) {
  const YearMonthDay ymd = DecodeDate(date);
  // The absolute value gives dates before day 0 a positive time: -1.25 is 06:00 on day -1.
  // Rounding to whole seconds absorbs floating-point error in the fraction.
  const int seconds = static_cast<int>(std::lround(std::fabs(date - std::trunc(date)) * 86400.0));
  // 0.75 gives 64800 seconds, so 18, 0 and 0. The remainder by 24 turns a time rounded up to 86400
  // seconds into hour 0.
  const int hour = seconds / 3600 % 24, minute = seconds / 60 % 60, second = seconds % 60;
  std::string out;
  for (std::size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    if (c == '"' || c == '\'') {
      const std::size_t close = pattern.find(c, i + 1);
      // Without a closing quote the literal runs to the end of the pattern, and i then passes the
      // size, which ends the loop.
      const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
      out.append(pattern.substr(i + 1, end - i - 1));
      i = end + 1;
      continue;
    }
    if (c == '/') {
      out += settings.DateSeparator;
      ++i;
      continue;
    }
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Case is ignored while counting, so "Mm" is a run of two. Runs longer than the longest form
    // of a field use that form.
    std::size_t run = 1;
    while (i + run < pattern.size() &&
           std::tolower(static_cast<unsigned char>(pattern[i + run])) == lower) {
      ++run;
    }
    switch (lower) {
      case 'd':
        if (run == 1)
          out += std::to_string(ymd.Day);
        else if (run == 2)
          out += Padded(ymd.Day, 2);
        else if (run == 3)
          out += kShortDayNames[DayOfWeek(date) - 1];
        else
          out += kLongDayNames[DayOfWeek(date) - 1];
        break;
      case 'm':
        if (run == 1)
          out += std::to_string(ymd.Month);
        else if (run == 2)
          out += Padded(ymd.Month, 2);
        else if (run == 3)
          out += kShortMonthNames[ymd.Month - 1];
        else
          out += kLongMonthNames[ymd.Month - 1];
        break;
      case 'y':
        // One or two letters give the last two digits, so 2005 becomes 05; three or more give four
        // digits.
        out += run <= 2 ? Padded(ymd.Year % 100, 2) : Padded(ymd.Year, 4);
        break;
      case 'h':
        out += run == 1 ? std::to_string(hour) : Padded(hour, 2);
        break;
      case 'n':
        out += run == 1 ? std::to_string(minute) : Padded(minute, 2);
        break;
      case 's':
        out += run == 1 ? std::to_string(second) : Padded(second, 2);
        break;
      default:
        // Taken from the pattern rather than from lower, so the original case is kept.
        out.append(pattern.substr(i, run));
    }
    i += run;
  }
  return out;
}

}  // namespace brantor
