/*
 * Works out one unit's part of a cost as signed cash flows. CalculateCost pairs two calculators,
 * one giving the amounts by the cost's basis and one giving the dates by its schedule, and runs
 * the first over the second between the start and end dates. Both can draw on the parent row's
 * profile, events or unit, so these have to be ready beforehand. Costs are positive inside the
 * calculators and turn negative only at the end.
 */
#include "engine/dcf/rows/cost_calculators.h"

#include "core/model/costs/custom_cost.h"
#include "core/model/units/unit.h"
#include "core/runtime/error.h"
#include "engine/dcf/gross_rent_row.h"
#include "engine/payments/payment_list.h"

namespace brantor {

const VRentalProfile* CostRentalProfile(const VCustomCost& cost, const VGrossRentRow& parent) {
  // Any one of these is enough: a fixed amount on a void-period schedule still needs the profile
  // for its dates, while a passing-rent basis needs it for its amounts.
  const bool fromRent = cost.Basis == TCostBasis::PassingRent ||
                        cost.Schedule == TCostSchedule::Trigger ||
                        cost.Schedule == TCostSchedule::VoidPeriod;
  return fromRent ? &parent.Profile : nullptr;
}

std::unique_ptr<VCalcDates> CreateCostCalcDates(VCustomCost& cost, const VGrossRentRow& parent) {
  switch (cost.Schedule) {
    case TCostSchedule::Recurring:
      return VCalcDates::CreateRecurring(cost.Recurrence, cost.Spread);
    case TCostSchedule::NonRecurring:
      return VCalcDates::CreateNonRecurring(cost.Date, cost.Spread);
    case TCostSchedule::Trigger:
      return VCalcDates::CreateTriggered(parent.CostEvents, cost.Spread, cost.Basis, cost.Trigger);
    case TCostSchedule::VoidPeriod:
      return VCalcDates::CreateVoidPeriod(parent.Profile, cost.VoidPeriod);
  }
  RaiseError("Unknown VCost.Schedule in VCostRow.CreateCalcDates");
}

std::unique_ptr<VCalcPayments> CreateCostCalcPayments(VCustomCost& cost,
                                                      const VGrossRentRow& parent, double share,
                                                      const VRateProfile* growthProfile,
                                                      TDateTime startDate) {
  // The sign is flipped here and again at the end of CalculateCost: a receipt of 100 enters as
  // -100 and ends as +100, while a cost of 100 ends as -100.
  const double amount = cost.Receipt ? -cost.Amount : cost.Amount;
  const VRateProfile* costGrowth = cost.ApplyInflation ? &cost.GetGrowthProfile() : nullptr;
  switch (cost.Basis) {
    case TCostBasis::Amount:
      // Only a fixed amount is given the share; the other bases start from the unit's own rent,
      // ERV or areas.
      return VCalcPayments::CreateAmount(costGrowth, amount, share);
    case TCostBasis::PassingRent:
      return VCalcPayments::CreatePassingRent(parent.Profile, amount);
    case TCostBasis::ERV:
      return VCalcPayments::CreateRentalValue(growthProfile, parent.Unit.ERV.Value, amount,
                                              startDate);
    case TCostBasis::Rate:
      return VCalcPayments::CreateRate(parent.Unit.Areas, costGrowth, amount);
  }
  RaiseError("Unknown VCost.Basis in VCostRow.CreateCalcPayments");
}

void CalculateCost(VCustomCost& cost, const VGrossRentRow& parent, double share,
                   const VRateProfile* growthProfile, TDateTime startDate, TDateTime endDate,
                   TWorking working, VPaymentList& payments) {
  std::unique_ptr<VCalcPayments> calc =
      CreateCostCalcPayments(cost, parent, share, growthProfile, startDate);
  std::unique_ptr<VCalcDates> dates = CreateCostCalcDates(cost, parent);
  payments.Clear();
  // The list is already cleared at this point, so a unit never held keeps no payments from an
  // earlier run.
  if (!parent.IsHeld()) return;
  calc->Item = "the cost " + cost.Name + " of " + parent.Unit.Name;
  calc->Working = working;
  calc->Calculate(*dates, payments, startDate, endDate);
  payments.Negate();
}

}  // namespace brantor
