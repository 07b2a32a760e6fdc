/*
 * Builds the list of discounted capital costs that a valuation deducts, and keeps their total.
 * Calculate filters the costs, finds what each is based on across the units, turns that into a sum
 * and has VCapitalCost discount it. Operations that change stored present values also adjust
 * Total, so the two stay in step; AddCost leaves that to its caller.
 */
#include "core/model/transactions/capital_costs.h"

#include <iterator>
#include <vector>

#include "core/model/costs/cost.h"
#include "core/model/costs/cost_list.h"
#include "core/model/units/unit.h"
#include "core/model/units/unit_iterator.h"
#include "core/runtime/list_index.h"

namespace brantor {

namespace {

// What a cost is worked out on at one unit: its rent at date, its geared ERV or its area.
double UnitBase(const VUnit& unit, TCostBasis basis, TDateTime date) {
  switch (basis) {
    case TCostBasis::PassingRent:
      return unit.GetRentAt(date);
    case TCostBasis::ERV:
      return unit.GetGearedERV();
    case TCostBasis::Rate:
      return unit.Areas.GetTotalArea();
    default:
      // An Amount cost lands here too, harmlessly, since CostAmount ignores the base for it.
      return 0;
  }
}

double CostBase(VCost& cost, VUnitIterator& units, TDateTime date) {
  if (const VUnit* unit = cost.GetApplyUnit()) return UnitBase(*unit, cost.Basis, date);
  double base = 0;
  // This restarts the shared iterator and leaves it at its end, so a caller must not be partway
  // through its own loop over it.
  for (units.First(); !units.IsDone(); units.Next()) {
    base += UnitBase(units.GetUnit(), cost.Basis, date);
  }
  return base;
}

// A sum, a percentage of rent or ERV, or a rate per area unit. A percentage of no rent, or a rate
// on no area, costs nothing: the percentage or rate is no sum of money.
double CostAmount(const VCost& cost, double base) {
  // A rate of 20 on an area of 500 costs 10,000; 10 percent of a rent of 50,000 costs 5,000.
  switch (cost.Basis) {
    case TCostBasis::Amount:
      return cost.Amount;
    case TCostBasis::Rate:
      return base * cost.Amount;
    default:
      return base * cost.Amount / 100;
  }
}

}  // namespace

void VCapitalCosts::Clear() {
  costs_.clear();
  Total = 0;
}

const VCapitalCost& VCapitalCosts::GetCost(int index) const {
  CheckListIndex(index, GetCount());
  return costs_[index];
}

// Total is unchanged here, as the new cost's present value is 0 until it is calculated.
VCapitalCost& VCapitalCosts::AddCost(const VCost& cost) {
  return costs_.emplace_back(cost.Name);
}

void VCapitalCosts::Calculate(std::span<VCost* const> costs, VUnitIterator& units, TDateTime date) {
  Clear();
  for (VCost* cost : costs) {
    if (cost->Type != TCostType::Capital || !cost->IncludeValuation) continue;
    const VUnit* unit = cost->GetApplyUnit();
    // Must be checked before CostBase, which works on a named unit directly without looking at
    // units.
    if (unit != nullptr && !UnitIteratorContains(units, *unit)) continue;
    const double amount = CostAmount(*cost, CostBase(*cost, units, date));
    VCapitalCost& capitalCost = AddCost(*cost);
    // The sign is set before discounting, so the present value carries it: a payment of 1,000 at a
    // rate of 0 adds -1,000 to Total.
    capitalCost.Calculate(date, cost->Date, cost->Receipt ? amount : -amount, cost->DiscountRate);
    Total += capitalCost.PresentValue;
  }
}

void VCapitalCosts::Calculate(const VCostList& costs, VUnitIterator& units, TDateTime date) {
  const auto items = costs.Items();
  // Gathers pointers for the span overload; the costs themselves are not copied.
  const std::vector<VCost*> all(items.begin(), items.end());
  Calculate(all, units, date);
}

void VCapitalCosts::TakeCosts(VCapitalCosts& source) {
  // Added up before the costs are moved out. The source must be a different list, since it is
  // cleared at the end.
  for (const VCapitalCost& cost : source.costs_) Total += cost.PresentValue;
  costs_.insert(costs_.end(), std::make_move_iterator(source.costs_.begin()),
                std::make_move_iterator(source.costs_.end()));
  source.Clear();
}

void VCapitalCosts::NameProperty(std::string_view property) {
  // An empty name would add empty brackets. Each call appends again, so a list should be named
  // once, before it is merged with others.
  if (property.empty()) return;
  for (VCapitalCost& cost : costs_) cost.Name += " (" + std::string(property) + ")";
}

void VCapitalCosts::Scale(double factor) {
  // Scaling by 0.5 turns a present value of -800 into -400, and repeated calls compound.
  for (VCapitalCost& cost : costs_) cost.PresentValue *= factor;
  Total *= factor;
}

void VCapitalCosts::ConvertCurrency(std::string_view fromCode, std::string_view toCode,
                                    const VCurrencyConverter& converter) {
  for (VCapitalCost& cost : costs_) cost.ConvertCurrency(fromCode, toCode, converter);
  Total = converter.Convert(fromCode, toCode, Total);
}

// Copy construction and assignment are deleted, so this named call is the way to duplicate a list.
void VCapitalCosts::Assign(const VCapitalCosts& source) {
  costs_ = source.costs_;
  Total = source.Total;
}

}  // namespace brantor
