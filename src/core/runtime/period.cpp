#include "core/runtime/period.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "core/runtime/date_arithmetic.h"
#include "core/runtime/error.h"
#include "core/runtime/text_conversions.h"

namespace brantor {

namespace {

bool HasSeparator(std::string_view text) {
  return text.find_first_of("/\\") != std::string_view::npos;
}

// Three parts in the order they are written; a part that is not an integer is returned in badPart.
bool ReadSeparatedParts(std::string_view text, std::array<int, 3>& parts, std::string& badPart) {
  parts = {0, 0, 0};
  // "Nothing remains" differs from an empty rest: "5/" leaves an empty part, which is malformed.
  std::optional<std::string_view> rest = text;
  for (int& part : parts) {
    if (!rest) break;
    std::string_view piece = *rest;
    const std::size_t sep = rest->find_first_of("/\\");
    if (sep == std::string_view::npos) {
      rest.reset();
    } else {
      piece = rest->substr(0, sep);
      rest = rest->substr(sep + 1);
    }
    if (!TryTextToInt(piece, part)) {
      badPart = std::string(piece);
      return false;
    }
  }
  return true;
}

// The longest steps the calendar of 1/1/0001 to 31/12/9999 holds; a longer part can only come
// from a damaged file, and refusing it keeps the date steps away from overflow.
constexpr int kMaxYears = 9999;
constexpr int kMaxMonths = kMaxYears * 12;
constexpr int kMaxDays = 3652059;

bool WithinCalendar(const VPeriod& period) {
  return std::abs(std::int64_t{period.Years}) <= kMaxYears &&
         std::abs(std::int64_t{period.Months}) <= kMaxMonths &&
         std::abs(std::int64_t{period.Days}) <= kMaxDays;
}

VPeriod ReadPeriodOrRaise(std::string_view text, bool daysFirst) {
  if (!HasSeparator(text)) {
    const int years = LenientWholeNumber(text);
    return VPeriod{.Years = years <= kMaxYears ? years : 0};
  }
  std::array<int, 3> parts;
  std::string badPart;
  if (!ReadSeparatedParts(text, parts, badPart)) {
    RaiseError("'" + badPart + "' is not a valid integer value");
  }
  const VPeriod period =
      daysFirst ? VPeriod{parts[0], parts[1], parts[2]} : VPeriod{parts[2], parts[1], parts[0]};
  if (!WithinCalendar(period)) RaiseError("'" + std::string(text) + "' is out of range");
  return period;
}

}  // namespace

void ClearPeriod(VPeriod& period) {
  period = VPeriod{};
}

void CopyPeriod(VPeriod& dest, const VPeriod& source) {
  dest = source;
}

std::string PeriodToText(const VPeriod& period) {
  return std::to_string(period.Years) + "/" + std::to_string(period.Months) + "/" +
         std::to_string(period.Days);
}

VPeriod TextToPeriod(std::string_view text) {
  return ReadPeriodOrRaise(text, false);
}

std::string PeriodToDMYText(int years, int months, int days) {
  return std::to_string(days) + "/" + std::to_string(months) + "/" + std::to_string(years);
}

VPeriod DMYTextToPeriod(std::string_view text) {
  return ReadPeriodOrRaise(text, true);
}

bool TryDMYTextToPeriod(std::string_view text, VPeriod& period) {
  try {
    period = DMYTextToPeriod(text);
    return true;
  } catch (const EVError&) {
    ClearPeriod(period);
    return false;
  }
}

std::string PeriodToDisplayText(const VPeriod& period) {
  std::string text;
  const auto append = [&text](int value, const char* unit) {
    if (value == 0) return;
    if (!text.empty()) text += ' ';
    text += std::to_string(value) + unit;
  };
  append(period.Years, " y");
  append(period.Months, " m");
  append(period.Days, " d");
  return text;
}

double PeriodInYears(const VPeriod& period) {
  return period.Years + period.Months / 12.0 + period.Days / 365.0;
}

// Years, months and days are separate steps: each step cuts the day of month on its own,
// so 29/02/2008 + 1 y 1 m ends on 27/03/2009, not on 28/03/2009.
TDateTime PeriodEndDate(const VPeriod& period, TDateTime startDate) {
  return IncDay(IncMonth(IncYear(startDate, period.Years), period.Months),
                std::int64_t{period.Days} - 1);
}

TDateTime PeriodStartDate(const VPeriod& period, TDateTime endDate) {
  return IncDay(
      IncMonth(IncYear(endDate, -std::int64_t{period.Years}), -std::int64_t{period.Months}),
      1 - std::int64_t{period.Days});
}

VPeriod PeriodBetween(TDateTime date1, TDateTime date2) {
  const YMDDiff diff = DateDiffYMD(date1, date2);
  return VPeriod{diff.Days, diff.Months, diff.Years};
}

VPeriod PeriodOfTerm(TDateTime startDate, TDateTime endDate) {
  return PeriodBetween(startDate, endDate + 1);
}

TDateTime LimitDateToYears(int maxYears, TDateTime baseDate, TDateTime date) {
  if (baseDate <= 0) return date;
  const int lastYear = YearOf(baseDate) + maxYears;
  if (YearOf(date) <= lastYear) return date;
  const YearMonthDay ymd = DecodeDate(date);
  return EncodeDateClamped(lastYear, ymd.Month, ymd.Day);
}

}  // namespace brantor
