/*
 * Feeds the property analysis table one property at a time, the row being the one index_ points
 * at. Prepare totals the portfolio, PrepareCurrent brings the current property's valuation, cash
 * flow and totals up to date, and GetValue reads those results by column key. PrepareCurrent
 * therefore has to run for a row before its values are read. Keys are looked up in small tables of
 * readers; amounts are converted to the portfolio's currency as they are read, while texts, dates
 * and yields need no conversion.
 */
#include "sheets/reports/property_analysis_data.h"

#include <optional>
#include <string_view>
#include <utility>

#include "core/currencies/currency_converter.h"
#include "core/model/investment/custom_portfolio.h"
#include "core/model/investment/property.h"
#include "core/runtime/error.h"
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
  // A rate of 7.5 becomes 0.075; the no-rate test is made on the rate before it is divided.
  return IsNoRate(rate) ? std::string() : ExcelTableData::FormatNumber(rate / 100);
}

using TextReader = std::string (*)(VProperty&);
using AmountReader = double (*)(VProperty&);

// What a property shows as it is, whatever the portfolio's currency and unit.
constexpr std::pair<std::string_view, TextReader> kTexts[] = {
    {"Ref", [](VProperty& p) { return p.Ref; }},
    {"Name", [](VProperty& p) { return p.Name; }},
    {"ValuationDate", [](VProperty& p) { return ExcelTableData::FormatDate(p.Date); }},
    {"InitialYield",
     [](VProperty& p) { return ExcelTableData::FormatNumber(GetValuation(p).InitialYield / 100); }},
    {"RevYield",
     [](VProperty& p) {
       return ExcelTableData::FormatNumber(GetValuation(p).ReversionaryYield / 100);
     }},
    {"EqYield",
     [](VProperty& p) {
       return ExcelTableData::FormatNumber(GetValuation(p).EquivalentYield / 100);
     }},
    {"TrueEqYield",
     [](VProperty& p) {
       return ExcelTableData::FormatNumber(GetValuation(p).TrueEquivalentYield / 100);
     }},
    {"IRR", [](VProperty& p) { return RateText(GetDCF(p).Settings.IRR); }},
    {"MIRR", [](VProperty& p) { return RateText(GetDCF(p).Settings.MIRR); }},
};

// PrepareCurrent recalculates these totals at the property's own date, not the portfolio's.
double RentOf(VProperty& property) {
  return property.Totals.CurrentRent.ToDouble();
}

double ERVOf(VProperty& property) {
  return property.Totals.ERV.ToDouble();
}

// A property's amounts, in its own currency.
constexpr std::pair<std::string_view, AmountReader> kAmounts[] = {
    {"CurrentRent", RentOf},
    {"ERV", ERVOf},
    {"GrossValue", [](VProperty& p) { return GetValuation(p).Gross; }},
    {"NetValue", [](VProperty& p) { return GetValuation(p).Net; }},
    {"PurchCosts",
     [](VProperty& p) { return GetValuation(p).PurchaseCosts.PurchasersCosts.Total; }},
    {"CapEx", [](VProperty& p) { return GetValuation(p).CapitalCosts.Total; }},
};

// Each rate and the amount it is of, read over the area.
constexpr std::pair<std::string_view, AmountReader> kRates[] = {
    {"CurrentRate", RentOf},
    {"ERVRate", ERVOf},
};

// Readers are plain function pointers, so null can stand for a key that is not in the table, and
// callers test for it in their if.
template <typename Reader, std::size_t N>
Reader Find(const std::pair<std::string_view, Reader> (&readers)[N], std::string_view key) {
  for (const auto& [name, read] : readers) {
    if (SameText(name, key)) return read;
  }
  return nullptr;
}

}  // namespace

int PropertyAnalysisData::GetCount() const {
  return portfolio_.GetProperties().GetCount();
}

// Valid only while Eof is false, since index_ is not checked here.
VProperty& PropertyAnalysisData::Current() const {
  return *portfolio_.GetProperties().GetItem(index_);
}

void PropertyAnalysisData::Prepare() {
  const VCurrency currency(portfolio_.GetAmountCurrencyCode(),
                           &portfolio_.RequireCurrencyConverter());
  portfolio_.CalcTotals(currency, portfolio_.Date, options_);
}

void PropertyAnalysisData::PrepareCurrent() {
  VProperty& property = Current();
  // A property that cannot be valued or projected shows what its last results were.
  ValueProperty(property, options_);
  VSilentProgress progress;
  // The builder fills the property's own DCF, which is where the IRR and MIRR readers look
  // afterwards.
  VDCF& dcf = GetDCF(property);
  VPropertyDCFBuilder builder(property, options_, dcf);
  dcf.Build(builder, progress);
  property.CalcTotals(property.Date, options_);
}

std::optional<double> PropertyAnalysisData::InPortfolioCurrency(const VProperty& property,
                                                                double amount) const {
  try {
    return portfolio_.RequireCurrencyConverter().Convert(
        property.CurrencyCode, portfolio_.GetAmountCurrencyCode(), amount);
  } catch (const EVError&) {
    // Only an EVError is taken as a missing rate; other exceptions go through to the caller.
    return std::nullopt;
  }
}

double PropertyAnalysisData::HeldArea(const VProperty& property) const {
  // Converted from the property's unit of area to the portfolio's, so that areas of properties
  // measured differently can be added up.
  return ConvertArea(property.Dimensions, portfolio_.Dimensions, property.Totals.HeldArea);
}

std::string PropertyAnalysisData::GetValue(std::string_view key) const {
  VProperty& property = Current();
  if (const TextReader read = Find(kTexts, key)) return read(property);
  if (SameText(key, "Area")) return FormatNumber(HeldArea(property));
  if (const AmountReader read = Find(kRates, key)) {
    // Converted before dividing, so that both sides of the ratio are in the portfolio's terms: a
    // rent of 50,000 on an area of 2,000 reads 25.
    const std::optional<double> amount = InPortfolioCurrency(property, read(property));
    return amount ? FormatRatio(*amount, HeldArea(property)) : std::string();
  }
  if (const AmountReader read = Find(kAmounts, key)) {
    const std::optional<double> amount = InPortfolioCurrency(property, read(property));
    if (!amount) return {};
    // No rent shows as 0 rather than nothing.
    return SameText(key, "CurrentRent") ? FloatToStr(*amount) : FormatNumber(*amount);
  }
  // A key found in none of the tables gives empty text, not an error.
  return {};
}

}  // namespace brantor
