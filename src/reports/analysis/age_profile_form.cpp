/*
 * Prints how a property's or portfolio's rent falls into age bands, as two pies. The Show methods
 * pass the investment's units and currency to Fill, which writes the title and header rows and
 * stores two slice lists, and then Run loads the template, prepares it and hands the report to the
 * command. The pictures come from the onBeforePrint hook, where DrawChart reads the stored lists,
 * so Fill has to finish before the report is prepared.
 */
#include "reports/analysis/age_profile_form.h"

#include <cmath>

#include "core/currencies/currency_converter.h"
#include "core/model/investment/custom_portfolio.h"
#include "core/model/investment/property.h"
#include "engine/analysis/age_profile.h"
#include "reports/output/report_command.h"
#include "reports/valuation/report_sources.h"
#include "reports/valuation/totals_caption.h"
#include "reports/valuation/valuation_datasets.h"

namespace brantor {

namespace {

// Copies captions and percentages out of the profile, so that both results survive although Fill
// calculates the same profile object twice.
std::vector<TPieSlice> Bands(VAgeProfile& profile, bool ignoreBreaks) {
  profile.Calculate(ignoreBreaks);
  std::vector<TPieSlice> slices;
  for (int band = 0; band < profile.GetBandCount(); ++band) {
    slices.push_back({profile.GetBandCaption(band), profile.GetBand(band).Percent});
  }
  return slices;
}

// Drawing units per millimetre: whole units at the object's size, as fine as a 96 dpi screen.
constexpr double kUnitsPerMm = 96 / 25.4;

}  // namespace

TAgeProfileForm::TAgeProfileForm(TReportSources sources) : sources_(std::move(sources)) {
  report_.AddDataset("Title4DataSource", title_);
  report_.AddDataset("Header4DataSource", header_);
  // The hook captures this, so the form must stay at one address for as long as the report can
  // call it.
  report_.onBeforePrint = [this](ReportObject& object) { DrawChart(object); };
}

void TAgeProfileForm::ShowPropertyAgeProfile(VProperty& property, ReportCommand& command) {
  // The iterator belongs to a temporary that dies at the end of this statement; Fill may use it
  // but must not keep it.
  Fill(property, *property.CreateUnitIterator(),
       VCurrency(property.CurrencyCode, &property.Converter));
  SetTotalsCaption(report_, &property);
  Run("Property Income Age Profile", command);
}

void TAgeProfileForm::ShowPortfolioAgeProfile(VCustomPortfolio& portfolio, ReportCommand& command) {
  Fill(portfolio, *portfolio.CreateUnitIterator(),
       VCurrency(portfolio.GetAmountCurrencyCode(), &portfolio.RequireCurrencyConverter()));
  SetTotalsCaption(report_, &portfolio);
  Run("Portfolio Income Age Profile", command);
}

void TAgeProfileForm::Fill(const VInvestment& investment, VUnitIterator& units,
                           const VCurrency& currency) {
  // Clearing first keeps each dataset at a single row when the form is shown again.
  title_.Clear();
  title_.Append();
  title_.Set("Text", investment.Name);
  header_.Clear();
  header_.Append();
  header_.Set("Col1", "Valuation Date:");
  header_.Set("Col2", ReportDate(investment.Date));
  VAgeProfile profile(units, investment.Date, currency);
  ignoringBreaks_ = Bands(profile, true);
  withBreaks_ = Bands(profile, false);
  // Without a rent to share out the template says so in place of two empty pies.
  report_.SetVariable("Profiled", ignoringBreaks_.empty() && withBreaks_.empty() ? 0.0 : 1.0);
}

void TAgeProfileForm::Run(const char* caption, ReportCommand& command) {
  report_.SetVariable("ReportCaption", caption);
  LoadSourcedTemplate(report_, sources_, "AgeProfile.xml");
  report_.Prepare();
  command.Execute(report_);
}

// Names are compared exactly, letter case too.
void TAgeProfileForm::DrawChart(const ReportObject& object) {
  const std::vector<TPieSlice>* slices = object.name == "Picture1"   ? &ignoringBreaks_
                                         : object.name == "Picture2" ? &withBreaks_
                                                                     : nullptr;
  if (slices == nullptr) return;
  // An object 100 mm wide gives 100 * 96 / 25.4 = 377.95, rounded to 378 units.
  const QSize size(int(std::lround(object.width * kUnitsPerMm)),
                   int(std::lround(object.height * kUnitsPerMm)));
  report_.SetDrawing(object.name, DrawPieChart(*slices, size));
}

}  // namespace brantor
