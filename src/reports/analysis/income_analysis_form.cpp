/*
 * Builds a tenant schedule, alone or within an income analysis, by preparing several templates in
 * turn into one report. SetUp stores the totals, the iterator and the unit dataset and clears
 * earlier pages; each Add then appends a template, and finally the command receives the report.
 * The datasets and Answer read the form's members only when a value is asked for, so whatever a
 * template shows must be set before its Add.
 */
#include "reports/analysis/income_analysis_form.h"

#include "core/currencies/currency_converter.h"
#include "core/model/investment/custom_portfolio.h"
#include "core/model/investment/property.h"
#include "core/runtime/text_compare.h"
#include "engine/analysis/income_analysis.h"
#include "reports/output/report_command.h"
#include "reports/valuation/report_sources.h"

namespace brantor {

namespace {

bool Is(std::string_view name, std::string_view field) {
  return SameText(name, field);
}

// The record number is used directly as the band index, so the dataset's record count must come
// from the same profile. A field it doesn't know gives an empty value.
ReportValue BandField(const VAgeProfile& profile, std::size_t record, std::string_view name) {
  const int band = static_cast<int>(record);
  if (Is(name, "Band")) return profile.GetBandCaption(band);
  if (Is(name, "Percent")) return profile.GetBand(band).Percent;
  if (Is(name, "Total")) return profile.GetBand(band).Remaining;
  return {};
}

// Rent of 50,000 over an area of 2,000 gives 25; without any area the rate is 0 and nothing is
// divided.
double RateOrZero(double amount, double area) {
  return area != 0 ? amount / area : 0;
}

}  // namespace

// The callbacks only capture this here and run later. All the analysis counts start at 0, so those
// datasets report no records while analysis_ is still null.
TIncomeAnalysisForm::TIncomeAnalysisForm(TReportSources sources)
    : sources_(std::move(sources)),
      unitTotal_([] { return std::size_t(1); },
                 [this](std::size_t, std::string_view name) -> ReportValue {
                   // The rows' own sums, so that the total reads on the basis the rows do.
                   const TScheduleTotals& rows = rowTotals_;
                   if (Is(name, "Area")) return rows.Area;
                   if (Is(name, "CurrentRent")) return rows.Rent;
                   if (Is(name, "ERV")) return rows.ERV;
                   // The rate divides the sums and doesn't average the rows' rates: 10,000 over
                   // 500 and 30,000 over 1,000 give 40,000 / 1,500 = 26.67, not the 25 halfway
                   // between 20 and 30.
                   if (Is(name, "CurrentRate")) return RateOrZero(rows.Rent, rows.Area);
                   if (Is(name, "ERVRate")) return RateOrZero(rows.ERV, rows.Area);
                   // The unexpired terms are taken from the investment's own totals, since the row
                   // sums hold only rent, rental value and area.
                   if (Is(name, "WeightedUnexpiredLease")) return totals_.AverageUnexpiredLease;
                   if (Is(name, "WeightedUnexpiredBreak")) return totals_.AverageUnexpiredBreak;
                   return {};
                 }),
      ageProfile_([this] { return profileBands_; },
                  [this](std::size_t record, std::string_view name) {
                    return BandField(analysis_->ExpiryProfile, record, name);
                  }),
      ageProfileBreaks_([this] { return breakBands_; },
                        [this](std::size_t record, std::string_view name) {
                          return BandField(analysis_->BreakProfile, record, name);
                        }),
      summary_([this] { return summaryItems_; },
               [this](std::size_t record, std::string_view name) -> ReportValue {
                 const VSummaryItem& item = analysis_->Summary.GetItem(static_cast<int>(record));
                 if (Is(name, "Profile")) return item.Name;
                 if (Is(name, "Area")) return item.Area;
                 if (Is(name, "Rent")) return item.Rent;
                 if (Is(name, "ERV")) return item.ERV;
                 if (Is(name, "Reversion")) return item.Reversion;
                 if (Is(name, "Overrent")) return item.OverRent;
                 if (Is(name, "NetCV")) return item.NetValue;
                 return {};
               }),
      indicatorsData_([this] { return indicators_; },
                      [this](std::size_t record, std::string_view name) -> ReportValue {
                        const VAnalysisItem& item =
                            analysis_->Indicators.GetItem(static_cast<int>(record));
                        if (Is(name, "Description")) return item.Caption;
                        if (Is(name, "Value")) return item.Value;
                        return {};
                      }) {
  report_.AddDataset("UnitTotalData", unitTotal_);
  report_.AddDataset("AgeProfileData", ageProfile_);
  report_.AddDataset("AgeProfileBreaksData", ageProfileBreaks_);
  report_.AddDataset("SummaryData", summary_);
  report_.AddDataset("AnalysisData", indicatorsData_);
  report_.onGetValue = [this](std::string_view name, ReportValue& value) {
    return Answer(name, value);
  };
}

// Destroying iterator_ needs the complete VUnitIterator, which the header only forward-declares,
// so the destructor is defined here.
TIncomeAnalysisForm::~TIncomeAnalysisForm() = default;

void TIncomeAnalysisForm::ShowIncomeAnalysis(VProperty& property, VIncomeAnalysis& analysis,
                                             ReportCommand& command) {
  SetUp(property.CreateUnitIterator(), property.Totals,
        VCurrency(property.CurrencyCode, &property.Converter), property.Dimensions);
  // Only the pointer is kept, and the counts below are read once. The analysis must therefore stay
  // alive, with its bands and items unchanged in number, until the pages are prepared.
  analysis_ = &analysis;
  profileBands_ = std::size_t(analysis.ExpiryProfile.GetBandCount());
  breakBands_ = std::size_t(analysis.BreakProfile.GetBandCount());
  summaryItems_ = std::size_t(analysis.Summary.GetCount());
  indicators_ = std::size_t(analysis.Indicators.GetCount());
  // The order of these calls is the order on paper: each template continues below the one before
  // it.
  Add("IncomeAnalysisHeader.xml");
  Add("TenantScheduleTable.xml", true);
  Add("IncomeAnalysisTables.xml");
  command.Execute(report_);
}

void TIncomeAnalysisForm::ShowPropertyTenantSchedule(VProperty& property, ReportCommand& command) {
  SetUp(property.CreateUnitIterator(), property.Totals,
        VCurrency(property.CurrencyCode, &property.Converter), property.Dimensions);
  caption_ = "Property Tenant Schedule";
  Add("TenantScheduleHeader.xml");
  Add("TenantScheduleTable.xml", true);
  command.Execute(report_);
}

void TIncomeAnalysisForm::ShowPortfolioTenantSchedule(VCustomPortfolio& portfolio,
                                                      ReportCommand& command) {
  SetUp(portfolio.CreateUnitIterator(), portfolio.Totals,
        VCurrency(portfolio.GetAmountCurrencyCode(), &portfolio.RequireCurrencyConverter()),
        portfolio.Dimensions);
  // Has to follow SetUp, which puts the bare currency code into this member and would overwrite
  // the text.
  totalCurrencyText_ = portfolio.GetAmountCurrencyText();
  caption_ = "Portfolio Tenant Schedule";
  title_ = portfolio.Name;
  Add("TenantScheduleHeader.xml");
  // The group footer is dropped for a portfolio of one property, as in the schedule of a single
  // property; with two or more it stays.
  Add("TenantScheduleTable.xml", portfolio.GetProperties().GetCount() == 1);
  command.Execute(report_);
}

// Prepares the state that the three Show methods share and must run before their first Add. The
// new iterator destroys the one the previous dataset was built on, so the dataset is rebuilt in
// the same call and registered again under its name.
void TIncomeAnalysisForm::SetUp(std::unique_ptr<VUnitIterator> units, const VTotals& totals,
                                const VCurrency& currency, TAreaUnit areaUnit) {
  totalCurrencyCode_ = currency.Code;
  totalCurrencyText_ = currency.Code;
  totals_ = totals;
  iterator_ = std::move(units);
  // The totals walk the iterator to its end, so they are taken before the dataset starts to use
  // that same iterator; a later walk would move it under the rows being printed.
  rowTotals_ = TotalScheduleRows(*iterator_, currency, areaUnit);
  totalAreaType_ = AreaUnitText(rowTotals_.AreaUnit);
  units_ = std::make_unique<TUnitDataset>(*iterator_);
  // Each row shows the currency and area unit of its own property. In a portfolio these can change
  // from row to row and differ from those of the total line.
  units_->onRead = [this](const VUnit& unit) {
    const VProperty& property = unit.RequireProperty();
    currencyCode_ = property.CurrencyCode;
    areaType_ = property.GetAreaUnitText();
  };
  report_.AddDataset("UnitData", *units_);
  // Add continues after the pages already prepared, so without this a second schedule would be
  // appended to the first.
  report_.Prepared().Clear();
}

void TIncomeAnalysisForm::Add(const char* templateName, bool hideGroupFooter) {
  LoadSourcedTemplate(report_, sources_, templateName);
  if (hideGroupFooter) {
    // The band belongs to the template just loaded, so hiding it has to come after the load and
    // before Prepare. A template without this band is left as it is.
    if (Band* footer = report_.Template().FindBand("GroupFooter1")) footer->visible = false;
  }
  // A header template leaves most of its page for the table that follows it.
  report_.Prepare(Preparation::Continue);
}

// The table holds pointers to the members, so a text changed by onRead is seen at the next
// request. For an unknown name the result is false and value stays untouched.
bool TIncomeAnalysisForm::Answer(std::string_view name, ReportValue& value) const {
  const std::pair<const char*, const std::string*> texts[] = {
      {"CurrencyCode", &currencyCode_},
      {"TotalCurrencyCode", &totalCurrencyCode_},
      {"TotalCurrencyText", &totalCurrencyText_},
      {"AreaType", &areaType_},
      {"TotalAreaType", &totalAreaType_},
      {"Title", &title_},
      {"Caption", &caption_}};
  for (const auto& [variable, text] : texts) {
    if (SameText(name, variable)) {
      value = *text;
      return true;
    }
  }
  return false;
}

}  // namespace brantor
