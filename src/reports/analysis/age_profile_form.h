#pragma once

#include <vector>

#include "reports/analysis/pie_chart.h"
#include "reports/engine/memory_dataset.h"
#include "reports/engine/report.h"
#include "reports/valuation/report_sources.h"

namespace brantor {

class ReportCommand;
class VCurrency;
class VCustomPortfolio;
class VInvestment;
class VProperty;
class VUnitIterator;

// The lease-expiry profile of a property's or portfolio's included units: the share of the
// expiring rent, as held and in the investment's currency, in each five-year band, ignoring breaks
// and counting them, drawn as two pies into the template's objects "Picture1" and "Picture2".
// The report variable "Profiled" tells the template whether any rent expires to be drawn.
class TAgeProfileForm {
 public:
  explicit TAgeProfileForm(TReportSources sources);
  TAgeProfileForm(const TAgeProfileForm&) = delete;
  TAgeProfileForm& operator=(const TAgeProfileForm&) = delete;

  void ShowPropertyAgeProfile(VProperty& property, ReportCommand& command);
  void ShowPortfolioAgeProfile(VCustomPortfolio& portfolio, ReportCommand& command);

  Report& GetReport() { return report_; }
  const std::vector<TPieSlice>& IgnoringBreaks() const { return ignoringBreaks_; }
  const std::vector<TPieSlice>& WithBreaks() const { return withBreaks_; }

 private:
  void Fill(const VInvestment& investment, VUnitIterator& units, const VCurrency& currency);
  void Run(const char* caption, ReportCommand& command);
  void DrawChart(const ReportObject& object);

  TReportSources sources_;
  MemoryDataset title_{{"Text"}};
  MemoryDataset header_{{"Col1", "Col2"}};
  std::vector<TPieSlice> ignoringBreaks_;
  std::vector<TPieSlice> withBreaks_;
  Report report_;
};

}  // namespace brantor
