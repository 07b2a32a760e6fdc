/*
 * Values a unit at the exit date and records the result as a single payment. Calculate passes one
 * income flow through three steps whose order matters: the valuation fills it, the unit's exit
 * rules are applied to it, and capitalising reduces it to a figure.
 */
#include "engine/dcf/rows/unit_exit_value_row.h"

#include "core/model/investment/property.h"
#include "core/profiles/rental_profile.h"
#include "engine/dcf/sections/transaction_dates.h"
#include "engine/income/income_flow.h"
#include "engine/rules/unit_rules.h"
#include "engine/units/unit_valuation.h"

namespace brantor {

VUnitExitValueRow::VUnitExitValueRow(VUnit& unit, const VModelOptions& options, const VDCF& dcf,
                                     const VRateProfile& growthProfile, VProperty& property)
    : Property(property), Unit(unit), GrowthProfile(growthProfile), DCF(dcf), Options(options) {
  CurrencyCode = property.CurrencyCode;
}

void VUnitExitValueRow::Calculate(TDateTime startDate, TDateTime exitDate) {
  // The value is worked out at exitDate but paid on the DCF's sale date, so the two must be kept
  // apart.
  const TDateTime paymentDate = DCFSaleDate(DCF, Property);
  VIncomeFlow flow(Property.CurrencyCode);
  // Only the value is kept: the lines explaining the projection and the flow would be read by
  // nobody.
  VRentalProfile projected;
  VUnitValuation(Options, TWorking::Skipped)
      .BuildExitCapitalIncome(Unit, projected, startDate, exitDate, flow, GrowthProfile,
                              TWorking::Skipped);
  CreateUnitExitRules(Unit)->Apply(flow, false, exitDate);
  const double value = flow.Capitalise(Options, exitDate, 0, TWorking::Skipped);
  if (value != 0) Payments.AddPayment(paymentDate, value);
}

}  // namespace brantor
