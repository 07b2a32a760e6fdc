/*
 * Declares the driver that answers the VReportDriver calls for portfolios, properties, incomes,
 * tenures and units: age profiles, analyses, tenant schedules, DCF summaries, valuations and
 * running yields. A call brings the object to report on, the valuation and date where the report
 * takes them, and usually the output that receives it. What the calls share is handed over at
 * construction: references to the model, its options and the preview output, and a callback that
 * supplies the report sources.
 */
#pragma once

#include <functional>

#include "reports/driver/report_driver.h"
#include "reports/valuation/report_sources.h"

namespace brantor {

// Forward declarations are enough here, even for TValuationForm, which Form returns by value: a
// return type must be complete only where the function is defined or called. A source that does
// either needs the form's full definition.
class TValuationForm;
class VModel;
struct VModelOptions;

// Runs each report through its report form, made for the one report and freed after it, adding
// the model's options where the form needs them.
class TReportFormsDriver : public VReportDriver {
 public:
  // Asked before every report, so that changed settings count.
  using TSources = std::function<TReportSources()>;

  // None is owned; preview is the output of the reports that always open in the preview.
  TReportFormsDriver(VModel& model, const VModelOptions& options, TSources sources,
                     ReportCommand& preview)
      : model_(model), options_(options), sources_(std::move(sources)), preview_(preview) {}

  bool PortfolioAgeProfile(VCustomPortfolio& portfolio, ReportCommand& output) override;
  bool PortfolioUnitAnalysis(VCustomPortfolio& portfolio, ReportCommand& output) override;
  bool PropertyAgeProfile(VProperty& property, ReportCommand& output) override;
  bool PropertyUnitAnalysis(VProperty& property, ReportCommand& output) override;
  bool CategoryAnalysis(ReportCommand& output) override;
  bool SummaryAnalysis(ReportCommand& output) override;
  bool PortfolioSummaryDCF(VCustomPortfolio& portfolio, ReportCommand& output) override;
  bool PropertySummaryDCF(VProperty& property, ReportCommand& output) override;
  bool PropertyIncomeAnalysis(VProperty& property, ReportCommand& output) override;
  bool PropertyTenantSchedule(VProperty& property, ReportCommand& output) override;
  bool PortfolioTenantSchedule(VCustomPortfolio& portfolio, ReportCommand& output) override;

  bool PropertyDetailedValuation(VProperty& property, const VValuation& valuation,
                                 ReportCommand& output, TDateTime date) override;
  bool PropertySummaryValuation(VProperty& property, const VValuation& valuation,
                                ReportCommand& output, TDateTime date) override;
  bool PropertyCompositeValuation(VProperty& property, const VValuation& valuation,
                                  ReportCommand& output, TDateTime date) override;
  bool PortfolioDetailedValuation(VCustomPortfolio& portfolio, const VValuation& valuation,
                                  ReportCommand& output, TDateTime date) override;
  // The one portfolio valuation report that takes no date.
  bool PortfolioSummaryValuation(VCustomPortfolio& portfolio, const VValuation& valuation,
                                 ReportCommand& output) override;
  bool PortfolioCompositeValuation(VCustomPortfolio& portfolio, const VValuation& valuation,
                                   ReportCommand& output, TDateTime date) override;
  // The caller passes no output and gets no result back, unlike the exit running yields below,
  // which take an output.
  void PortfolioExitValuation(VCustomPortfolio& portfolio, const VValuation& exitValuation,
                              TDateTime date) override;
  void PortfolioExitRunningYields(VCustomPortfolio& portfolio, const VValuation& exitValuation,
                                  ReportCommand& output, TDateTime date) override;
  void PropertyExitValuation(VProperty& property, const VValuation& exitValuation,
                             TDateTime date) override;
  void PropertyExitRunningYields(VProperty& property, const VValuation& exitValuation,
                                 ReportCommand& output, TDateTime date) override;
  bool PropertyRunningYields(VProperty& property, const VValuation& valuation,
                             ReportCommand& output, TDateTime date) override;
  bool PortfolioRunningYields(VCustomPortfolio& portfolio, const VValuation& valuation,
                              ReportCommand& output, TDateTime date) override;
  void IncomeDetailedValuation(const VCapitalIncome& income, const std::string& caption,
                               ReportCommand& output, TDateTime date) override;
  void TenureValuation(VProperty& property, VTenure& tenure) override;
  void UnitValuation(VProperty& property, VUnit& unit) override;
  void UnitExitValuation(VProperty& property, VUnit& unit, const VRateProfile& growth,
                         TDateTime exitDate, TDateTime dcfStartDate) override;

 private:
  // Hands the form over by value, so it belongs to the calling method and ends with that method's
  // use of it.
  TValuationForm Form() const;

  // Held by reference, so the model, the options and the preview must outlive the driver, and a
  // change made to the options elsewhere is seen by the next report that reads them.
  VModel& model_;
  const VModelOptions& options_;
  // The driver's own copy of the callback. It is not checked on construction, and calling an empty
  // std::function throws std::bad_function_call.
  TSources sources_;
  ReportCommand& preview_;
};

}  // namespace brantor
