/*
 * Checks a portfolio's currency setup before calculation, collecting the user's consent wherever
 * something is lacking. The three checks run in a fixed order joined by &&, so a refusal at one
 * means the later ones neither run nor prompt.
 */
#include "app/facade/validator.h"

#include "core/currencies/currency_converter.h"
#include "core/currencies/fx_scenario_manager.h"
#include "core/model/investment/custom_portfolio.h"
#include "core/model/investment/property.h"
#include "core/runtime/text_compare.h"

namespace brantor {

namespace {

constexpr const char* kCaption = "Currency Conversion";

}  // namespace

bool TbrValidator::Validate(VCustomPortfolio& portfolio) {
  return CheckScenarioSpecified(portfolio) && CheckScenarioExists(portfolio) &&
         CheckExchangeRates(portfolio);
}

bool TbrValidator::CheckScenarioSpecified(const VCustomPortfolio& portfolio) {
  // A name of blanks alone counts as unspecified.
  if (!TrimText(portfolio.ExchangeRates).empty()) return true;
  return prompts_.AskContinue(
      kCaption, "No exchange rate scenario is specified.<br><br>Default scenario will be used.");
}

bool TbrValidator::CheckScenarioExists(const VCustomPortfolio& portfolio) {
  const std::string& name = portfolio.ExchangeRates;
  // An empty name passes here because the check before has already asked about it; a local
  // scenario is not looked up in the manager.
  if (name.empty() || portfolio.UsesLocalScenario() || scenarios_.ScenarioExists(name)) {
    return true;
  }
  return prompts_.AskContinue(kCaption, "Portfolio exchange rate scenario <b>" + name +
                                            "</b> does not exist.<br><br>Default scenario will "
                                            "be used.");
}

bool TbrValidator::CheckExchangeRates(VCustomPortfolio& portfolio) {
  // May be null, in which case each differing currency pair is listed as missing both ways.
  const VCurrencyConverter* converter = portfolio.GetCurrencyConverter();
  const std::string& to = portfolio.CurrencyCode;
  std::vector<TMissingRate> missing;
  // An excluded property is neither valued nor reported, so its rates are never used.
  for (const VProperty* property : portfolio.IncludedProperties()) {
    const std::string& from = property->CurrencyCode;
    if (from.empty() || to.empty() || SameText(from, to)) continue;
    // Each direction is tested by itself, a rate of 0 meaning none. For a USD property in a GBP
    // portfolio, 0 for GBP to USD alone adds one entry, and 0 both ways adds two.
    if (converter == nullptr || converter->GetRate(from, to) == 0) {
      missing.push_back({property->Name, from, to});
    }
    if (converter == nullptr || converter->GetRate(to, from) == 0) {
      missing.push_back({property->Name, to, from});
    }
  }
  return missing.empty() || prompts_.ContinueWithoutRates(missing);
}

}  // namespace brantor
