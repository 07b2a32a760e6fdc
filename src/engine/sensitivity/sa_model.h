#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/sensitivity/sa_calc.h"
#include "engine/sensitivity/sa_category.h"
#include "engine/sensitivity/sa_result.h"

namespace brantor {

class TSAPage;
class TgxCommand;
class VProgress;

// The categories, calculations and results a sensitivity window offers, the user's choice among
// them, and the pages and single cells filled from that choice.
class TSAModel {
 public:
  TSAModel() = default;
  virtual ~TSAModel() = default;
  TSAModel(const TSAModel&) = delete;
  TSAModel& operator=(const TSAModel&) = delete;

  virtual std::string GetHeader() const { return {}; }
  virtual std::string GetTitle() const { return {}; }

  // The first selected category runs down the rows, the second across; SwapAxes exchanges them
  // when there are two.
  void SelectAxes();
  // The selected results against the row category; raises without one. False when the progress
  // was cancelled (TSAPage::Fill1D).
  bool FillPage1D(TSAPage& page, VProgress* progress = nullptr);
  // The selected results against both categories; raises unless both are there.
  bool FillPage2D(TSAPage& page, VProgress* progress = nullptr);
  // Runs command with the model in the state of one cell, then puts every value back, also when
  // the command fails.
  void ExecuteAtCell(int rowIndex, int colIndex, TgxCommand& command);

  TSACategory& AddCategory(std::unique_ptr<TSACategory> category, bool selected);
  TSACalc& AddCalc(std::unique_ptr<TSACalc> calc);
  TSAResult& AddResult(std::unique_ptr<TSAResult> result, bool selected);

  std::vector<std::unique_ptr<TSACategory>> Categories;
  TSAResultList Results;  // every result offered, owned by the model
  TSAResultList SelectedResults;
  std::vector<std::unique_ptr<TSACalc>> Calcs;
  std::vector<TSACategory*> SelectedCategories;  // the first two are the axes
  TSACategory* ColCategory = nullptr;
  TSACategory* RowCategory = nullptr;
  bool SwapAxes = false;
  bool ShowAdjustAll = false;  // the window offers "Adjust All"
  std::string Message;         // shown with the results

 private:
  std::vector<std::unique_ptr<TSAResult>> ownedResults_;
};

}  // namespace brantor
