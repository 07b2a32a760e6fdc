#pragma once

#include <string>
#include <vector>

namespace brantor {

class TSAModel;
class TSAPage;
class VProgress;

// What the sensitivity window's setup page has chosen: the checked categories (two at most),
// the checked results and whether the axes are swapped; and the checks made before a matrix is
// computed or reported.
class TSASetup {
 public:
  // Checks what the model has selected.
  explicit TSASetup(TSAModel& model);

  // The refusal shown when checking one more category than a matrix has axes.
  static constexpr const char* kTooManyCategories = "You can only select 2 items.";

  // Checks or unchecks category index; a third check is refused, giving kTooManyCategories and
  // leaving it unchecked; otherwise empty.
  std::string CheckCategory(int index, bool checked);
  bool CategoryChecked(int index) const { return categories_[index]; }
  void CheckResult(int index, bool checked) { results_[index] = checked; }
  bool ResultChecked(int index) const { return results_[index]; }
  int CheckedCategoryCount() const;
  // Swapping needs two axes; with fewer it is off.
  bool CanSwapAxes() const { return CheckedCategoryCount() > 1; }
  bool SwapAxes() const { return swapAxes_ && CanSwapAxes(); }
  void SetSwapAxes(bool swap) { swapAxes_ = swap; }

  // "No categories selected.", "No results selected." or empty when a matrix can be computed.
  std::string SelectionProblem() const;
  // Gives the model the choice, then fills page afresh: the results against one category, or
  // two categories against each other. False when progress was cancelled.
  bool Calculate(TSAPage& page, VProgress* progress);
  // "Nothing to report" without a page, "Nothing adjusted" when no axis of it moves (every
  // category at step 0), else empty.
  static std::string ReportProblem(const TSAPage* page);

 private:
  void Select();

  TSAModel& model_;
  std::vector<bool> categories_;
  std::vector<bool> results_;
  bool swapAxes_;
};

}  // namespace brantor
