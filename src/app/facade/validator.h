#pragma once

#include <string>
#include <vector>

#include "app/facade/report_application.h"

namespace brantor {

class VFXScenarioManager;

// An exchange rate a portfolio needs for one of its properties and lacks.
struct TMissingRate {
  std::string Property;
  std::string From;
  std::string To;
  bool operator==(const TMissingRate&) const = default;
};

// How the checks ask the user whether to go on.
class VValidatorPrompts {
 public:
  virtual ~VValidatorPrompts() = default;
  // message is rich text; true for "Continue".
  virtual bool AskContinue(const std::string& caption, const std::string& message) = 0;
  virtual bool ContinueWithoutRates(const std::vector<TMissingRate>& rates) = 0;
};

// The currency checks run before a portfolio is calculated: a scenario is named, it exists, and
// it holds every rate between the portfolio's currency and its included properties'. Each problem
// asks whether to go on; false at the first the user does not.
class TbrValidator : public VPortfolioValidator {
 public:
  TbrValidator(const VFXScenarioManager& scenarios, VValidatorPrompts& prompts)
      : scenarios_(scenarios), prompts_(prompts) {}
  bool Validate(VCustomPortfolio& portfolio) override;

  bool CheckScenarioSpecified(const VCustomPortfolio& portfolio);
  bool CheckScenarioExists(const VCustomPortfolio& portfolio);
  bool CheckExchangeRates(VCustomPortfolio& portfolio);

 private:
  const VFXScenarioManager& scenarios_;
  VValidatorPrompts& prompts_;
};

}  // namespace brantor
