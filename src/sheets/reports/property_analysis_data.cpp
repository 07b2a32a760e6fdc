#include "sheets/reports/property_analysis_data.h"

#include <utility>

#include "core/currencies/currency_converter.h"
#include "core/model/investment/custom_portfolio.h"
#include "core/model/investment/property.h"
#include "core/runtime/no_rate.h"
#include "core/runtime/number_format.h"
#include "core/runtime/progress.h"
#include "core/runtime/text_compare.h"
#include "core/settings/area_conversion.h"
#include "engine/dcf/builders/property_dcf_builder.h"
#include "engine/dcf/dcf.h"
#include "engine/valuation/valuation.h"
#include "sheets/reports/valued_property.h"

namespace brantor {
namespace {

// A rate in percent as the sheet's fraction; empty where no rate exists.
std::string RateText(double rate) {
  return IsNoRate(rate) ? std::string() : ExcelTableData::FormatNumber(rate / 100);
}

}  // namespace

int PropertyAnalysisData::GetCount() const {
  return portfolio_.GetProperties().GetCount();
}

VProperty& PropertyAnalysisData::Current() const {
  return *portfolio_.GetProperties().GetItem(index_);
}

void PropertyAnalysisData::Prepare() {
  const VCurrency currency(portfolio_.CurrencyCode, &portfolio_.RequireCurrencyConverter());
  portfolio_.CalcTotals(currency, portfolio_.Date, options_);
}

void PropertyAnalysisData::PrepareCurrent() {
  VProperty& property = Current();
  // A property that cannot be valued or projected shows what its last results were.
  ValueProperty(property, options_);
  VSilentProgress progress;
  VDCF& dcf = GetDCF(property);
  VPropertyDCFBuilder builder(property, options_, dcf);
  dcf.Build(builder, progress);
  property.CalcTotals(property.Date, options_);
}

double PropertyAnalysisData::InPortfolioCurrency(const VProperty& property, double amount) const {
  return portfolio_.RequireCurrencyConverter().Convert(property.CurrencyCode,
                                                       portfolio_.CurrencyCode, amount);
}

double PropertyAnalysisData::HeldArea(const VProperty& property) const {
  const double area = ConvertArea(static_cast<int>(property.Dimensions),
                                  static_cast<int>(portfolio_.Dimensions), property.Totals.Area);
  return area * property.EquityShare / 100;
}

std::string PropertyAnalysisData::GetValue(std::string_view key) const {
  using Reader = std::string (*)(const PropertyAnalysisData&, VProperty&);
  static constexpr std::pair<std::string_view, Reader> kValues[] = {
      {"Ref", [](const PropertyAnalysisData&, VProperty& p) { return p.Ref; }},
      {"Name", [](const PropertyAnalysisData&, VProperty& p) { return p.Name; }},
      {"ValuationDate",
       [](const PropertyAnalysisData&, VProperty& p) { return FormatDate(p.Date); }},
      // No rent shows as 0 rather than nothing.
      {"CurrentRent",
       [](const PropertyAnalysisData& d, VProperty& p) {
         return FloatToStr(d.InPortfolioCurrency(p, p.Totals.CurrentRent.ToDouble()));
       }},
      {"Area",
       [](const PropertyAnalysisData& d, VProperty& p) { return FormatNumber(d.HeldArea(p)); }},
      {"CurrentRate",
       [](const PropertyAnalysisData& d, VProperty& p) {
         return FormatRatio(d.InPortfolioCurrency(p, p.Totals.CurrentRent.ToDouble()),
                            d.HeldArea(p));
       }},
      {"ERV",
       [](const PropertyAnalysisData& d, VProperty& p) {
         return FormatNumber(d.InPortfolioCurrency(p, p.Totals.ERV.ToDouble()));
       }},
      {"ERVRate",
       [](const PropertyAnalysisData& d, VProperty& p) {
         return FormatRatio(d.InPortfolioCurrency(p, p.Totals.ERV.ToDouble()), d.HeldArea(p));
       }},
      {"GrossValue",
       [](const PropertyAnalysisData& d, VProperty& p) {
         return FormatNumber(d.InPortfolioCurrency(p, GetValuation(p).Gross));
       }},
      {"NetValue",
       [](const PropertyAnalysisData& d, VProperty& p) {
         return FormatNumber(d.InPortfolioCurrency(p, GetValuation(p).Net));
       }},
      {"PurchCosts",
       [](const PropertyAnalysisData& d, VProperty& p) {
         return FormatNumber(
             d.InPortfolioCurrency(p, GetValuation(p).PurchaseCosts.PurchasersCosts.Total));
       }},
      {"CapEx",
       [](const PropertyAnalysisData& d, VProperty& p) {
         return FormatNumber(d.InPortfolioCurrency(p, GetValuation(p).CapitalCosts.Total));
       }},
      {"InitialYield",
       [](const PropertyAnalysisData&, VProperty& p) {
         return FormatNumber(GetValuation(p).InitialYield / 100);
       }},
      {"RevYield",
       [](const PropertyAnalysisData&, VProperty& p) {
         return FormatNumber(GetValuation(p).ReversionaryYield / 100);
       }},
      {"EqYield", [](const PropertyAnalysisData&,
                     VProperty& p) { return FormatNumber(GetValuation(p).EquivalentYield / 100); }},
      {"TrueEqYield",
       [](const PropertyAnalysisData&, VProperty& p) {
         return FormatNumber(GetValuation(p).TrueEquivalentYield / 100);
       }},
      {"IRR",
       [](const PropertyAnalysisData&, VProperty& p) { return RateText(GetDCF(p).Settings.IRR); }},
      {"MIRR",
       [](const PropertyAnalysisData&, VProperty& p) { return RateText(GetDCF(p).Settings.MIRR); }},
  };
  for (const auto& [name, read] : kValues) {
    if (SameText(name, key)) return read(*this, Current());
  }
  return {};
}

}  // namespace brantor
