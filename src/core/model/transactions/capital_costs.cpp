#include "core/model/transactions/capital_costs.h"

#include <iterator>

#include "core/model/costs/cost.h"
#include "core/runtime/list_index.h"

namespace brantor {

void VCapitalCosts::Clear() {
  costs_.clear();
  Total = 0;
}

const VCapitalCost& VCapitalCosts::GetCost(int index) const {
  CheckListIndex(index, GetCount());
  return costs_[index];
}

VCapitalCost& VCapitalCosts::AddCost(const VCost& cost) {
  return costs_.emplace_back(cost.Name);
}

void VCapitalCosts::TakeCosts(VCapitalCosts& source) {
  for (const VCapitalCost& cost : source.costs_) Total += cost.PresentValue;
  costs_.insert(costs_.end(), std::make_move_iterator(source.costs_.begin()),
                std::make_move_iterator(source.costs_.end()));
  source.Clear();
}

void VCapitalCosts::Scale(double factor) {
  for (VCapitalCost& cost : costs_) cost.PresentValue *= factor;
  Total *= factor;
}

void VCapitalCosts::ConvertCurrency(std::string_view fromCode, std::string_view toCode,
                                    const VCurrencyConverter& converter) {
  for (VCapitalCost& cost : costs_) cost.ConvertCurrency(fromCode, toCode, converter);
  Total = converter.Convert(fromCode, toCode, Total);
}

void VCapitalCosts::Assign(const VCapitalCosts& source) {
  costs_ = source.costs_;
  Total = source.Total;
}

}  // namespace brantor
