/*
 * Discounts a single dated cost to a valuation date and converts its sums between currencies.
 */
#include "core/model/transactions/capital_cost.h"

#include "core/runtime/time_factors.h"

namespace brantor {

namespace {

constexpr double kDaysPerYear = 365;

}  // namespace

void VCapitalCost::Calculate(TDateTime valuationDate, TDateTime costDate, double amount,
                             double rate) {
  Rate = rate;
  Amount = amount;
  Date = costDate;
  PresentValue = amount;
  if (rate != 0 && costDate > valuationDate) {
    // The divisor is a double, so part years count: 730 days make 2 years and 73 days 0.2.
    const double years = WholeDaysBetween(valuationDate, costDate) / kDaysPerYear;
    PresentValue = amount * DiscountFactor(years, rate / 100);
  }
}

void VCapitalCost::ConvertCurrency(std::string_view fromCode, std::string_view toCode,
                                   const VCurrencyConverter& converter) {
  // Both sums are converted as they stand, without discounting again; the rate and date carry no
  // currency.
  Amount = converter.Convert(fromCode, toCode, Amount);
  PresentValue = converter.Convert(fromCode, toCode, PresentValue);
}

}  // namespace brantor
