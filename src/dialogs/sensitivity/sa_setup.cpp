/*
 * Keeps the ticks as flags parallel to the model's categories and results, so one index means the
 * same entry in both. They stay here until Calculate passes them to the model through Select.
 * SelectionProblem should be empty before that, since Calculate itself only asks whether exactly
 * one category is ticked and otherwise fills a two-way page.
 */
#include "dialogs/sensitivity/sa_setup.h"

#include <algorithm>

#include "engine/sensitivity/sa_model.h"
#include "engine/sensitivity/sa_page.h"

namespace brantor {

namespace {

// Matches by address, so a result counts only if the list returns the very same object, not one
// with an equal name.
bool IsSelected(const TSAResultList& list, const TSAResult& result) {
  for (int index = 0; index < list.GetCount(); ++index) {
    if (&list.GetItem(index) == &result) return true;
  }
  return false;
}

}  // namespace

TSASetup::TSASetup(TSAModel& model) : model_(model), swapAxes_(model.SwapAxes) {
  for (const auto& category : model.Categories) {
    const auto& selected = model.SelectedCategories;
    categories_.push_back(std::find(selected.begin(), selected.end(), category.get()) !=
                          selected.end());
  }
  for (int index = 0; index < model.Results.GetCount(); ++index) {
    results_.push_back(IsSelected(model.SelectedResults, model.Results.GetItem(index)));
  }
}

std::string TSASetup::CheckCategory(int index, bool checked) {
  // With two ticked, a third is refused, but ticking one that is already ticked passes because the
  // count does not grow.
  if (checked && !categories_[index] && CheckedCategoryCount() >= 2) return kTooManyCategories;
  categories_[index] = checked;
  return {};
}

int TSASetup::CheckedCategoryCount() const {
  return static_cast<int>(std::count(categories_.begin(), categories_.end(), true));
}

std::string TSASetup::SelectionProblem() const {
  if (CheckedCategoryCount() == 0) return "No categories selected.";
  if (std::find(results_.begin(), results_.end(), true) == results_.end()) {
    return "No results selected.";
  }
  return {};
}

void TSASetup::Select() {
  // Uses the accessor, not the raw flag, so a swap left on with a single category reaches the
  // model as false.
  model_.SwapAxes = SwapAxes();
  model_.SelectedCategories.clear();
  for (std::size_t index = 0; index < categories_.size(); ++index) {
    if (categories_[index]) model_.SelectedCategories.push_back(model_.Categories[index].get());
  }
  model_.SelectAxes();
  model_.SelectedResults.Clear();
  for (std::size_t index = 0; index < results_.size(); ++index) {
    if (results_[index])
      model_.SelectedResults.Add(model_.Results.GetItem(static_cast<int>(index)));
  }
}

bool TSASetup::Calculate(TSAPage& page, VProgress* progress) {
  Select();
  page = TSAPage();
  return CheckedCategoryCount() == 1 ? model_.FillPage1D(page, progress)
                                     : model_.FillPage2D(page, progress);
}

std::string TSASetup::ReportProblem(const TSAPage* page) {
  if (page == nullptr) return "Nothing to report";
  if (!page->ShowColHeader && !page->ShowRowHeader) return "Nothing adjusted";
  return {};
}

}  // namespace brantor
