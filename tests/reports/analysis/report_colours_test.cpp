/*
 * Checks that the gradient colours given in the report sources end up on the bars of two analysis
 * reports. One property with a single let unit is totalled and shown through both forms. The test
 * then collects the colour pairs from each form's template, not from the printed output, and
 * compares them with the pair it set.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "reports/analysis/age_profile_form.h"
#include "reports/analysis/analysis_fixture.h"
#include "reports/analysis/unit_analysis_form.h"
#include "reports/valuation/valuation_report_fixture.h"

namespace brantor {
namespace {

using testing::Day;
using ::testing::Each;
using ::testing::IsEmpty;
using ::testing::Not;

using Colours = std::pair<std::uint32_t, std::uint32_t>;

// The colours of every gradient bar of the report's template.
std::vector<Colours> GradientColours(Report& report) {
  std::vector<Colours> colours;
  report.Template().ForEachObject([&](ReportObject& object) {
    if (object.kind == ReportObject::Kind::Gradient)
      colours.emplace_back(object.beginColour, object.endColour);
  });
  return colours;
}

// The report colours a user sets in the options reach the bars of every report, not only of
// the valuations.
TEST(ReportColoursTest, AnalysisReportsDrawTheirBarsInTheSettingsColours) {
  testing::AnalysisModel model;
  VProperty& property = model.AddProperty("High Street");
  testing::AnalysisModel::AddUnit(property, "Alpha", 100000, 100000, Day(31, 12, 2013));
  property.CalcTotals(property.Date, model.Options);
  TReportSources sources = testing::SourceTreeReports();
  // Two different values, set before the forms are built from the sources, so a bar with start and
  // end swapped fails as well.
  sources.GradientStart = 0x123456;
  sources.GradientEnd = 0x654321;
  testing::CapturingCommand command;

  TAgeProfileForm ageProfile(sources);
  ageProfile.ShowPropertyAgeProfile(property, command);
  TUnitAnalysisForm unitAnalysis(sources);
  unitAnalysis.ShowPropertyUnitAnalysis(property, command);

  for (Report* report : {&ageProfile.GetReport(), &unitAnalysis.GetReport()}) {
    const std::vector<Colours> colours = GradientColours(*report);
    // Each also holds for an empty list, so a template without gradient bars would pass unnoticed
    // but for this check.
    EXPECT_THAT(colours, Not(IsEmpty()));
    EXPECT_THAT(colours, Each(Colours(0x123456, 0x654321)));
  }
}

}  // namespace
}  // namespace brantor
