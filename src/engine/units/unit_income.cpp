/*
 * Puts rent, head rent and cost amounts into income layers that already exist and have their
 * dates. SetRents has to run before AddHeadRents, which passes each layer's rent to the head rent
 * calculator, while AddCosts looks rents up by date instead. Shares are measured against the
 * tenure's totals for head rents and the property's for shared costs, and each is worked out once
 * before the layers are walked. Amounts are recorded whatever the working; only the explanation
 * lines depend on it.
 */
#include "engine/units/unit_income.h"

#include <memory>
#include <optional>
#include <string>

#include "core/model/investment/property.h"
#include "core/model/settings/model_options.h"
#include "core/options/currency_format.h"
#include "core/runtime/date_arithmetic.h"
#include "core/runtime/error.h"
#include "core/runtime/number_format.h"
#include "engine/headrent/calc_linked_head_rent.h"
#include "engine/headrent/calc_profile_head_rent.h"
#include "engine/income/income_flow.h"
#include "engine/totals/property_totals.h"
#include "engine/totals/tenure_totals.h"

namespace brantor {

namespace {

std::unique_ptr<VCalcHeadRent> CreateHeadRentCalculator(const VHeadLease& headLease, double erv,
                                                        const VRentalProfile& rentalProfile) {
  switch (headLease.HeadRent) {
    case THeadRentMethod::Profile:
      return std::make_unique<VCalcProfileHeadRent>(headLease, erv, rentalProfile);
    case THeadRentMethod::AsWhen:
      return std::make_unique<VCalcLinkedHeadRent>(headLease);
  }
  // Reached only by a value outside the two methods above, which raises instead of leaving the
  // head rent out.
  RaiseError("Unknown VHeadLease.HeadRent in VUnitIncome.CalcHeadRent");
}

bool IsValuedRecurringIncome(const VCost& cost) {
  return cost.IncludeValuation && cost.Type == TCostType::Income &&
         cost.Schedule == TCostSchedule::Recurring;
}

}  // namespace

const VPropertyTotals& VPropertyTotalsCache::For(VProperty& property) {
  // One property is kept at a time, matched by address, so units are best valued property by
  // property: going back to an earlier one sums its units again.
  if (property_ != &property || !totals_) {
    totals_.emplace(property);
    property_ = &property;
  }
  return *totals_;
}

void VUnitIncome::SetRents(VIncomeFlow& flow) const {
  for (int i = 0; i < flow.GetCount(); ++i) {
    VIncome& layer = flow.GetItem(i);
    layer.Rent = GetRentAt(layer.Date);
  }
}

double VUnitIncome::GetRentAt(TDateTime date) const {
  return RentalProfile.GetAmountAtDate(date);
}

void VUnitIncome::AddHeadRents(VIncomeFlow& flow) const {
  VTenure* tenure = Unit.GetTenure();
  if (tenure == nullptr || !tenure->HasHeadLease()) return;
  const TApportionMethod method =
      Options.GetApportionMethod(tenure->HeadLease->HeadRentApportionMethod);
  // On the ERV basis, a unit of 20,000 under a tenure totalling 80,000 bears 20,000 / 80,000 =
  // 0.25 of the head rent in every layer.
  const double share = VTenureTotals(*tenure).GetShare(Unit, Unit.GetCurrencyCode(), method);
  for (int i = 0; i < flow.GetCount(); ++i) {
    VIncome& layer = flow.GetItem(i);
    AddHeadRent(layer, layer.Date, layer.Rent, share);
  }
}

void VUnitIncome::AddHeadRent(VIncome& layer, TDateTime date, double rent, double share) const {
  VTenure* tenure = Unit.GetTenure();
  if (tenure == nullptr || !tenure->HasHeadLease()) return;
  const std::unique_ptr<VCalcHeadRent> calculator =
      CreateHeadRentCalculator(*tenure->HeadLease, ERV, RentalProfile);
  const bool written = Working == TWorking::Written;
  std::optional<VLineList> lines;
  // Without detail, lines stays empty and Calculate is given null.
  if (written && Options.ReportOptions.ValuationHeadRentDetail)
    lines.emplace(layer.RentLines.CurrencyCode);
  const double amount = calculator->Calculate(lines ? &*lines : nullptr, date, rent, share);
  layer.HeadRents.Add({tenure, share, amount});
  if (!written) return;
  if (lines) layer.TakeLines(*lines);
  layer.AddLine("Head Rent", FormatCurrencyAmount(Unit.GetCurrencyCode(), ",0", amount));
}

void VUnitIncome::AddCosts(VIncomeFlow& flow) const {
  VProperty& property = Unit.RequireProperty();
  for (VCost* cost : property.Costs.Items()) {
    if (!IsValuedRecurringIncome(*cost) || !cost->AppliesTo(Unit)) continue;
    // A cost of the unit's own does not touch the property totals, so they are summed only once a
    // shared cost needs them.
    const double share =
        cost->IsForUnit(Unit)
            ? 1
            : propertyTotals_.For(property).GetShare(
                  Unit, Unit.GetCurrencyCode(), Options.GetApportionMethod(cost->ApportionMethod));
    for (int i = 0; i < flow.GetCount(); ++i) {
      VIncome& layer = flow.GetItem(i);
      if (DateInPeriod(cost->Recurrence.StartDate, cost->Recurrence.EndDate, layer.Date)) {
        AddCost(*cost, layer, layer.Date, share);
      }
    }
  }
}

// Only a fixed Amount is split by share; the other bases already measure the unit's own rent, ERV
// or area. At 3 percent of a passing rent of 12,000 the cost is 12,000 * 3 / 100 = 360, whatever
// the share.
double VUnitIncome::CostAmount(const VCost& cost, TDateTime date, double share) const {
  switch (cost.Basis) {
    case TCostBasis::Amount:
      return cost.Amount * share;
    case TCostBasis::PassingRent:
      return GetRentAt(date) * cost.Amount / 100;
    case TCostBasis::ERV:
      return ERV * cost.Amount / 100;
    case TCostBasis::Rate:
      return Unit.Areas.GetTotalArea() * cost.Amount;
  }
  return 0;
}

// Shows the same figures that CostAmount multiplies, so a basis changed there must change here
// too.
std::string VUnitIncome::CostDetail(const VCost& cost, const VIncome& layer, TDateTime date,
                                    double share) const {
  switch (cost.Basis) {
    case TCostBasis::Amount:
      return "(" + FormatFloat("0.0000", share) + ")";
    case TCostBasis::PassingRent:
      return "(" + FormatFloat("0.000%", cost.Amount) + " of P/R " +
             layer.RentLines.FormatAmount(GetRentAt(date)) + ")";
    case TCostBasis::ERV:
      return "(" + FormatFloat("0.000%", cost.Amount) + " of ERV " +
             layer.RentLines.FormatAmount(ERV) + ")";
    case TCostBasis::Rate:
      return "(" + FormatFloat(",0.00", Unit.Areas.GetTotalArea()) + " x " +
             FormatFloat("0.00", cost.Amount) + ")";
  }
  return {};
}

void VUnitIncome::AddCost(VCost& cost, VIncome& layer, TDateTime date, double share) const {
  double amount = CostAmount(cost, date, share);
  // A receipt is held as a negative cost, and the line shows the opposite sign: a cost of 360 is
  // kept as 360 and shown as -360, a receipt of 360 the other way round.
  if (cost.Receipt) amount = -amount;
  layer.Costs.Add({&cost, share, amount});
  if (Working == TWorking::Skipped) return;
  // The detail is worked out only where it is shown: formatting is most of a cost's time.
  const std::string detail =
      Options.ReportOptions.ValuationCostDetail ? CostDetail(cost, layer, date, share) : "";
  layer.AddLine(cost.Name + " " + detail,
                FormatCurrencyAmount(Unit.GetCurrencyCode(), ",0", -amount));
}

}  // namespace brantor
