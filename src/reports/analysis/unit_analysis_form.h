#pragma once

#include "core/runtime/date_time.h"
#include "reports/engine/memory_dataset.h"
#include "reports/engine/report.h"
#include "reports/valuation/report_sources.h"

namespace brantor {

class ReportCommand;
class VCustomPortfolio;
class VInvestment;
class VProperty;
struct VTotals;

// The schedule of a property's included units, or of those of a portfolio's included
// properties: tenant, dates, rent, rental value, rates per unit of area and unexpired terms, and
// a total row with the averages of the unexpired terms weighted by the let units' rental values.
// The investment's totals must be those of its date.
class TUnitAnalysisForm {
 public:
  explicit TUnitAnalysisForm(TReportSources sources);
  TUnitAnalysisForm(const TUnitAnalysisForm&) = delete;
  TUnitAnalysisForm& operator=(const TUnitAnalysisForm&) = delete;

  void ShowPropertyUnitAnalysis(VProperty& property, ReportCommand& command);
  void ShowPortfolioUnitAnalysis(VCustomPortfolio& portfolio, ReportCommand& command);

  Report& GetReport() { return report_; }
  MemoryDataset& Units() { return units_; }
  MemoryDataset& Total() { return total_; }

 private:
  // The units of property valued at date.
  void AddUnits(const VProperty& property, TDateTime date);
  void AddTotal(VInvestment& investment, const VTotals& totals);
  void Run(ReportCommand& command);

  TReportSources sources_;
  MemoryDataset units_{{"Property", "EquityShare", "ValuationDate", "Ref", "Tenant", "Area",
                        "CurrentRent", "ERV", "CurrentRate", "ERVRate", "Overage", "RentReviewDate",
                        "LeaseExpiryDate", "BreakDate", "UnexpiredLease", "UnexpiredBreak",
                        "CurrencyCode"}};
  MemoryDataset total_{{"CurrentRent", "ERV", "CurrentRate", "ERVRate", "Area",
                        "AverageUnexpiredLease", "AverageUnexpiredBreak", "CurrencyCode"}};
  // Over the let units only (no initial void), so that a void unit's lease cannot lengthen the
  // averages beyond any let lease.
  double letERV_ = 0;
  double weightedLease_ = 0;
  double weightedBreak_ = 0;
  Report report_;
};

}  // namespace brantor
