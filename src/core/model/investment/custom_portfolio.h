#pragma once

#include <string>
#include <string_view>

#include "core/currencies/fx_rate_scenario.h"
#include "core/model/costs/portfolio_cost_list.h"
#include "core/model/enum_names.h"
#include "core/model/investment/investment.h"

namespace brantor {

class VPropertyList;

// What every portfolio has: a selection of properties, a currency with its exchange-rate
// scenario and an area unit for totals over its properties.
class VCustomPortfolio : public VInvestment {
 public:
  VCustomPortfolio();

  void Clear() override;
  // LocalExchangeRates for "(local)"; otherwise the named scenario of the options, or null.
  const VCurrencyConverter* GetCurrencyConverter() const override;
  virtual VPropertyList& GetProperties() = 0;

  static std::string_view LocalScenarioName() { return "(local)"; }
  bool UsesLocalScenario() const;

  VFXRateScenario LocalExchangeRates;
  VPortfolioCostList Costs;
  TAreaUnit Dimensions = TAreaUnit::Feet;
  std::string Fund;
  std::string ExchangeRates = "Default";
};

}  // namespace brantor
