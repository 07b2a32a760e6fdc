#pragma once

#include <string>

#include "core/runtime/date_time.h"
#include "reports/engine/report.h"
#include "reports/valuation/report_sources.h"
#include "reports/valuation/valuation_datasets.h"

namespace brantor {

class ReportCommand;
class VCapitalIncome;
class VCustomPortfolio;
class VIncomeFlow;
class VInvestment;
class VProperty;
class VRateProfile;
class VTenure;
struct VTotals;
class VUnit;
class VValuation;
struct VModelOptions;

// Reports on a valuation already worked out: the summary, the detailed working, or both in one
// document, of a property, a portfolio or one capital income; and the valuation of one unit or
// tenure, which it works out itself. One form serves one report.
class TValuationForm {
 public:
  // preview is the output of the reports that always open in the preview.
  TValuationForm(TReportSources sources, ReportCommand& preview);
  TValuationForm(const TValuationForm&) = delete;
  TValuationForm& operator=(const TValuationForm&) = delete;

  void ShowPropertyDetailedValuation(VProperty& property, const VValuation& valuation,
                                     ReportCommand& command, TDateTime date);
  void ShowPropertySummaryValuation(VProperty& property, const VValuation& valuation,
                                    ReportCommand& command, TDateTime date);
  void ShowPropertyCompositeValuation(VProperty& property, const VValuation& valuation,
                                      ReportCommand& command, TDateTime date);
  void ShowPortfolioDetailedValuation(VCustomPortfolio& portfolio, const VValuation& valuation,
                                      ReportCommand& command, TDateTime date);
  // At the portfolio's own valuation date.
  void ShowPortfolioSummaryValuation(VCustomPortfolio& portfolio, const VValuation& valuation,
                                     ReportCommand& command);
  void ShowPortfolioCompositeValuation(VCustomPortfolio& portfolio, const VValuation& valuation,
                                       ReportCommand& command, TDateTime date);
  // Exit valuations leave out the capital costs, which a sale does not bear, and show the
  // totals the exit valuation worked out.
  void ShowPropertyExitValuation(VProperty& property, const VValuation& valuation,
                                 TDateTime exitDate);
  void ShowPortfolioExitValuation(VCustomPortfolio& portfolio, const VValuation& valuation,
                                  TDateTime exitDate);
  void ShowIncomeDetailedValuation(const VCapitalIncome& income, const std::string& name,
                                   ReportCommand& command, TDateTime date);
  // Value the item at the property's date, its tenures' rent schedules rebuilt first.
  void ShowTenureValuation(VProperty& property, VTenure& tenure, const VModelOptions& options);
  void ShowUnitValuation(VProperty& property, VUnit& unit, const VModelOptions& options);
  // The unit's rental value grown by growth from dcfStartDate, valued at exitDate under its exit
  // rules.
  void ShowUnitExitValuation(VProperty& property, VUnit& unit, const VModelOptions& options,
                             const VRateProfile& growth, TDateTime exitDate,
                             TDateTime dcfStartDate);

  Report& GetReport() { return report_; }
  const TValuationDatasets& Datasets() const { return data_; }

 private:
  void FillInvestment(VInvestment& investment, const VValuation& valuation, TDateTime date,
                      bool withCapitalCosts);
  // The totals beside the notes of property.
  void FillPropertyTotals(const VProperty& property, const VTotals& totals);
  void FillPortfolioTotals(const VCustomPortfolio& portfolio, const VTotals& totals);
  // Title, header rows, valuation rows and capital value of a unit or tenure valued into flow.
  void FillItem(const VProperty& property, const std::string& caption, const VIncomeFlow& flow,
                double value);

  void RunDetailed(const std::string& name, ReportCommand& command);
  void RunSummary(const std::string& name, ReportCommand& command);
  void RunComposite(const std::string& name, ReportCommand& command);
  void RunItem();
  void Load(const std::string& templateName);
  void SetCaptions(const std::string& name);

  TReportSources sources_;
  ReportCommand& preview_;
  TValuationDatasets data_;
  Report report_;
};

}  // namespace brantor
