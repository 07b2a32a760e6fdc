#include "sheets/reports/property_analysis_data.h"

#include <utility>

#include "core/currencies/currency_converter.h"
#include "core/model/investment/custom_portfolio.h"
#include "core/model/investment/property.h"
#include "core/runtime/no_rate.h"
#include "core/runtime/number_format.h"
#include "core/runtime/progress.h"
#include "core/runtime/text_compare.h"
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

std::string PropertyAnalysisData::GetValue(std::string_view key) const {
  using Reader = std::string (*)(VProperty&);
  static constexpr std::pair<std::string_view, Reader> kValues[] = {
      {"Ref", [](VProperty& p) { return p.Ref; }},
      {"Name", [](VProperty& p) { return p.Name; }},
      {"ValuationDate", [](VProperty& p) { return FormatDate(p.Date); }},
      // No rent shows as 0 rather than nothing.
      {"CurrentRent", [](VProperty& p) { return FloatToStr(p.Totals.CurrentRent.ToDouble()); }},
      {"Area", [](VProperty& p) { return FormatNumber(p.Totals.Area); }},
      {"CurrentRate",
       [](VProperty& p) { return FormatRatio(p.Totals.CurrentRent.ToDouble(), p.Totals.Area); }},
      {"ERV", [](VProperty& p) { return FormatNumber(p.Totals.ERV.ToDouble()); }},
      {"ERVRate", [](VProperty& p) { return FormatRatio(p.Totals.ERV.ToDouble(), p.Totals.Area); }},
      {"GrossValue", [](VProperty& p) { return FormatNumber(GetValuation(p).Gross); }},
      {"NetValue", [](VProperty& p) { return FormatNumber(GetValuation(p).Net); }},
      {"PurchCosts",
       [](VProperty& p) {
         return FormatNumber(GetValuation(p).PurchaseCosts.PurchasersCosts.Total);
       }},
      {"CapEx", [](VProperty& p) { return FormatNumber(GetValuation(p).CapitalCosts.Total); }},
      {"InitialYield",
       [](VProperty& p) { return FormatNumber(GetValuation(p).InitialYield / 100); }},
      {"RevYield",
       [](VProperty& p) { return FormatNumber(GetValuation(p).ReversionaryYield / 100); }},
      {"EqYield", [](VProperty& p) { return FormatNumber(GetValuation(p).EquivalentYield / 100); }},
      {"TrueEqYield",
       [](VProperty& p) { return FormatNumber(GetValuation(p).TrueEquivalentYield / 100); }},
      {"IRR", [](VProperty& p) { return RateText(GetDCF(p).Settings.IRR); }},
      {"MIRR", [](VProperty& p) { return RateText(GetDCF(p).Settings.MIRR); }},
  };
  for (const auto& [name, read] : kValues) {
    if (SameText(name, key)) return read(Current());
  }
  return {};
}

}  // namespace brantor
