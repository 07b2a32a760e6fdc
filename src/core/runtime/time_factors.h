#pragma once

#include "core/runtime/date_time.h"

namespace brantor {

// Years between dates and the compounding, discounting and implied-growth factors that
// valuations, payments and the shortcut DCF share. Rates are fractions (0.08 for 8 %).
// No factor returns inf or NaN: a rate below -100 % or an overflowing power raises EVError.

// Whole days between two dates in either order: the difference truncated.
int WholeDaysBetween(TDateTime date1, TDateTime date2);
// (date2 - date1) / 365.25, signed.
double YearsBetweenApprox(TDateTime date1, TDateTime date2);
// Years + months / 12 + days / 365 of the calendar difference, in either order.
double YearsBetween(TDateTime date1, TDateTime date2);

// (1 + rate) ^ years.
double GrowthFactor(double years, double rate);
// 1 / GrowthFactor; 0 where the growth factor overflows.
double DiscountFactor(double years, double rate);
double GrowthFactorBetween(TDateTime date1, TDateTime date2, double rate);
double DiscountFactorBetween(TDateTime date1, TDateTime date2, double rate);

// The yearly rental growth that makes an investment bought at initialYield return
// equatedYield, with rent reviews every reviewYears; 0 where the inputs admit no real rate.
double ImpliedGrowthRate(double initialYield, double equatedYield, double reviewYears);

}  // namespace brantor
