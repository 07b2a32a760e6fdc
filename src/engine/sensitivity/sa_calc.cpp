/*
 * Connects calculations with the axes of a run. A calculation names a category it depends on, and
 * ApplyCategory moves that category if one of the axes carries it. The list runs its calculations
 * in the order they were first added.
 */
#include "engine/sensitivity/sa_calc.h"

#include <algorithm>

#include "engine/sensitivity/sa_axis.h"
#include "engine/sensitivity/sa_category.h"

namespace brantor {

namespace {

bool IsOver(const TSAAxis& axis, std::string_view name) {
  return axis.Category != nullptr && axis.Category->Name == name;
}

}  // namespace

void TSACalc::ApplyCategory(const TSAAxis& colAxis, const TSAAxis& rowAxis, std::string_view name) {
  // At most one axis is applied: should both carry the same name, the column wins.
  if (IsOver(colAxis, name)) {
    colAxis.Apply(*this);
  } else if (IsOver(rowAxis, name)) {
    rowAxis.Apply(*this);
  }
}

void TSACalcList::AddOnce(TSACalc& calc) {
  // Compares addresses, so two separate calculations of the same kind both stay.
  if (std::find(calcs_.begin(), calcs_.end(), &calc) == calcs_.end()) calcs_.push_back(&calc);
}

void TSACalcList::CalculateAll(const TSAAxis& colAxis, const TSAAxis& rowAxis) {
  for (TSACalc* calc : calcs_) calc->Calculate(colAxis, rowAxis);
}

}  // namespace brantor
