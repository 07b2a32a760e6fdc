#pragma once

#include <string>
#include <string_view>

#include "core/runtime/date_time.h"

namespace brantor {

// A length of time in years, months and days, as lease terms, voids and review intervals are
// given. The parts are not normalised: 18 months stays 18 months.
struct VPeriod {
  int Days = 0;
  int Months = 0;
  int Years = 0;
  bool operator==(const VPeriod&) const = default;
};

void ClearPeriod(VPeriod& period);
void CopyPeriod(VPeriod& dest, const VPeriod& source);

// "Years/Months/Days", the form of model files and dialogs.
std::string PeriodToText(const VPeriod& period);
// Reads "y/m/d" ("\" also separates; missing trailing parts are 0). A text without separator is
// whole years read leniently; with separators every part must be an integer, else EVError.
VPeriod TextToPeriod(std::string_view text);

// "Days/Months/Years", the form of exchange files.
std::string PeriodToDMYText(int years, int months, int days);
// TextToPeriod with the parts in the order days, months, years; raises on a malformed part.
VPeriod DMYTextToPeriod(std::string_view text);
// For files written by other programs: a malformed part gives false and a zero period.
bool TryDMYTextToPeriod(std::string_view text, VPeriod& period);

// "5 y 6 m 3 d" leaving out zero parts; empty for a zero period.
std::string PeriodToDisplayText(const VPeriod& period);
// Years + Months / 12 + Days / 365.
double PeriodInYears(const VPeriod& period);

// Last day of a period of this length beginning on startDate.
TDateTime PeriodEndDate(const VPeriod& period, TDateTime startDate);
// First day of a period of this length ending on endDate.
TDateTime PeriodStartDate(const VPeriod& period, TDateTime endDate);
// The calendar difference of the two dates, in either order.
VPeriod PeriodBetween(TDateTime date1, TDateTime date2);
// The length of a term from startDate to endDate, both days included.
VPeriod PeriodOfTerm(TDateTime startDate, TDateTime endDate);

// date moved back into the year of baseDate + maxYears when it lies further out; unchanged when
// baseDate <= 0. 29 February becomes 28 February when that year is not a leap year.
TDateTime LimitDateToYears(int maxYears, TDateTime baseDate, TDateTime date);

}  // namespace brantor
