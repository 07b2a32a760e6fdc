#include "engine/valuation/valuation_tables.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/runtime/error.h"

namespace brantor {
namespace {

// Compounding powers stop at 300 years; above 500 years a term is valued as a perpetuity.
constexpr double kPowerCapYears = 300;
constexpr double kPerpetuityAboveYears = 500;
constexpr int kQuarterly = 4;

constexpr const char* kOverflow = "Floating point overflow";
constexpr const char* kInvalidOperation = "Invalid floating point operation";

double Finite(double value) {
  if (std::isnan(value)) RaiseError(kInvalidOperation);
  if (std::isinf(value)) RaiseError(kOverflow);
  return value;
}

// std::pow reports overflow as inf; the in-arrears factor needs to tell it from a real error.
std::optional<double> PowerUnlessOverflow(double base, double exponent) {
  const double power = std::pow(base, exponent);
  if (std::isnan(power)) RaiseError(kInvalidOperation);
  if (std::isinf(power)) return std::nullopt;
  return power;
}

double Power(double base, double exponent) {
  const std::optional<double> power = PowerUnlessOverflow(base, exponent);
  if (!power) RaiseError(kOverflow);
  return *power;
}

// At -100 % or below every power of (1 + rate) is zero, infinite or undefined.
void RequireRate(Rate rate) {
  Require(std::isfinite(rate.Fraction) && rate.Fraction > -1, "Rate must be a number above -100%");
}

void RequireTaxRate(Rate taxRate) {
  Require(std::isfinite(taxRate.Fraction) && taxRate.Fraction < 1, "Tax rate must be below 100%");
}

void RequirePaymentsPerYear(int paymentsPerYear) {
  Require(paymentsPerYear > 0, "Payments per year must be above 0");
}

// m (1 - (1 + r)^(-1/m)): the rate per year on payments in advance, the reciprocal of the
// in-advance perpetuity.
double InAdvanceYield(Rate rate, int paymentsPerYear) {
  return paymentsPerYear * (1 - Power(1 + rate.Fraction, -1.0 / paymentsPerYear));
}

// 1 / (income yield + sinking-fund yield spread over the term and grossed up for tax).
double DualRate(double incomeYield, double sinkingFundYield, Years years, Rate sinkingFundRate,
                Rate taxRate) {
  const double growth = YPPowerCapped(1 + sinkingFundRate.Fraction, years.Count) - 1;
  // A fund that does not grow never replaces the capital; the formula would divide 0 by 0.
  Require(growth != 0, "Dual rate needs a sinking-fund rate and a term above 0");
  const double divisor = incomeYield + sinkingFundYield / growth / (1 - taxRate.Fraction);
  return Finite(1 / divisor);
}

Rate EffectiveIfNominal(bool nominal, Rate rate, int paymentsPerYear) {
  return nominal ? EffectiveRate(rate, paymentsPerYear) : rate;
}

}  // namespace

double YPPowerCapped(double base, double exponent) {
  return Power(base, std::min(exponent, kPowerCapYears));
}

double AnnualSinkingFund(Years years, Rate rate) {
  RequireRate(rate);
  const double divisor = YPPowerCapped(1 + rate.Fraction, years.Count) - 1;
  if (divisor == 0) return 0;
  return Finite(rate.Fraction / divisor);
}

double AnnuityFactor(Years years, Rate rate) {
  return rate.Fraction + AnnualSinkingFund(years, rate);
}

double YPAnnuallyInArrears(Years years, Rate rate) {
  if (years.Count > kPerpetuityAboveYears) return YPPerpetuity(rate);
  if (rate.Fraction == 0) return 0;
  RequireRate(rate);
  const double i = rate.Fraction;
  const std::optional<double> growth =
      PowerUnlessOverflow(1 + i, std::min(years.Count, kPowerCapYears));
  // An overflowing power has always given a factor of 0 here, not the limit 1 / i.
  if (!growth || *growth == 1) return 0;
  return Finite(1 / (i + i / (*growth - 1)));
}

double YPPerpetuity(Rate rate) {
  if (rate.Fraction == 0) return 0;
  RequireRate(rate);
  return Finite(1 / rate.Fraction);
}

double YPDualRate(Years years, Rate rate, Rate sinkingFundRate, Rate taxRate) {
  if (rate.Fraction == 0 && sinkingFundRate.Fraction == 0) return 0;
  RequireRate(rate);
  RequireRate(sinkingFundRate);
  RequireTaxRate(taxRate);
  return DualRate(rate.Fraction, sinkingFundRate.Fraction, years, sinkingFundRate, taxRate);
}

double YPQuarterlyInAdvance(bool nominal, Years years, Rate rate) {
  return YPInAdvance(nominal, years, rate, kQuarterly);
}

double YPQuarterlyInAdvancePerpetuity(bool nominal, Rate rate) {
  return YPInAdvance(nominal, kPerpetuityYears, rate, kQuarterly);
}

double YPQuarterlyInAdvanceDualRate(bool nominal, Years years, Rate rate, Rate sinkingFundRate,
                                    Rate taxRate) {
  return YPInAdvanceDualRate(nominal, years, rate, sinkingFundRate, taxRate, kQuarterly);
}

double YPInAdvance(bool nominal, Years years, Rate rate, int paymentsPerYear) {
  if (rate.Fraction == 0) return 0;
  return YPInAdvanceFrom(InAdvanceBasis(nominal, rate, paymentsPerYear), years);
}

VInAdvanceBasis InAdvanceBasis(bool nominal, Rate rate, int paymentsPerYear) {
  RequirePaymentsPerYear(paymentsPerYear);
  RequireRate(rate);
  const Rate r = EffectiveIfNominal(nominal, rate, paymentsPerYear);
  return {r, InAdvanceYield(r, paymentsPerYear)};
}

double YPInAdvanceFrom(const VInAdvanceBasis& basis, Years years) {
  // A rate too small to move (1 + r)^(-1/m) off 1 counts as zero instead of dividing by 0.
  if (basis.Yield == 0) return 0;
  return Finite((1 - Power(1 + basis.Effective.Fraction, -years.Count)) / basis.Yield);
}

double YPInAdvancePerpetuity(bool nominal, Rate rate, int paymentsPerYear) {
  return YPInAdvance(nominal, kPerpetuityYears, rate, paymentsPerYear);
}

double YPInAdvanceDualRate(bool nominal, Years years, Rate rate, Rate sinkingFundRate, Rate taxRate,
                           int paymentsPerYear) {
  if (rate.Fraction == 0 && sinkingFundRate.Fraction == 0) return 0;
  RequirePaymentsPerYear(paymentsPerYear);
  RequireRate(rate);
  RequireRate(sinkingFundRate);
  RequireTaxRate(taxRate);
  const Rate i = EffectiveIfNominal(nominal, rate, paymentsPerYear);
  const Rate s = EffectiveIfNominal(nominal, sinkingFundRate, paymentsPerYear);
  return DualRate(InAdvanceYield(i, paymentsPerYear), InAdvanceYield(s, paymentsPerYear), years, s,
                  taxRate);
}

Rate EffectiveRate(Rate nominalRate, int paymentsPerYear) {
  RequirePaymentsPerYear(paymentsPerYear);
  RequireRate(nominalRate);
  return Rate(Power(1 + nominalRate.Fraction / paymentsPerYear, paymentsPerYear) - 1);
}

}  // namespace brantor
