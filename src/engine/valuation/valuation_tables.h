#pragma once

#include "engine/valuation/rate_and_years.h"

namespace brantor {

// The classic valuation-table factors: years' purchase single and dual rate, annually in arrears
// or m times a year in advance, and the sinking-fund and annuity factors of loans.
// None returns inf or NaN: an out-of-range argument or an overflowing power raises EVError.
// When nominal is set, the given rates are nominal annual rates compounded as often as payments
// fall.

// A term this long stands for perpetuity.
inline constexpr Years kPerpetuityYears{999};

// base raised to the smaller of exponent and 300; raises "Floating point overflow" beyond range.
double YPPowerCapped(double base, double exponent);

// i / ((1 + i)^n - 1), the power capped; 0 when the divisor is 0.
double AnnualSinkingFund(Years years, Rate rate);

// i + AnnualSinkingFund(n, i).
double AnnuityFactor(Years years, Rate rate);

// Perpetuity above 500 years; 0 at a zero rate and when (1 + i)^n overflows or is 1.
double YPAnnuallyInArrears(Years years, Rate rate);

// 1 / i; 0 at a zero rate.
double YPPerpetuity(Rate rate);

// Remunerative rate i with a sinking fund at s taxed at t; 0 when i and s are both 0.
double YPDualRate(Years years, Rate rate, Rate sinkingFundRate, Rate taxRate);

double YPQuarterlyInAdvance(bool nominal, Years years, Rate rate);
double YPQuarterlyInAdvancePerpetuity(bool nominal, Rate rate);
double YPQuarterlyInAdvanceDualRate(bool nominal, Years years, Rate rate, Rate sinkingFundRate,
                                    Rate taxRate);

// (1 - (1 + r)^-n) / (m (1 - (1 + r)^(-1/m))); 0 at a zero rate.
double YPInAdvance(bool nominal, Years years, Rate rate, int paymentsPerYear);
double YPInAdvancePerpetuity(bool nominal, Rate rate, int paymentsPerYear);

// What every single-rate years' purchase in advance at one rate shares: the rate, made effective
// where nominal, and m (1 - (1 + r)^(-1/m)). Raises as YPInAdvance does; the rate is not 0.
struct VInAdvanceBasis {
  Rate Effective;
  double Yield;
};
VInAdvanceBasis InAdvanceBasis(bool nominal, Rate rate, int paymentsPerYear);
// YPInAdvance over years from its basis, the same factor to the last bit.
double YPInAdvanceFrom(const VInAdvanceBasis& basis, Years years);
double YPInAdvanceDualRate(bool nominal, Years years, Rate rate, Rate sinkingFundRate, Rate taxRate,
                           int paymentsPerYear);

// The effective annual rate of a nominal one compounded paymentsPerYear times: (1 + r/m)^m - 1.
Rate EffectiveRate(Rate nominalRate, int paymentsPerYear);

}  // namespace brantor
