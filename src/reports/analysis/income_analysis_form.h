#pragma once

#include <memory>
#include <string>

#include "core/model/investment/totals.h"
#include "reports/analysis/schedule_totals.h"
#include "reports/analysis/unit_dataset.h"
#include "reports/engine/callback_dataset.h"
#include "reports/engine/report.h"
#include "reports/valuation/report_sources.h"

namespace brantor {

class ReportCommand;
class VCustomPortfolio;
class VIncomeAnalysis;
class VInvestment;
class VProperty;
class VUnitIterator;

// The income analysis of a property (header, tenant schedule and analysis tables) and the tenant
// schedule of a property or portfolio, each several templates prepared into one document. Nothing
// is copied beforehand: every field is answered from the model or the analysis as it is read.
// The investment's totals must be those of its date.
class TIncomeAnalysisForm {
 public:
  explicit TIncomeAnalysisForm(TReportSources sources);
  ~TIncomeAnalysisForm();
  TIncomeAnalysisForm(const TIncomeAnalysisForm&) = delete;
  TIncomeAnalysisForm& operator=(const TIncomeAnalysisForm&) = delete;

  // analysis stays the caller's and must have been calculated.
  void ShowIncomeAnalysis(VProperty& property, VIncomeAnalysis& analysis, ReportCommand& command);
  void ShowPropertyTenantSchedule(VProperty& property, ReportCommand& command);
  void ShowPortfolioTenantSchedule(VCustomPortfolio& portfolio, ReportCommand& command);

  Report& GetReport() { return report_; }
  TUnitDataset& Units() { return *units_; }

 private:
  // The rows are totalled in currency, and in areaUnit when they are in several units of area.
  void SetUp(std::unique_ptr<VUnitIterator> units, const VTotals& totals, const VCurrency& currency,
             TAreaUnit areaUnit);
  // Prepares the template below those before it, on their last page when it has room there.
  void Add(const char* templateName, bool hideGroupFooter = false);
  bool Answer(std::string_view name, ReportValue& value) const;

  TReportSources sources_;
  std::unique_ptr<VUnitIterator> iterator_;
  std::unique_ptr<TUnitDataset> units_;
  const VIncomeAnalysis* analysis_ = nullptr;
  VTotals totals_;
  TScheduleTotals rowTotals_;
  std::size_t profileBands_ = 0;
  std::size_t breakBands_ = 0;
  std::size_t summaryItems_ = 0;
  std::size_t indicators_ = 0;
  std::string currencyCode_;
  std::string totalCurrencyCode_;
  std::string totalCurrencyText_;  // as the captions name it
  std::string areaType_;
  std::string totalAreaType_;
  std::string title_;
  std::string caption_;
  CallbackDataset unitTotal_;
  CallbackDataset ageProfile_;
  CallbackDataset ageProfileBreaks_;
  CallbackDataset summary_;
  CallbackDataset indicatorsData_;
  Report report_;
};

}  // namespace brantor
