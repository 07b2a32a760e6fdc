/*
 * Calculates a portfolio cost as for any unit cost, then converts the finished payments in place
 * where the basis calls for it.
 */
#include "engine/dcf/rows/portfolio_cost_row.h"

#include "core/currencies/currency_converter.h"
#include "core/model/costs/portfolio_cost.h"
#include "engine/dcf/rows/cost_calculators.h"

namespace brantor {

void VPortfolioCostRow::Calculate(const VRateProfile* growthProfile, TDateTime startDate,
                                  TDateTime endDate, TWorking working) {
  CalculateCost(Cost, Parent, Share, growthProfile, startDate, endDate, working, Payments);
  // Fixed amounts and rates stop here, their figures needing no conversion from the property's
  // currency.
  if (Cost.Basis != TCostBasis::PassingRent && Cost.Basis != TCostBasis::ERV) return;
  for (int i = 0; i < Payments.Count(); ++i) {
    VPayment& payment = Payments.GetItem(i);
    payment.SetAmount(Converter.Convert(PropertyCurrency, CurrencyCode, payment.Amount()));
  }
}

}  // namespace brantor
