#include "core/model/investment/custom_portfolio.h"

#include "core/runtime/text_compare.h"
#include "core/settings/options.h"

namespace brantor {

VCustomPortfolio::VCustomPortfolio() : Costs(this, true) {}

void VCustomPortfolio::Clear() {
  VInvestment::Clear();
  Costs.Clear();
  LocalExchangeRates.Clear();
  ExchangeRates = "Default";
  CurrencyCode.clear();
  Dimensions = TAreaUnit::Feet;
  Fund.clear();
}

bool VCustomPortfolio::UsesLocalScenario() const {
  return SameText(ExchangeRates, LocalScenarioName());
}

const VCurrencyConverter* VCustomPortfolio::GetCurrencyConverter() const {
  if (UsesLocalScenario()) return &LocalExchangeRates;
  VFXScenarioManager* scenarios = VOptions::Instance().FXScenarios.get();
  return scenarios != nullptr ? &scenarios->GetScenario(ExchangeRates) : nullptr;
}

}  // namespace brantor
