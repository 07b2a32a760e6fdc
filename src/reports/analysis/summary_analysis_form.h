#pragma once

#include "reports/engine/memory_dataset.h"
#include "reports/engine/report.h"
#include "reports/valuation/report_sources.h"

namespace brantor {

class ReportCommand;
class VModel;

// The current portfolio on one report: its valuation, yields, rent, rental value, area and
// vacancy, its ten most valuable properties and its fifteen largest lettings, in the
// portfolio's currency. The portfolio and its properties must have been valued.
class TSummaryAnalysisForm {
 public:
  explicit TSummaryAnalysisForm(TReportSources sources);
  TSummaryAnalysisForm(const TSummaryAnalysisForm&) = delete;
  TSummaryAnalysisForm& operator=(const TSummaryAnalysisForm&) = delete;

  void ShowSummaryAnalysis(VModel& model, ReportCommand& command);

  Report& GetReport() { return report_; }
  MemoryDataset& Properties() { return properties_; }
  MemoryDataset& Tenants() { return tenants_; }
  MemoryDataset& Summary() { return summary_; }

 private:
  void Fill(VModel& model);

  TReportSources sources_;
  MemoryDataset summary_{{"Gross", "Net", "NetNet", "InitialYield", "RevYield", "EqYield",
                          "TrueEqYield", "CurrentRent", "ERV", "ContractedRentRev", "Area",
                          "PassingRent", "UnitCount", "VacantUnitCount", "VacancyERV",
                          "CurrencyCode", "FundName", "PortfolioName"}};
  MemoryDataset properties_{{"Name", "Value", "Percent", "CurrencyCode"}};
  MemoryDataset tenants_{{"Name", "Value", "Percent", "CurrencyCode"}};
  Report report_;
};

}  // namespace brantor
