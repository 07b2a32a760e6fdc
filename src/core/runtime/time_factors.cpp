/*
 * Turns pairs of dates into spans of time and spans into growth and discount factors. The factor
 * functions share RawGrowthFactor, which checks the rate and may return infinity; its callers
 * decide what that means, an error for growth and a factor of 0 for discounting. ImpliedGrowthRate
 * stands apart and answers 0 rather than raising an error.
 */
#include "core/runtime/time_factors.h"

#include <cmath>

#include "core/runtime/error.h"
#include "core/runtime/period.h"

namespace brantor {

namespace {

// (1 + rate) ^ years, which may be inf when it overflows but is never NaN.
double RawGrowthFactor(double years, double rate) {
  const double base = 1 + rate;
  // A negative base with a fractional power would give NaN; a base of exactly 0 passes.
  Require(base >= 0, "Rate below -100%");
  return std::pow(base, years);
}

}  // namespace

int WholeDaysBetween(TDateTime date1, TDateTime date2) {
  return static_cast<int>(std::fabs(date2 - date1));
}

double YearsBetweenApprox(TDateTime date1, TDateTime date2) {
  return (date2 - date1) / 365.25;
}

double YearsBetween(TDateTime date1, TDateTime date2) {
  return PeriodInYears(PeriodBetween(date1, date2));
}

double GrowthFactor(double years, double rate) {
  const double factor = RawGrowthFactor(years, rate);
  Require(std::isfinite(factor), "Floating point overflow");
  return factor;
}

double DiscountFactor(double years, double rate) {
  const double growth = RawGrowthFactor(years, rate);
  // Growth is 0 at a rate of -100% over positive years, or when the power underflows.
  Require(growth != 0, "Floating point division by zero");
  return 1 / growth;
}

double GrowthFactorBetween(TDateTime date1, TDateTime date2, double rate) {
  return GrowthFactor(YearsBetween(date1, date2), rate);
}

double DiscountFactorBetween(TDateTime date1, TDateTime date2, double rate) {
  return DiscountFactor(YearsBetween(date1, date2), rate);
}

// With yields of 0.05 and 0.1 and yearly reviews, a is 20, b 0.90909, c 19.0909 and d 18.1818;
// their ratio 1.05 gives a growth of 0.05.
double ImpliedGrowthRate(double initialYield, double equatedYield, double reviewYears) {
  const double k = initialYield;
  const double e = equatedYield;
  const double t = reviewYears;
  if (k == 0 || e == 0 || t == 0 || 1 + e <= 0) return 0;
  const double a = 1 / k;
  const double b = std::pow(1 + e, -t);
  const double c = a - (1 - b) / e;
  const double d = a * b;
  if (d == 0 || !std::isfinite(d)) return 0;
  // A negative ratio has no real root: no growth rate gives that return.
  const double ratio = c / d;
  if (ratio < 0) return 0;
  const double rate = std::pow(ratio, 1 / t) - 1;
  return std::isfinite(rate) ? rate : 0;
}

}  // namespace brantor
