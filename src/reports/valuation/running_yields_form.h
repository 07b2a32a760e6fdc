#pragma once

#include <string>

#include "core/runtime/date_time.h"
#include "reports/engine/memory_dataset.h"
#include "reports/engine/report.h"
#include "reports/valuation/report_sources.h"
#include "reports/valuation/valuation_datasets.h"

namespace brantor {

class ReportCommand;
class VCustomPortfolio;
class VInvestment;
class VProperty;
class VValuation;

// The running yields of a valuation already worked out, one row per date at which the income
// changes, under the valuation's values and yields; the header shows the date the caller gives
// (an exit valuation's exit date, say).
class TRunningYieldsForm {
 public:
  explicit TRunningYieldsForm(TReportSources sources);
  TRunningYieldsForm(const TRunningYieldsForm&) = delete;
  TRunningYieldsForm& operator=(const TRunningYieldsForm&) = delete;

  void ShowPortfolioRunningYields(VCustomPortfolio& portfolio, const VValuation& valuation,
                                  ReportCommand& command, TDateTime date);
  void ShowPropertyRunningYields(VProperty& property, const VValuation& valuation,
                                 ReportCommand& command, TDateTime date);

  Report& GetReport() { return report_; }
  MemoryDataset& Income() { return income_; }

 private:
  void Run(const std::string& captionWord, VInvestment& investment, const VValuation& valuation,
           ReportCommand& command, TDateTime date);

  TReportSources sources_;
  // The cost tables stay empty; templates may share their sections with the valuations'.
  TValuationDatasets data_;
  MemoryDataset income_{{"Date", "Gross", "HeadRent", "Costs", "Net", "Yield", "CurrencyCode"}};
  Report report_;
};

}  // namespace brantor
