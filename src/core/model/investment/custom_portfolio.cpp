/*
 * Works out a portfolio's figures from its included properties and picks the exchange rates for
 * them. ExchangeRates names either the portfolio's own scenario or one kept in the options, and
 * the converter is looked up by that name on each call, so a new name takes effect at the next
 * one. The included properties are likewise filtered afresh each time. Money is converted through
 * the scenario or into a given currency, areas into Dimensions.
 */
#include "core/model/investment/custom_portfolio.h"

#include "core/currencies/currency_code.h"
#include "core/model/costs/money_bag.h"
#include "core/model/investment/figures_in_range.h"
#include "core/model/investment/totals_combining.h"
#include "core/options/options.h"
#include "core/runtime/error.h"
#include "core/runtime/text_compare.h"
#include "core/settings/area_conversion.h"

namespace brantor {

VCustomPortfolio::VCustomPortfolio() : Costs(this, true) {
  LocalExchangeRates.Name = LocalScenarioName();
}

void VCustomPortfolio::Clear() {
  VInvestment::Clear();
  Costs.Clear();
  LocalExchangeRates.Clear();
  ExchangeRates = "Default";
  CurrencyCode.clear();
  Dimensions = TAreaUnit::Feet;
  Fund.clear();
  Totals.PassingRent = Money();
  Totals.ERV = Money();
  Totals.Area = 0;
  Totals.HeldArea = 0;
}

bool VCustomPortfolio::UsesLocalScenario() const {
  return SameText(ExchangeRates, LocalScenarioName());
}

const VCurrencyConverter* VCustomPortfolio::GetCurrencyConverter() const {
  if (UsesLocalScenario()) return &LocalExchangeRates;
  VFXScenarioManager* scenarios = VOptions::Instance().FXScenarios.get();
  // Null comes only from options that hold no scenario manager; the name itself is passed on
  // unchecked.
  return scenarios != nullptr ? &scenarios->GetScenario(ExchangeRates) : nullptr;
}

void VCustomPortfolio::ReloadExchangeRates() {
  if (UsesLocalScenario()) return LocalExchangeRates.Load();
  if (VFXScenarioManager* scenarios = VOptions::Instance().FXScenarios.get())
    scenarios->GetScenario(ExchangeRates).Load();
}

const VCurrencyConverter& VCustomPortfolio::RequireCurrencyConverter() const {
  const VCurrencyConverter* converter = GetCurrencyConverter();
  if (converter == nullptr) RaiseError("No exchange rates for the portfolio " + Name);
  return *converter;
}

double VCustomPortfolio::GetERV() {
  // Each ERV goes in under its property's own currency, and conversion waits for GetTotal. A
  // missing converter raises even when no property is included.
  VMoneyBag ervs;
  for (VProperty* property : IncludedProperties()) {
    ervs.Add(VMoney(property->CurrencyCode, property->GetERV()));
  }
  return ervs.GetTotal(CurrencyCode, RequireCurrencyConverter());
}

std::string VCustomPortfolio::GetAmountCurrencyCode() {
  return AmountCurrencyCodeOwning(CurrencyCode);
}

// Once mixed currencies are ruled out, the first included property's code can stand for all of
// them.
std::string VCustomPortfolio::AmountCurrencyCodeOwning(const std::string& ownCode) {
  if (!ownCode.empty()) return ownCode;
  if (MixesCurrencies()) return {};
  auto properties = IncludedProperties();
  // MixesCurrencies also answers false when nothing is included, so the empty case has to be
  // caught before the first property is read.
  if (properties.begin() == properties.end()) return std::string(kHomeCurrencyCode);
  return (*properties.begin())->CurrencyCode;
}

bool VCustomPortfolio::AddsUpMixedCurrencies() {
  return AddsUpMixedCurrenciesOwning(CurrencyCode);
}

bool VCustomPortfolio::AddsUpMixedCurrenciesOwning(const std::string& ownCode) {
  return ownCode.empty() && MixesCurrencies();
}

bool VCustomPortfolio::MixesCurrencies() {
  auto properties = IncludedProperties();
  if (properties.begin() == properties.end()) return false;
  // Comparing each code with the first is enough: if none differs from it, they are all the same.
  const std::string& first = (*properties.begin())->CurrencyCode;
  for (const VProperty* property : properties) {
    if (!SameText(property->CurrencyCode, first)) return true;
  }
  return false;
}

double VCustomPortfolio::GetArea() {
  double area = 0;
  for (VProperty* property : IncludedProperties()) {
    // Properties may measure in different units, so each area is converted before it is added.
    area += ConvertArea(property->Dimensions, Dimensions, property->GetArea());
  }
  return area;
}

int VCustomPortfolio::GetUnitCount() {
  int count = 0;
  for (VProperty* property : IncludedProperties()) count += property->GetUnitCount();
  return count;
}

void VCustomPortfolio::CalcTotals(const VCurrency& currency, TDateTime date,
                                  const VModelOptions& options) {
  // The sums are built in a local, so an error on the way leaves the portfolio's Totals as they
  // were, though properties already reached keep their new ones.
  VTotals totals;
  // A property whose own sums pass what money holds is named by CalcTotals; the portfolio is
  // named only for the sum of its properties.
  WorkOutFiguresOf(*this, [&] {
    for (VProperty* property : IncludedProperties()) {
      // This has to run first, because the next call adds up the property's Totals as just
      // recomputed.
      property->CalcTotals(date, options);
      AddPropertyTotals(totals, *property, property->Totals, currency, Dimensions);
    }
    // Averages need the finished sums, so they wait until the last property is added.
    totals.SetAverages();
  });
  Totals = totals;
}

std::unique_ptr<VPortfolioUnitIterator> VCustomPortfolio::CreateUnitIterator() {
  return std::make_unique<VPortfolioUnitIterator>(*this);
}

}  // namespace brantor
