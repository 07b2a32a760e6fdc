#pragma once

#include <memory>
#include <ranges>
#include <string>
#include <string_view>

#include "core/currencies/fx_rate_scenario.h"
#include "core/enums/enum_names.h"
#include "core/model/costs/portfolio_cost_list.h"
#include "core/model/investment/investment.h"
#include "core/model/investment/portfolio_unit_iterator.h"
#include "core/model/investment/property_list.h"
#include "core/model/investment/totals.h"

namespace brantor {

class VCurrency;
struct VModelOptions;

// What every portfolio has: a selection of properties, a currency with its exchange-rate
// scenario and an area unit for totals over its properties.
class VCustomPortfolio : public VInvestment {
 public:
  VCustomPortfolio();

  void Clear() override;
  // LocalExchangeRates for "(local)"; otherwise the named scenario of the options, or null.
  const VCurrencyConverter* GetCurrencyConverter() const override;
  // The same, raising when the portfolio's scenario is missing.
  const VCurrencyConverter& RequireCurrencyConverter() const;
  // Reads the converter's rates again from where they are kept, so that a calculation starting
  // now uses the rates saved last; rates kept in the model stay as they are.
  void ReloadExchangeRates();
  // The included properties' ERV in CurrencyCode, through GetCurrencyConverter, which must
  // answer a converter.
  double GetERV() override;
  // The included properties' areas in Dimensions; an area that cannot be converted counts 0.
  double GetArea() override;
  int GetUnitCount() override;
  // Its own currency. Without one its properties' amounts are added up unconverted, so they are
  // in the currency its included properties share: the home currency when it includes none, no
  // currency when they are valued in several.
  std::string GetAmountCurrencyCode() override;
  // The same, were ownCode its own currency: for a dialog choosing it.
  std::string AmountCurrencyCodeOwning(const std::string& ownCode);
  // Without a currency of its own, adding up properties valued in several.
  bool AddsUpMixedCurrencies() override;
  // The same, were ownCode its own currency.
  bool AddsUpMixedCurrenciesOwning(const std::string& ownCode);
  // Whether its included properties are valued in more than one currency.
  bool MixesCurrencies();

  virtual VPropertyList& GetProperties() = 0;
  // Selects the properties again where the portfolio selects them.
  virtual void Refresh() = 0;
  virtual bool CanAddProperties() const = 0;
  virtual bool CanDeleteProperties() const = 0;
  virtual std::string GetAddPropertyText() const = 0;
  virtual std::string GetTypeName() const = 0;

  // Recomputes every included property's totals at date and sums them into Totals, money
  // converted into currency and areas into Dimensions.
  void CalcTotals(const VCurrency& currency, TDateTime date, const VModelOptions& options);
  std::unique_ptr<VPortfolioUnitIterator> CreateUnitIterator();
  // The properties of GetProperties whose Include flag is set, in list order.
  auto IncludedProperties() {
    return GetProperties().Items() |
           std::views::filter([](const VProperty* property) { return property->Include; });
  }

  static std::string_view LocalScenarioName() { return "(local)"; }
  bool UsesLocalScenario() const;

  VFXRateScenario LocalExchangeRates;
  VPortfolioCostList Costs;
  TAreaUnit Dimensions = TAreaUnit::Feet;
  std::string Fund;
  std::string ExchangeRates = "Default";
  VTotals Totals;  // as CalcTotals last left them
};

}  // namespace brantor
