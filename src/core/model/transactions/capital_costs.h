#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/currencies/currency_converter.h"
#include "core/model/transactions/capital_cost.h"
#include "core/runtime/date_time.h"

namespace brantor {

class VCost;
class VCostList;
class VUnitIterator;

// The capital costs of a property discounted to a valuation date, with the sum of their present
// values, for deduction in a valuation.
class VCapitalCosts {
 public:
  VCapitalCosts() = default;
  VCapitalCosts(const VCapitalCosts&) = delete;
  VCapitalCosts& operator=(const VCapitalCosts&) = delete;

  // No costs and a total of 0.
  void Clear();
  int GetCount() const { return static_cast<int>(costs_.size()); }
  // Raises "List index out of bounds (index)" for an index outside the costs.
  const VCapitalCost& GetCost(int index) const;
  std::span<const VCapitalCost> Costs() const { return costs_; }

  // A new capital cost named after the property's cost; it stays valid until the list next
  // changes.
  VCapitalCost& AddCost(const VCost& cost);

  // Rebuilds the list from the capital costs among costs that enter valuations, each worked out
  // on the units it falls on and discounted from its date to date at its own rate: a payment
  // counts as negative, a receipt as positive. A cost naming a unit that units does not yield
  // is left out; a whole-property cost falls on every unit that units yields.
  void Calculate(std::span<VCost* const> costs, VUnitIterator& units, TDateTime date);
  // The same over all of a property's costs.
  void Calculate(const VCostList& costs, VUnitIterator& units, TDateTime date);

  // Moves source's costs to the end of this list, adding their present values to the total;
  // source is left empty.
  void TakeCosts(VCapitalCosts& source);
  // Adds the property's name to each cost's, for a list holding the costs of several properties.
  void NameProperty(std::string_view property);
  // Scales the present values and the total to an ownership share; the amounts stay.
  void Scale(double factor);
  void ConvertCurrency(std::string_view fromCode, std::string_view toCode,
                       const VCurrencyConverter& converter);
  void Assign(const VCapitalCosts& source);

  double Total = 0;

 private:
  std::vector<VCapitalCost> costs_;
};

}  // namespace brantor
