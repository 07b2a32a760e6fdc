#pragma once

#include <span>
#include <vector>

#include "core/model/transactions/value_cost.h"

namespace brantor {

// The purchaser's costs of a transaction with their total. A cost whose description contains
// "Stamp Duty" never carries VAT.
class VValueCosts {
 public:
  VValueCosts() = default;
  VValueCosts(const VValueCosts&) = delete;
  VValueCosts& operator=(const VValueCosts&) = delete;

  // The new cost's index.
  int Add(const VValueCost& cost);
  void Insert(int index, const VValueCost& cost);
  void Delete(int index);
  // No costs, and a total of 0.
  void Clear();
  int GetCount() const { return static_cast<int>(costs_.size()); }
  // Raise "List index out of bounds (index)" for an index outside the costs.
  VValueCost& GetCost(int index);
  const VValueCost& GetCost(int index) const;
  std::span<const VValueCost> Costs() const { return costs_; }

  // The costs that have data, and the total.
  void Assign(const VValueCosts& source);

  // The costs on value, VAT at rate (a fraction) added; sets every cost and the total.
  double Calculate(double value, double rate);
  // The costs when value already includes them: the costs on the net value that, with the
  // costs added, makes up value.
  double CalculateInclusive(double value, double rate);
  void ScaleAmounts(double factor);

  double Total = 0;

 private:
  std::vector<VValueCost> costs_;
};

}  // namespace brantor
