/*
 * Owns what a sensitivity window can offer and runs the user's choice of it. SelectAxes turns the
 * selected categories into axes and has to be called again after the selection or SwapAxes
 * changes. Filling a page is left to TSAPage, while ExecuteAtCell recreates a single cell for a
 * command.
 */
#include "engine/sensitivity/sa_model.h"

#include <utility>

#include "core/runtime/command_list.h"
#include "core/runtime/error.h"
#include "engine/sensitivity/sa_axis.h"
#include "engine/sensitivity/sa_page.h"
#include "engine/sensitivity/sa_run_bracket.h"

namespace brantor {

void TSAModel::SelectAxes() {
  RowCategory = !SelectedCategories.empty() ? SelectedCategories[0] : nullptr;
  ColCategory = SelectedCategories.size() > 1 ? SelectedCategories[1] : nullptr;
  if (SwapAxes && RowCategory != nullptr && ColCategory != nullptr) {
    std::swap(RowCategory, ColCategory);
  }
}

bool TSAModel::FillPage1D(TSAPage& page, VProgress* progress) {
  Require(RowCategory != nullptr, "No category is selected");
  // Uses the row category alone, even when a column category is set.
  return page.Fill1D(SelectedResults, *RowCategory, progress);
}

bool TSAModel::FillPage2D(TSAPage& page, VProgress* progress) {
  Require(RowCategory != nullptr && ColCategory != nullptr, "Two categories must be selected");
  return page.Fill2D(SelectedResults, *ColCategory, *RowCategory, progress);
}

void TSAModel::ExecuteAtCell(int rowIndex, int colIndex, TgxCommand& command) {
  TSACalcList calcs;
  SelectedResults.CollectCalcs(calcs);
  // Must precede the first step and outlive the command: its destructor puts the values back, also
  // when the command throws. It skips a null category.
  const TSARunBracket bracket(calcs, {ColCategory, RowCategory});
  TSAAxis colAxis(ColCategory);
  // The indexes are set directly instead of walking there, because each step is measured from the
  // saved base and not from the previous step.
  colAxis.Index = colIndex;
  TSAAxis rowAxis(RowCategory);
  rowAxis.Index = rowIndex;
  calcs.CalculateAll(colAxis, rowAxis);
  SelectedResults.UpdateAll(colAxis, rowAxis);
  command.Execute();
}

TSACategory& TSAModel::AddCategory(std::unique_ptr<TSACategory> category, bool selected) {
  // The reference stays valid when the vector grows, since the vector moves pointers and not the
  // categories; the selection relies on this.
  TSACategory& added = *category;
  Categories.push_back(std::move(category));
  if (selected) SelectedCategories.push_back(&added);
  return added;
}

TSACalc& TSAModel::AddCalc(std::unique_ptr<TSACalc> calc) {
  TSACalc& added = *calc;
  Calcs.push_back(std::move(calc));
  return added;
}

TSAResult& TSAModel::AddResult(std::unique_ptr<TSAResult> result, bool selected) {
  TSAResult& added = *result;
  // Ownership lies here; Results and SelectedResults hold plain pointers to the same object.
  ownedResults_.push_back(std::move(result));
  Results.Add(added);
  if (selected) SelectedResults.Add(added);
  return added;
}

}  // namespace brantor
