/*
 * Keeps an ordered list of costs and their total. The total changes only when the costs are
 * calculated, cleared or assigned, so after adding, deleting or scaling a cost it stays as it was
 * until the next calculation.
 */
#include "core/model/transactions/value_costs.h"

#include <cmath>

#include "core/runtime/list_index.h"
#include "core/runtime/text_compare.h"

namespace brantor {

namespace {

// Stamp duty is a tax itself: no VAT is charged on it.
double VATRateOf(const VValueCost& cost, double rate) {
  return ContainsText(cost.Description, "Stamp Duty") ? 0 : rate;
}

}  // namespace

int VValueCosts::Add(const VValueCost& cost) {
  costs_.push_back(cost);
  return GetCount() - 1;
}

void VValueCosts::Insert(int index, const VValueCost& cost) {
  // One more than the count is allowed, so that an index equal to the count appends.
  CheckListIndex(index, GetCount() + 1);
  costs_.insert(costs_.begin() + index, cost);
}

void VValueCosts::Delete(int index) {
  CheckListIndex(index, GetCount());
  costs_.erase(costs_.begin() + index);
}

void VValueCosts::Clear() {
  costs_.clear();
  Total = 0;
}

VValueCost& VValueCosts::GetCost(int index) {
  CheckListIndex(index, GetCount());
  return costs_[index];
}

const VValueCost& VValueCosts::GetCost(int index) const {
  CheckListIndex(index, GetCount());
  return costs_[index];
}

void VValueCosts::Assign(const VValueCosts& source) {
  Clear();
  for (const VValueCost& cost : source.costs_) {
    // Blank costs are dropped, so indexes in the copy can differ from those in the source.
    if (cost.HasData()) costs_.push_back(cost);
  }
  Total = source.Total;
}

double VValueCosts::Calculate(double value, double rate) {
  Total = 0;
  for (VValueCost& cost : costs_) Total += cost.Calculate(value, VATRateOf(cost, rate));
  return Total;
}

double VValueCosts::CalculateInclusive(double value, double rate) {
  // Without this exit, fixed costs would turn a zero value into a negative net value and be
  // charged on it.
  if (value == 0) {
    for (VValueCost& cost : costs_) cost.Calculated = 0;
    Total = 0;
    return 0;
  }
  double fixed = 0;
  double percent = 0;
  for (const VValueCost& cost : costs_) {
    const double withVAT = 1 + VATRateOf(cost, rate);
    if (cost.Type == TAmountType::Amount) {
      fixed += withVAT * cost.Amount;
    } else {
      percent += withVAT * std::fabs(cost.Amount);
    }
  }
  // With a rate of 0.2, a fixed cost of 10 and one of 5 percent weigh in as 12 and 6 percent. A
  // value of 1,072 then gives a net value of 1,000, whose costs of 12 and 60 make up the
  // difference.
  return Calculate((value - fixed) / (1 + percent / 100), rate);
}

void VValueCosts::ScaleAmounts(double factor) {
  for (VValueCost& cost : costs_) cost.ScaleAmount(factor);
}

}  // namespace brantor
