/*
 * Fills a table by stepping the model through each cell and reading the results as text. For each
 * cell the calculations run first, then the results are updated, then their texts are read,
 * because a result may show just the latest calculation. A run bracket saves the model before the
 * first step and restores it on each way out.
 */
#include "engine/sensitivity/sa_page.h"

#include "core/runtime/progress.h"
#include "engine/sensitivity/sa_axis.h"
#include "engine/sensitivity/sa_calc.h"
#include "engine/sensitivity/sa_category.h"
#include "engine/sensitivity/sa_result.h"
#include "engine/sensitivity/sa_run_bracket.h"

namespace brantor {

namespace {

void SetStepCaptions(std::vector<std::string>& titles, const TSACategory& category) {
  // The number of titles serves as the step count, so SetSize must have sized them first.
  const int count = static_cast<int>(titles.size());
  for (int index = 0; index < count; ++index) titles[index] = category.GetStepCaption(index, count);
}

// Steps once for a cell just filled; true when the run goes on.
bool CellDone(VProgress* progress) {
  // Without a progress a run cannot be cancelled.
  if (progress == nullptr) return true;
  // Stepped before the check, so the cell just filled is counted even when the run stops there.
  progress->Step();
  return !progress->Cancelled();
}

void SetCellCount(VProgress* progress, int count) {
  if (progress != nullptr) progress->SetMax(count);
}

}  // namespace

void TSAPage::SetSize(int rowCount, int colCount) {
  RowCount = rowCount;
  ColCount = colCount;
  // Drops all earlier text; cells a cancelled run does not reach stay empty.
  Cells.assign(rowCount, std::vector<std::string>(colCount));
  RowTitles.assign(rowCount, {});
  ColTitles.assign(colCount, {});
}

void TSAPage::SetTitles(const TSACategory* colCategory, const TSACategory* rowCategory) {
  RowHeader = rowCategory != nullptr ? rowCategory->Name : std::string();
  // Titles of an axis without a category are left as they are.
  if (rowCategory != nullptr) SetStepCaptions(RowTitles, *rowCategory);
  ColHeader = colCategory != nullptr ? colCategory->Name : std::string();
  if (colCategory != nullptr) SetStepCaptions(ColTitles, *colCategory);
}

bool TSAPage::Fill1D(const TSAResultList& results, TSACategory& category, VProgress* progress) {
  TSACalcList calcs;
  results.CollectCalcs(calcs);
  // Saves before any step; the early return on cancelling also restores through its destructor.
  const TSARunBracket bracket(calcs, {&category});
  if (category.Step != 0) ShowRowHeader = true;
  Caption.clear();
  SetSize(category.StepCount, results.GetCount());
  RowHeader = category.Name;
  SetStepCaptions(RowTitles, category);
  for (int index = 0; index < results.GetCount(); ++index) {
    ColTitles[index] = results.GetItem(index).Name;
  }
  // One calculation fills a whole row here, so progress counts rows and not single texts.
  SetCellCount(progress, RowCount);
  // Stands in for the missing column axis: it matches no category name, so ApplyCategory can move
  // the row category alone.
  const TSAAxis colAxis(nullptr);
  TSAAxis rowAxis(&category);
  for (rowAxis.First(); rowAxis.HasMore(); rowAxis.Next()) {
    calcs.CalculateAll(colAxis, rowAxis);
    results.UpdateAll(colAxis, rowAxis);
    for (int index = 0; index < results.GetCount(); ++index) {
      Cells[rowAxis.Index][index] = results.GetItem(index).GetText(colAxis, rowAxis);
    }
    if (!CellDone(progress)) return false;
  }
  return true;
}

bool TSAPage::Fill2D(const TSAResultList& results, TSACategory& colCategory,
                     TSACategory& rowCategory, VProgress* progress) {
  // The size comes from the step counts and has to be set before the titles, which take their
  // captions from it.
  SetSize(rowCategory.StepCount, colCategory.StepCount);
  SetTitles(&colCategory, &rowCategory);
  TSACalcList calcs;
  results.CollectCalcs(calcs);
  const TSARunBracket bracket(calcs, {&colCategory, &rowCategory});
  Caption = results.GetNames();
  // With a Step of 0 all offsets are zero, so the header would tell nothing.
  ShowColHeader = colCategory.Step != 0;
  ShowRowHeader = rowCategory.Step != 0;
  SetCellCount(progress, RowCount * ColCount);
  TSAAxis colAxis(&colCategory);
  TSAAxis rowAxis(&rowCategory);
  for (rowAxis.First(); rowAxis.HasMore(); rowAxis.Next()) {
    // The column starts afresh for each row, and everything is recalculated per cell: five steps
    // each way make 25 calculations.
    for (colAxis.First(); colAxis.HasMore(); colAxis.Next()) {
      calcs.CalculateAll(colAxis, rowAxis);
      results.UpdateAll(colAxis, rowAxis);
      Cells[rowAxis.Index][colAxis.Index] = results.GetText(colAxis, rowAxis);
      if (!CellDone(progress)) return false;
    }
  }
  return true;
}

}  // namespace brantor
