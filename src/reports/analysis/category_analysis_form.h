#pragma once

#include <string>

#include "reports/engine/memory_dataset.h"
#include "reports/engine/report.h"
#include "reports/valuation/report_sources.h"

namespace brantor {

class ReportCommand;
class VModel;

// How the current portfolio's gross value divides over the values of the categories "Region",
// "Sector" and "Primary Use", each on its own page, largest share first, in the portfolio's
// currency. The properties must have been valued.
class TCategoryAnalysisForm {
 public:
  explicit TCategoryAnalysisForm(TReportSources sources);
  TCategoryAnalysisForm(const TCategoryAnalysisForm&) = delete;
  TCategoryAnalysisForm& operator=(const TCategoryAnalysisForm&) = delete;

  void ShowCategoryAnalysis(VModel& model, ReportCommand& command);

  Report& GetReport() { return report_; }
  // The rows of one category, as a section shows them.
  MemoryDataset& Fill(VModel& model, const std::string& categoryName);

 private:
  TReportSources sources_;
  MemoryDataset rows_{{"Name", "Value", "Percent", "CurrencyCode"}};
  Report report_;
};

}  // namespace brantor
