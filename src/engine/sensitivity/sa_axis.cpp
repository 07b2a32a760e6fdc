/*
 * Turns a position on an axis into changes of the model, passing the step index and step count to
 * the category. An axis without a category has no steps, so a loop over it ends at once; Apply
 * needs a category.
 */
#include "engine/sensitivity/sa_axis.h"

#include "engine/sensitivity/sa_category.h"

namespace brantor {

bool TSAAxis::HasMore() const {
  return Category != nullptr && Index < Category->StepCount;
}

void TSAAxis::Apply(TSACalc& calc) const {
  if (Category->WholeOnly || Category->AdjustAll) {
    Category->ApplyToAll(Index, Category->StepCount, calc);
    return;
  }
  for (int item = 0; item < Category->GetItemCount(); ++item) {
    if (Category->GetIncluded(item)) Category->ApplyToItem(item, Index, Category->StepCount, calc);
  }
}

}  // namespace brantor
