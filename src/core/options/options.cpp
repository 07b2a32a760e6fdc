/*
 * Builds the global options object: it finds the folders, reads the system settings, then creates
 * the shared option objects and loads their files. Later stages use the results of earlier ones,
 * so the order of the constructor's steps matters. Where the currency or a category file does not
 * load, defaults fill the object in memory.
 */
#include "core/options/options.h"

#include "core/currencies/iso_currency_codes.h"
#include "core/runtime/command_line.h"
#include "core/runtime/error.h"
#include "core/runtime/notifier.h"
#include "core/settings/default_categories.h"

namespace brantor {

VOptions& VOptions::Instance() {
  // Nothing the constructor calls may call Instance, because re-entering the initialisation of a
  // local static is undefined.
  static VOptions instance(CommandLineParameters());
  return instance;
}

VOptions::VOptions(std::vector<std::string> parameters) {
  Paths = std::make_unique<VPaths>(std::move(parameters));
  Paths->Initialize();

  SystemIniFileName = Paths->SystemPath + "Brantor.ini";
  SystemSettings = std::make_unique<VSystemSettings>(SystemIniFileName);
  SystemSettings->LoadFromFile();

  UserIniFileName = Paths->UserPath + "User.ini";
  // GlobalUserPaths comes from the system settings, so these must be loaded first. It decides
  // whether the paths are read from Brantor.ini or from the user's own User.ini.
  Paths->LoadUserPaths(SystemSettings->GlobalUserPaths ? SystemIniFileName : UserIniFileName);
  Paths->ForceUserFolders();

  QuarterDaysProfile = std::make_unique<VQuarterDaysProfile>();

  const std::string& system = Paths->SystemPath;
  Defaults = std::make_unique<VDefaults>(system + "Defaults.ini");
  CurrencyCodes = std::make_unique<VCurrencyCodeList>(system + "CurrencyCodes.ini");
  FXScenarios =
      std::make_unique<VFXScenarioManager>(Paths->ExchangeRatesPath, system + "ExchangeRates.ini");
  RoundingRules = std::make_unique<VRoundingRules>(system + "RoundingRules.ini");
  PropertyCategories = std::make_unique<VCategoryRegistry>(system + "PropertyCategories.ini");
  UnitCategories = std::make_unique<VCategoryRegistry>(system + "UnitCategories.ini");

  // A fresh installation has no currency file yet: the ISO list stands in for it, written only
  // when someone saves the codes.
  if (!CurrencyCodes->LoadFromFile()) LoadInstalledCurrencyCodes(*CurrencyCodes);
  RoundingRules->LoadFromFile();
  // The built-in categories are not written back until someone saves the registry.
  if (!PropertyCategories->LoadFromFile()) FillDefaultPropertyCategories(*PropertyCategories);
  if (!UnitCategories->LoadFromFile()) FillDefaultUnitCategories(*UnitCategories);
  Defaults->LoadFromFile();
}

void VOptions::LoadInstalledCurrencyCodes(VCurrencyCodeList& codes) {
  try {
    // An EVError let through here would end the VOptions constructor, and Instance would have no
    // object to return.
    LoadIsoCurrencyCodes(codes);
  } catch (const EVError& error) {
    Notifier().Error(std::string(error.what()) +
                     "\nThe list of currencies stays empty until codes are added.");
  }
}

void VOptions::FillDefaultPropertyCategories(VCategoryRegistry& registry) {
  VDefaultPropertyCategories().Apply(registry);
}

void VOptions::FillDefaultUnitCategories(VCategoryRegistry& registry) {
  VDefaultUnitCategories().Apply(registry);
}

}  // namespace brantor
