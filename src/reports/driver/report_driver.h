#pragma once

#include <string>

#include "core/runtime/date_time.h"

namespace brantor {

class ReportCommand;
class VCapitalIncome;
class VCustomPortfolio;
class VModel;
class VProperty;
class VRateProfile;
class VTenure;
class VUnit;
class VValuation;

// How views and dialogs ask for a report of something they already hold: a valuation they have
// just worked out, a unit or tenure to value. Nothing is calculated of the investment itself. An
// output is the caller's; the exit, unit and tenure reports always open in the preview.
class VReportDriver {
 public:
  virtual ~VReportDriver() = default;

  virtual bool PortfolioAgeProfile(VCustomPortfolio& portfolio, ReportCommand& output) = 0;
  virtual bool PortfolioUnitAnalysis(VCustomPortfolio& portfolio, ReportCommand& output) = 0;
  virtual bool PropertyAgeProfile(VProperty& property, ReportCommand& output) = 0;
  virtual bool PropertyUnitAnalysis(VProperty& property, ReportCommand& output) = 0;
  // Of the model's current portfolio, whose properties must have been valued.
  virtual bool CategoryAnalysis(ReportCommand& output) = 0;
  virtual bool SummaryAnalysis(ReportCommand& output) = 0;
  virtual bool PortfolioSummaryDCF(VCustomPortfolio& portfolio, ReportCommand& output) = 0;
  virtual bool PropertySummaryDCF(VProperty& property, ReportCommand& output) = 0;
  // The income analysis and tenant schedules read the investment's last calculated totals.
  virtual bool PropertyIncomeAnalysis(VProperty& property, ReportCommand& output) = 0;
  virtual bool PropertyTenantSchedule(VProperty& property, ReportCommand& output) = 0;
  virtual bool PortfolioTenantSchedule(VCustomPortfolio& portfolio, ReportCommand& output) = 0;

  virtual bool PropertyDetailedValuation(VProperty& property, const VValuation& valuation,
                                         ReportCommand& output, TDateTime date) = 0;
  virtual bool PropertySummaryValuation(VProperty& property, const VValuation& valuation,
                                        ReportCommand& output, TDateTime date) = 0;
  virtual bool PropertyCompositeValuation(VProperty& property, const VValuation& valuation,
                                          ReportCommand& output, TDateTime date) = 0;
  virtual bool PortfolioDetailedValuation(VCustomPortfolio& portfolio, const VValuation& valuation,
                                          ReportCommand& output, TDateTime date) = 0;
  // At the portfolio's own valuation date.
  virtual bool PortfolioSummaryValuation(VCustomPortfolio& portfolio, const VValuation& valuation,
                                         ReportCommand& output) = 0;
  virtual bool PortfolioCompositeValuation(VCustomPortfolio& portfolio, const VValuation& valuation,
                                           ReportCommand& output, TDateTime date) = 0;
  virtual void PortfolioExitValuation(VCustomPortfolio& portfolio, const VValuation& exitValuation,
                                      TDateTime date) = 0;
  virtual void PortfolioExitRunningYields(VCustomPortfolio& portfolio,
                                          const VValuation& exitValuation, ReportCommand& output,
                                          TDateTime date) = 0;
  virtual void PropertyExitValuation(VProperty& property, const VValuation& exitValuation,
                                     TDateTime date) = 0;
  virtual void PropertyExitRunningYields(VProperty& property, const VValuation& exitValuation,
                                         ReportCommand& output, TDateTime date) = 0;
  virtual bool PropertyRunningYields(VProperty& property, const VValuation& valuation,
                                     ReportCommand& output, TDateTime date) = 0;
  virtual bool PortfolioRunningYields(VCustomPortfolio& portfolio, const VValuation& valuation,
                                      ReportCommand& output, TDateTime date) = 0;
  virtual void IncomeDetailedValuation(const VCapitalIncome& income, const std::string& caption,
                                       ReportCommand& output, TDateTime date) = 0;
  virtual void TenureValuation(VProperty& property, VTenure& tenure) = 0;
  // Valued at the property's date.
  virtual void UnitValuation(VProperty& property, VUnit& unit) = 0;
  // exitDate is the chosen column's, dcfStartDate the date the rental value grows from.
  virtual void UnitExitValuation(VProperty& property, VUnit& unit, const VRateProfile& growth,
                                 TDateTime exitDate, TDateTime dcfStartDate) = 0;
};

}  // namespace brantor
