#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/currencies/currency_code.h"
#include "core/currencies/fx_scenario_manager.h"
#include "core/schedules/quarter_days_profile.h"
#include "core/settings/category_registry.h"
#include "core/settings/defaults.h"
#include "core/settings/paths.h"
#include "core/settings/rounding_rules.h"
#include "core/settings/system_settings.h"

namespace brantor {

// The one global options object: the program's folders, the installation's and the user's
// settings, and the shared option objects built from their files.
class VOptions {
 public:
  // The global object, made on first use from the recorded command-line parameters.
  static VOptions& Instance();

  // Works out the folders from the parameters and loads every settings file.
  explicit VOptions(std::vector<std::string> parameters);
  VOptions(const VOptions&) = delete;
  VOptions& operator=(const VOptions&) = delete;

  std::unique_ptr<VQuarterDaysProfile> QuarterDaysProfile;
  std::unique_ptr<VDefaults> Defaults;
  std::unique_ptr<VPaths> Paths;
  std::unique_ptr<VCurrencyCodeList> CurrencyCodes;
  std::unique_ptr<VFXScenarioManager> FXScenarios;
  std::unique_ptr<VRoundingRules> RoundingRules;
  std::unique_ptr<VCategoryRegistry> PropertyCategories;
  std::unique_ptr<VCategoryRegistry> UnitCategories;
  std::string SystemIniFileName;
  std::string UserIniFileName;
  std::unique_ptr<VSystemSettings> SystemSettings;
  VCalcSettings CalcSettings;
  VRuntimeSettings RuntimeSettings;

  // The installation's ISO 4217 list; a list that cannot be read is reported.
  static void LoadInstalledCurrencyCodes(VCurrencyCodeList& codes);
  static void FillDefaultPropertyCategories(VCategoryRegistry& registry);
  static void FillDefaultUnitCategories(VCategoryRegistry& registry);
};

}  // namespace brantor
