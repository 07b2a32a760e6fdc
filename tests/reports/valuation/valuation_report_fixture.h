#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/model/investment/property.h"
#include "engine/valuation/property_valuation_builder.h"
#include "engine/valuation/purchase_costs.h"
#include "engine/valuation/valuation.h"
#include "reports/engine/report.h"
#include "reports/output/report_command.h"
#include "reports/prepared_texts.h"
#include "reports/valuation/report_sources.h"
#include "support/let_unit_model.h"

namespace brantor::testing {

// The templates as the source tree holds them.
inline TReportSources SourceTreeReports() {
  const char* root = std::getenv("BRANTOR_TEST_DATA");
  const std::filesystem::path data(root != nullptr ? root : BRANTOR_TEST_DATA_DIR);
  return {
      (data.parent_path().parent_path() / "reports").string() + "/", "", 0xFFFFFF, 0xC0DCC0, {}};
}

// Keeps what a run prepared: its texts page after page and its outline titles.
class CapturingCommand : public ReportCommand {
 public:
  void Output(Report& report) override {
    ++runs;
    texts = AllTexts(report.Prepared());
    pages = static_cast<int>(report.Prepared().pages.size());
    outline.clear();
    for (const OutlineEntry& entry : report.Prepared().outline) outline.push_back(entry.title);
    showsOutline = report.Template().showOutline;
  }
  bool Shows(const std::string& text) const {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

  int runs = 0;
  int pages = 0;
  bool showsOutline = false;
  std::vector<std::string> texts;
  std::vector<std::string> outline;
};

// The let unit of 100,000 (ERV 120,000) and a second unit let on the same terms at half the rent
// and rental value, valued on 1/1/2007 at 6 % and 7 % with purchaser's costs of 5.75 %. The first
// unit is worth 100,000 x YP(3 years, 6 %) + 120,000 / 7 % x PV(3 years, 7 %) = 1,666,668.985,
// the second half that, so the property 2,500,003.48 gross and 2,364,069.48 net of the costs.
class TwoUnitValuation : public LetUnitModel {
 public:
  TwoUnitValuation() : Second(AddUnit("Unit 2")) {
    Second.Lease.StartDate = Unit.Lease.StartDate;
    Second.Lease.ExpiryDate = Unit.Lease.ExpiryDate;
    Second.Lease.ReviewFrequency = 5;
    Second.NextReviewDate = Unit.NextReviewDate;
    Second.CurrentRent = Money::FromDouble(50000);
    Second.ERV.Value = 60000;
    Second.Overage.Enabled = false;
    Second.LocalCapProfile.Method = TCapMethod::TermReversion;
    Second.LocalCapProfile.Rate1.Value = 6;
    Second.LocalCapProfile.Rate2.Value = 7;
    Property.Date = Day(1, 1, 2007);
    SetPercentCosts(Property.Purchase.Costs, {{"Stamp Duty and fees", 5.75}});
  }

  bool Value() {
    Property.CalcTotals(Property.Date, Options);
    return VPropertyValuationBuilder(Property).Calculate(Valuation, Options, Property.Date);
  }

  VUnit& Second;
  VValuation Valuation;
};

}  // namespace brantor::testing
