#pragma once

#include "reports/engine/memory_dataset.h"
#include "reports/engine/report.h"
#include "reports/valuation/report_sources.h"

namespace brantor {

class ReportCommand;
class TSACategory;
class TSAModel;
class TSAPage;
struct CrossTabCells;

// A sensitivity page on a landscape sheet: the model's title and header, the matrix with the
// row category's name turned beside it and the column category's above, the results named
// below, then the items of each category and whether they were moved.
class TSAReportForm {
 public:
  explicit TSAReportForm(TReportSources sources);
  TSAReportForm(const TSAReportForm&) = delete;
  TSAReportForm& operator=(const TSAReportForm&) = delete;

  void Show(const TSAModel& model, const TSAPage& page, ReportCommand& command);

  Report& GetReport() { return report_; }

 private:
  void FillItems(MemoryDataset& items, const TSACategory* category);

  TReportSources sources_;
  MemoryDataset header_{{"Title"}};
  MemoryDataset rowItems_{{"Name", "Value", "Include"}};
  MemoryDataset colItems_{{"Name", "Value", "Include"}};
  const TSAPage* page_ = nullptr;
  Report report_;
};

// The page's titles and cells by row and column index, the column titles in row 0 and the row
// titles in column 0, so that steps whose captions read alike never share a cell; lines of a
// cell are separated by "\n".
void FillSensitivityCells(const TSAPage& page, CrossTabCells& cells);

}  // namespace brantor
