/*
 * Takes the place of a report driver in tests, so a test can check which reports were asked for
 * without any being made. Every override passes its own name to Record, which appends one entry to
 * requests in call order; the unit valuations also keep a figure or date the entry has no field
 * for. The portfolio, property and report command passed in are ignored, so the entries do not
 * tell which ones were used.
 */
#pragma once

#include <string>
#include <vector>

#include "core/model/units/unit.h"
#include "core/runtime/date_time.h"
#include "reports/driver/report_driver.h"
#include "ui/prompts/file_dialogs.h"

namespace brantor::testing {

// A report driver that prepares nothing: each request is recorded with its report's name, the
// date it was asked at (none for a report without one) and the caption of an income's.
class RecordingReportDriver : public VReportDriver {
 public:
  // Record fills this by position, so a change in the order of the fields must be made in its
  // braces too.
  struct TRequest {
    std::string Report;
    TDateTime Date = kEmptyDate;
    std::string Caption{};
    // An address to compare, not to read through: the entry does not own the object or keep it
    // alive, and its type is lost.
    const void* Subject = nullptr;  // the valuation, income or unit reported
  };

  // Reports with neither date nor subject leave both at Record's defaults, so their entries differ
  // in the name alone.
  bool PortfolioAgeProfile(VCustomPortfolio&, ReportCommand&) override {
    return Record("PortfolioAgeProfile");
  }
  bool PortfolioUnitAnalysis(VCustomPortfolio&, ReportCommand&) override {
    return Record("PortfolioUnitAnalysis");
  }
  bool PropertyAgeProfile(VProperty&, ReportCommand&) override {
    return Record("PropertyAgeProfile");
  }
  bool PropertyUnitAnalysis(VProperty&, ReportCommand&) override {
    return Record("PropertyUnitAnalysis");
  }
  bool CategoryAnalysis(ReportCommand&) override { return Record("CategoryAnalysis"); }
  bool SummaryAnalysis(ReportCommand&) override { return Record("SummaryAnalysis"); }
  bool PortfolioSummaryDCF(VCustomPortfolio&, ReportCommand&) override {
    return Record("PortfolioSummaryDCF");
  }
  bool PropertySummaryDCF(VProperty&, ReportCommand&) override {
    return Record("PropertySummaryDCF");
  }
  bool PropertyIncomeAnalysis(VProperty&, ReportCommand&) override {
    return Record("PropertyIncomeAnalysis");
  }
  bool PropertyTenantSchedule(VProperty&, ReportCommand&) override {
    return Record("PropertyTenantSchedule");
  }
  bool PortfolioTenantSchedule(VCustomPortfolio&, ReportCommand&) override {
    return Record("PortfolioTenantSchedule");
  }
  bool PropertyDetailedValuation(VProperty&, const VValuation& valuation, ReportCommand&,
                                 TDateTime date) override {
    return Record("PropertyDetailedValuation", date, {}, &valuation);
  }
  bool PropertySummaryValuation(VProperty&, const VValuation& valuation, ReportCommand&,
                                TDateTime date) override {
    return Record("PropertySummaryValuation", date, {}, &valuation);
  }
  bool PropertyCompositeValuation(VProperty&, const VValuation& valuation, ReportCommand&,
                                  TDateTime date) override {
    return Record("PropertyCompositeValuation", date, {}, &valuation);
  }
  bool PortfolioDetailedValuation(VCustomPortfolio&, const VValuation& valuation, ReportCommand&,
                                  TDateTime date) override {
    return Record("PortfolioDetailedValuation", date, {}, &valuation);
  }
  bool PortfolioSummaryValuation(VCustomPortfolio&, const VValuation& valuation,
                                 ReportCommand&) override {
    // No date is passed to this override, so the empty date is written out only to reach the
    // subject argument behind it.
    return Record("PortfolioSummaryValuation", kEmptyDate, {}, &valuation);
  }
  bool PortfolioCompositeValuation(VCustomPortfolio&, const VValuation& valuation, ReportCommand&,
                                   TDateTime date) override {
    return Record("PortfolioCompositeValuation", date, {}, &valuation);
  }
  // The exit reports return nothing, so the true that Record gives back is dropped.
  void PortfolioExitValuation(VCustomPortfolio&, const VValuation& valuation,
                              TDateTime date) override {
    Record("PortfolioExitValuation", date, {}, &valuation);
  }
  void PortfolioExitRunningYields(VCustomPortfolio&, const VValuation& valuation, ReportCommand&,
                                  TDateTime date) override {
    Record("PortfolioExitRunningYields", date, {}, &valuation);
  }
  void PropertyExitValuation(VProperty&, const VValuation& valuation, TDateTime date) override {
    Record("PropertyExitValuation", date, {}, &valuation);
  }
  void PropertyExitRunningYields(VProperty&, const VValuation& valuation, ReportCommand&,
                                 TDateTime date) override {
    Record("PropertyExitRunningYields", date, {}, &valuation);
  }
  bool PropertyRunningYields(VProperty&, const VValuation& valuation, ReportCommand&,
                             TDateTime date) override {
    return Record("PropertyRunningYields", date, {}, &valuation);
  }
  bool PortfolioRunningYields(VCustomPortfolio&, const VValuation& valuation, ReportCommand&,
                              TDateTime date) override {
    return Record("PortfolioRunningYields", date, {}, &valuation);
  }
  // The caption is kept for this report alone; the others leave it empty.
  void IncomeDetailedValuation(const VCapitalIncome& income, const std::string& caption,
                               ReportCommand&, TDateTime date) override {
    Record("IncomeDetailedValuation", date, caption, &income);
  }
  // The subject is the tenure itself, as there is no valuation to point at.
  void TenureValuation(VProperty&, VTenure& tenure) override {
    Record("TenureValuation", kEmptyDate, {}, &tenure);
  }
  void UnitValuation(VProperty&, VUnit& unit) override {
    Record("UnitValuation", kEmptyDate, {}, &unit);
    // The rent is copied now because the entry only points at the unit, whose rent may change
    // before the test looks.
    unitRents.push_back(unit.CurrentRent.ToDouble());
  }
  void UnitExitValuation(VProperty&, VUnit& unit, const VRateProfile&, TDateTime exitDate,
                         TDateTime dcfStartDate) override {
    Record("UnitExitValuation", exitDate, {}, &unit);
    // The entry has one date, which holds the exit date, so the DCF start goes here. The index
    // counts calls of this method only: after one UnitValuation and then one UnitExitValuation,
    // the start at index 0 belongs to requests[1].
    unitExitStartDates.push_back(dcfStartDate);
  }

  std::vector<TRequest> requests;
  std::vector<TDateTime> unitExitStartDates;
  std::vector<double> unitRents;  // the current rent of each unit valued, when asked

 private:
  // The result is true for every request, so a caller that checks it goes on as if the report had
  // been made.
  bool Record(std::string report, TDateTime date = kEmptyDate, std::string caption = {},
              const void* subject = nullptr) {
    requests.push_back({std::move(report), date, std::move(caption), subject});
    return true;
  }
};

// The file dialogs of a report preview that is never shown: every dialog is cancelled.
class CancelledFileDialogs : public VFileDialogs {
 public:
  // The arguments are dropped without a record, so a test cannot learn from this class which
  // filters were offered.
  std::optional<std::string> OpenFileName(const std::string&, const std::string&,
                                          const std::vector<TFileFilter>&) override {
    return std::nullopt;
  }
  std::optional<std::string> SaveFileName(const std::string&, const std::string&,
                                          const std::string&, const std::vector<TFileFilter>&,
                                          const std::string&) override {
    return std::nullopt;
  }
};

}  // namespace brantor::testing
