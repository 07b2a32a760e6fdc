#include "core/model/investment/totals_combining.h"

#include <initializer_list>

#include "core/currencies/currency_converter.h"
#include "core/model/investment/property.h"
#include "core/model/investment/totals.h"
#include "core/settings/area_conversion.h"

namespace brantor {

void ScaleToShare(VTotals& totals, double share) {
  totals.HeldArea = totals.Area * share;
  // Every amount is the share held, so that the ratios read from them compare like with like.
  if (share == 1) return;
  for (Money* total : {&totals.ERV, &totals.PassingRent, &totals.CurrentRent,
                       &totals.AnticipatedRent, &totals.VacantERV, &totals.LetERV, &totals.LetRent,
                       &totals.Reversion, &totals.OverRent, &totals.RentSubjectToBreak}) {
    *total = Money::FromDouble(total->ToDouble() * share);
  }
  // Scaled with the let ERV they are weighted by, so that a portfolio's averages over several
  // properties stay averages of terms.
  totals.WeightedUnexpiredLease *= share;
  totals.WeightedUnexpiredBreak *= share;
}

void AddPropertyTotals(VTotals& totals, const VProperty& property, const VTotals& own,
                       const VCurrency& currency, TAreaUnit dimensions) {
  const auto convert = [&](double amount) {
    return currency.Convert(property.CurrencyCode, amount);
  };
  const auto add = [&](Money& total, Money amount) {
    total = Money::FromDouble(total.ToDouble() + convert(amount.ToDouble()));
  };
  add(totals.Reversion, own.Reversion);
  add(totals.OverRent, own.OverRent);
  add(totals.RentSubjectToBreak, own.RentSubjectToBreak);
  add(totals.LetRent, own.LetRent);
  add(totals.PassingRent, own.PassingRent);
  add(totals.ERV, own.ERV);
  add(totals.CurrentRent, own.CurrentRent);
  add(totals.AnticipatedRent, own.AnticipatedRent);
  add(totals.VacantERV, own.VacantERV);
  add(totals.LetERV, own.LetERV);
  totals.WeightedUnexpiredLease += convert(own.WeightedUnexpiredLease);
  totals.WeightedUnexpiredBreak += convert(own.WeightedUnexpiredBreak);
  totals.UnitCount += own.UnitCount;
  totals.VacantUnitCount += own.VacantUnitCount;
  totals.Area += ConvertArea(property.Dimensions, dimensions, own.Area);
  totals.HeldArea += ConvertArea(property.Dimensions, dimensions, own.HeldArea);
}

}  // namespace brantor
