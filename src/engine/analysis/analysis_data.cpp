/*
 * Turns a property's totals into a list of captioned, formatted figures on lease terms, rents,
 * reversion and voids. Calculate only reads the totals, so they must be up to date before it runs.
 * A figure whose divisor is zero is left out, so the number and positions of the items vary.
 */
#include "engine/analysis/analysis_data.h"

#include "core/model/investment/property.h"
#include "core/options/currency_format.h"
#include "core/runtime/number_format.h"

namespace brantor {

namespace {

// The percent sign is a literal: values are multiplied by 100 beforehand.
constexpr std::string_view kPercent = "0.00%";
// Lets the calls below say kMoney or !kMoney instead of a bare true or false.
constexpr bool kMoney = true;

}  // namespace

// Money is formatted with the property's currency code, other figures by the format alone.
void VAnalysisData::Add(std::string caption, std::string_view format, bool isMoney, double value) {
  Items.push_back(
      {std::move(caption), isMoney ? FormatCurrencyAmount(Property.CurrencyCode, format, value)
                                   : FormatFloat(format, value)});
}

void VAnalysisData::Calculate() {
  const VTotals& totals = Property.Totals;
  const double passing = totals.PassingRent.ToDouble();
  const double erv = totals.ERV.ToDouble();
  // The amounts are those of the share held, so the rates are read on the area held.
  const double area = totals.HeldArea;
  const double letRent = totals.LetRent.ToDouble();
  const double reversion = totals.Reversion.ToDouble();
  const double overRent = totals.OverRent.ToDouble();
  if (passing != 0) {
    // A rent of 25,000 subject to break out of 100,000 passing gives 25, shown as "25.00%".
    Add("Proportion of inc. subject to break", kPercent, !kMoney,
        totals.RentSubjectToBreak.ToDouble() / passing * 100);
  }
  Add("Ave. lease term (ignoring breaks)", "0.00", !kMoney, totals.AverageUnexpiredLease);
  Add("Ave. lease term (with breaks)", "0.00", !kMoney, totals.AverageUnexpiredBreak);
  if (area != 0) {
    Add("Ave. rent", ",0.00", kMoney, passing / area);
    Add("Ave. ERV", ",0.00", kMoney, erv / area);
  }
  Add("Amount of reversion", ",0", kMoney, reversion);
  if (passing != 0) Add("Degree of reversion (%)", kPercent, !kMoney, reversion / passing * 100);
  Add("Amount of over-rent", ",0", kMoney, overRent);
  if (passing != 0) Add("Degree of over-rent (%)", kPercent, !kMoney, overRent / passing * 100);
  if (erv != 0) Add("Void % ERV", kPercent, !kMoney, totals.VacantERV.ToDouble() / erv * 100);
  // This is a ratio, not an increase: an ERV of 120,000 on 100,000 passing gives 120.00%.
  if (passing != 0) Add("Gross Reversionary Potential", kPercent, !kMoney, erv / passing * 100);
  // Both sides are the let figures here, so the guard is on letRent rather than passing.
  if (letRent != 0) {
    Add("Net Reversionary Potential", kPercent, !kMoney, totals.LetERV.ToDouble() / letRent * 100);
  }
}

}  // namespace brantor
