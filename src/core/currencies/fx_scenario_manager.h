#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/currencies/fx_rate_scenario.h"
#include "core/runtime/dates.h"

namespace brantor {

// The installation's named exchange-rate scenarios: an index in "ExchangeRates.ini" (one
// section per scenario naming its XML file in Folder) and a cache of the scenarios loaded.
class VFXScenarioManager {
 public:
  // Makes sure the built-in "Default" scenario exists on disk; a failure to look for or write it
  // is reported through the notifier and does not stop start-up.
  VFXScenarioManager(std::string folder, std::string iniFileName);
  VFXScenarioManager(const VFXScenarioManager&) = delete;
  VFXScenarioManager& operator=(const VFXScenarioManager&) = delete;

  // The scenario names in file order.
  std::vector<std::string> GetScenarioNames() const;
  // The "Date" of each name's section, 0 when missing.
  void GetScenarioDates(const std::vector<std::string>& names, VDates& dates) const;
  bool ScenarioExists(std::string_view name) const;
  // The cached scenario of that name, loading it on first use; an unregistered or empty name
  // gives the built-in rates in memory. A file that is missing or unreadable is reported through
  // the notifier and leaves the scenario without rates. Raises "No filename for scenario " + name.
  VFXRateScenario& GetScenario(const std::string& name);
  VFXRateScenario* FindLoaded(const std::string& name) const;
  // Registers a new empty scenario dated today in its own file; false when the name or its file
  // is taken or the file cannot be written. Raises EVError for a name that cannot serve as a
  // file name and an ini section, and for a file that cannot even be looked for.
  bool NewScenario(const std::string& name);
  // Saves the cached scenario and records its date. Raises "Scenario " + name + " does not
  // exist", or "Unable to save scenario " + name + ": " and why.
  void SaveScenario(const std::string& name);
  // Deletes the scenario's file and section; false when the section names no file. Raises
  // EVError naming the file when it cannot be looked for or deleted, leaving the section.
  bool DeleteScenario(const std::string& name);
  void ClearCache() { loaded_.clear(); }

  const std::string Folder;
  const std::string IniFileName;

 private:
  void EnsureDefault();
  // Folder + fileName, refusing a file name from the index that would leave Folder.
  std::string FilePath(std::string_view fileName) const;

  std::map<std::string, std::unique_ptr<VFXRateScenario>, std::less<>> loaded_;
};

// Raises EVError unless name can be both a scenario's file name and its ini section.
void CheckScenarioName(std::string_view name);

}  // namespace brantor
