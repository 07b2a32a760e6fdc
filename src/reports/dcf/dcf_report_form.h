#pragma once

#include <string>

#include "reports/engine/memory_dataset.h"
#include "reports/engine/report.h"
#include "reports/valuation/report_sources.h"

namespace brantor {

class ReportCommand;
class VCustomPortfolio;
class VDCF;
class VInvestment;
class VProperty;
struct CrossTabCells;

// The discounted cash flow an investment last calculated: its results and settings, and its
// whole grid as a cross-tab that splits across pages when too wide.
class TDCFReportForm {
 public:
  explicit TDCFReportForm(TReportSources sources);
  TDCFReportForm(const TDCFReportForm&) = delete;
  TDCFReportForm& operator=(const TDCFReportForm&) = delete;

  void ShowPropertySummaryDCF(VProperty& property, ReportCommand& command);
  void ShowPortfolioSummaryDCF(VCustomPortfolio& portfolio, ReportCommand& command);

  Report& GetReport() { return report_; }
  MemoryDataset& Summary() { return summary_; }

 private:
  void Run(const std::string& captionWord, VInvestment& investment, ReportCommand& command);

  TReportSources sources_;
  MemoryDataset title_{{"Text"}};
  MemoryDataset header_{{"Col1", "Col2"}};
  MemoryDataset summary_{{"CurrencyCode", "NPV", "IRR", "MIRR", "StartDate", "ExitDate",
                          "DiscountRate", "FinanceRate", "ReinvestRate", "CIF", "COF", "Interval"}};
  const VDCF* dcf_ = nullptr;
  Report report_;
};

// "Monthly", "Quarterly", "Half-Yearly" or "Annual" for 1, 3, 6 or 12 months per column;
// nothing for any other.
std::string IntervalText(int monthsPerColumn);
// Every cell of the DCF's grid by row and column index, so that two columns whose titles read
// alike never merge; amounts in the row's own format, else ",0", with the row's currency, and a
// percentage as its format writes it.
void FillDCFCells(const VDCF& dcf, CrossTabCells& cells);

}  // namespace brantor
