// ExchangeRates.ini: the index naming each scenario's file in the exchange-rates folder.
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/currencies/fx_scenario_manager.h"
#include "core/runtime/dates.h"
#include "core/runtime/error.h"
#include "support/fuzz_support.h"

using namespace brantor;
using fuzz::Check;

// Builds a scratch directory with a fuzzed index, an empty scenario folder and two decoy files,
// then loads, saves and deletes each scenario the index names. Whatever the names and paths in the
// index, scenario files must stay directly in the folder, and the decoys must keep their content.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const fuzz::Scratch scratch;
  const std::filesystem::path folder = scratch.Path() / "ExchangeRates";
  const std::string index = scratch.PathOf("ExchangeRates.ini");
  std::filesystem::create_directories(folder);
  fuzz::WriteFile(index, bytes);
  // Files a path escaping the folder could reach.
  fuzz::WriteFile(scratch.PathOf("Outside.xml"), "<ORVANEBRANTOR><ExchangeRates/></ORVANEBRANTOR>");
  fuzz::WriteFile(scratch.PathOf("ExchangeRates.ini.bak"), "untouched");

  fuzz::QuietNotifier notifier;
  VFXScenarioManager manager(folder.string(), index);
  const std::vector<std::string> names = manager.GetScenarioNames();
  VDates dates;
  manager.GetScenarioDates(names, dates);
  // The names are a copy taken beforehand, so deleting scenarios does not disturb the loop.
  for (const std::string& name : names) {
    (void)manager.ScenarioExists(name);
    try {
      const VFXRateScenario& scenario = manager.GetScenario(name);
      if (!scenario.FileName.empty()) {
        // The parent must be the folder itself: "ExchangeRates/../Outside.xml" has the parent
        // "ExchangeRates/..", and a file in a subfolder differs as well.
        Check(std::filesystem::path(scenario.FileName).parent_path() == folder,
              "a scenario file lies in the folder: " + scenario.FileName);
      }
      manager.SaveScenario(name);
    } catch (const EVError&) {
    }
    // Tried on its own, so that a scenario which could not be loaded or saved is still deleted.
    try {
      manager.DeleteScenario(name);
    } catch (const EVError&) {
    }
  }
  Check(fuzz::ReadFile(scratch.PathOf("Outside.xml")) ==
            "<ORVANEBRANTOR><ExchangeRates/></ORVANEBRANTOR>",
        "a file outside the folder is untouched");
  Check(fuzz::ReadFile(scratch.PathOf("ExchangeRates.ini.bak")) == "untouched",
        "a file beside the index is untouched");
  // The listing does not descend, so only entries beside the folder are checked, not the scenario
  // files in it.
  for (const auto& entry : std::filesystem::directory_iterator(scratch.Path())) {
    const std::string name = entry.path().filename().string();
    Check(name == "ExchangeRates" || name == "ExchangeRates.ini" || name == "Outside.xml" ||
              name == "ExchangeRates.ini.bak",
          "nothing new beside the folder: " + name);
  }
  return 0;
}
