/*
 * Keeps named exchange-rate scenarios in step across an ini index, XML files in Folder and the
 * in-memory cache loaded_. The disk operations open the index afresh, and those that change it end
 * with UpdateFile. GetScenario fills the cache and SaveScenario works only on what is cached, so a
 * scenario has to be fetched before it can be saved. NewScenario and DeleteScenario work on the
 * file and the index alone. Files are written or removed before the index entry that describes
 * them, except while Default is being set up.
 */
#include "core/currencies/fx_scenario_manager.h"

#include <filesystem>
#include <system_error>

#include "core/runtime/clock.h"
#include "core/runtime/error.h"
#include "core/runtime/notifier.h"
#include "core/runtime/text_compare.h"
#include "core/runtime/text_conversions.h"
#include "core/settings/ini_file.h"

namespace brantor {

namespace {

namespace fs = std::filesystem;

// Serves both as the ini section and as the scenario name of the built-in entry.
constexpr char kDefault[] = "Default";
constexpr char kDefaultFileName[] = "Default.xml";
constexpr char kFileName[] = "FileName";
constexpr char kDate[] = "Date";

// Why name cannot serve as a file name in the folder and as an ini section; empty when it can.
std::string ScenarioNameFault(std::string_view name) {
  // Has to come first: name.front() further down needs at least one character. A name of blanks
  // alone also counts as empty.
  if (TrimText(name).empty()) return "it is empty";
  for (char c : name) {
    // The cast keeps UTF-8 bytes above 0x7f, which are negative where char is signed, from passing
    // as control characters.
    if (static_cast<unsigned char>(c) < ' ' || c == '\x7f') return "it holds a control character";
    // A slash would lead out of the folder, and a bracket would break the "[name]" header of the
    // ini section.
    if (c == '/' || c == '\\' || c == '[' || c == ']') {
      return std::string("it holds \"") + c + "\"";
    }
  }
  if (name.find("..") != std::string_view::npos) return "it holds \"..\"";
  // A leading semicolon marks a comment in ini files.
  if (name.front() == ';') return "it starts with \";\"";
  if (TrimText(name) != name) return "it starts or ends with a blank";
  return {};
}

}  // namespace

void CheckScenarioName(std::string_view name) {
  const std::string fault = ScenarioNameFault(name);
  if (!fault.empty()) {
    RaiseError("\"" + std::string(name) + "\" cannot be used as a scenario name: " + fault);
  }
}

VFXScenarioManager::VFXScenarioManager(std::string folder, std::string iniFileName)
    : Folder(std::move(folder)), IniFileName(std::move(iniFileName)) {
  EnsureDefault();
}

void VFXScenarioManager::EnsureDefault() {
  try {
    IniFile ini(IniFileName);
    // Only a missing or empty entry is filled in; one that already names a file is kept.
    if (ini.ReadString(kDefault, kFileName, "").empty()) {
      ini.WriteString(kDefault, kFileName, kDefaultFileName);
      ini.UpdateFile();
    }
    const std::string path = FilePath(kDefaultFileName);
    // A Default.xml already there is left untouched, so edited rates survive a restart. This
    // overload of exists throws, which the second handler below catches.
    if (fs::exists(path)) return;
    std::error_code ignored;  // a folder that cannot be made shows as the save failing
    fs::create_directories(Folder, ignored);
    VFXRateScenario scenario(path);
    scenario.LoadDefaults();
    if (!scenario.SaveToFile()) RaiseError("Unable to save scenario Default to " + path);
    // SaveScenario needs a cached scenario, so the file just written is read back first; the save
    // then records its date in the index.
    GetScenario(kDefault);
    SaveScenario(kDefault);
  } catch (const EVError& e) {
    Notifier().Error(e.what());
  } catch (const fs::filesystem_error& e) {
    // Looking for the file can fail too, in a folder that cannot be searched, say.
    Notifier().Error("Unable to set up scenario Default in " + Folder + ": " + e.code().message() +
                     " (" + e.path1().string() + ")");
  }
}

std::string VFXScenarioManager::FilePath(std::string_view fileName) const {
  // The name may come straight from the ini file, so it is checked on each use. Both kinds of
  // slash are refused on every platform: "../x.xml" fails on its slash, ".." on the comparison.
  if (fileName.empty() || fileName == "." || fileName == ".." ||
      fileName.find_first_of("/\\") != std::string_view::npos) {
    RaiseError("The exchange-rate file \"" + std::string(fileName) + "\" is not a file name in " +
               Folder);
  }
  return (fs::path(Folder) / fileName).string();
}

std::vector<std::string> VFXScenarioManager::GetScenarioNames() const {
  return IniFile(IniFileName).ReadSections();
}

void VFXScenarioManager::GetScenarioDates(const std::vector<std::string>& names,
                                          VDates& dates) const {
  const IniFile ini(IniFileName);
  dates.Clear();
  // One date is added per name, in the order of names, even when the section has none.
  for (const std::string& name : names) dates.Add(XMLTextToDate(ini.ReadString(name, kDate, "")));
}

bool VFXScenarioManager::ScenarioExists(std::string_view name) const {
  return IniFile(IniFileName).SectionExists(name);
}

VFXRateScenario& VFXScenarioManager::GetScenario(const std::string& name) {
  if (VFXRateScenario* loaded = FindLoaded(name)) return *loaded;
  const IniFile ini(IniFileName);
  std::unique_ptr<VFXRateScenario> scenario;
  // The scenario made here has no file name, so SaveScenario on it raises instead of writing
  // anything.
  if (name.empty() || !ini.SectionExists(name)) {
    scenario = std::make_unique<VFXRateScenario>();
    scenario->LoadDefaults();
  } else {
    const std::string fileName = ini.ReadString(name, kFileName, "");
    if (fileName.empty()) RaiseError("No filename for scenario " + name);
    scenario = std::make_unique<VFXRateScenario>(FilePath(fileName));
    // The result is not checked: a scenario whose file failed to load is cached all the same, and
    // the file is not read again until ClearCache.
    scenario->LoadFromFile();
  }
  scenario->Name = name;
  // Taken before the move below. The scenario stays at its heap address as the map grows, so the
  // reference holds until ClearCache or the end of the manager.
  VFXRateScenario& result = *scenario;
  loaded_.emplace(name, std::move(scenario));
  return result;
}

VFXRateScenario* VFXScenarioManager::FindLoaded(const std::string& name) const {
  const auto found = loaded_.find(name);
  return found == loaded_.end() ? nullptr : found->second.get();
}

bool VFXScenarioManager::NewScenario(const std::string& name) {
  CheckScenarioName(name);
  const std::string fileName = name + ".xml";
  IniFile ini(IniFileName);
  // Sections match ignoring case, so a name differing only in case would take over another
  // scenario's section.
  if (ini.SectionExists(name)) return false;
  const std::string path = FilePath(fileName);
  std::error_code error;
  // exists also answers false when the lookup fails, so error is tested before taken is believed.
  const bool taken = fs::exists(path, error);
  if (error) RaiseError("Unable to create scenario " + name + ": " + path + ": " + error.message());
  if (taken) return false;
  VFXRateScenario scenario(path);
  scenario.Date = Today();
  if (!scenario.SaveToFile()) return false;
  // Registered only once the file is written, so a failed save leaves no section pointing at a
  // missing file.
  ini.WriteString(name, kFileName, fileName);
  ini.WriteString(name, kDate, DateToXMLText(scenario.Date));
  ini.UpdateFile();
  return true;
}

void VFXScenarioManager::SaveScenario(const std::string& name) {
  const VFXRateScenario* scenario = FindLoaded(name);
  if (scenario == nullptr) RaiseError("Scenario " + name + " does not exist");
  std::string reason;
  // Raising here leaves the index with the date of the last successful save.
  if (!scenario->SaveToFile(&reason)) RaiseError("Unable to save scenario " + name + ": " + reason);
  IniFile ini(IniFileName);
  ini.WriteString(name, kDate, DateToXMLText(scenario->Date));
  ini.UpdateFile();
}

bool VFXScenarioManager::DeleteScenario(const std::string& name) {
  IniFile ini(IniFileName);
  const std::string fileName = ini.ReadString(name, kFileName, "");
  if (fileName.empty()) return false;
  const std::string path = FilePath(fileName);
  // A file already gone is not an error; one that cannot be looked for is.
  std::error_code error;
  // A failed lookup answers false and skips remove, so its error is kept and the one test below
  // covers both calls.
  if (fs::exists(path, error)) fs::remove(path, error);
  if (error) RaiseError("Unable to delete " + path + ": " + error.message());
  // Erased last: after a failed deletion the section still names the file, and the call can be
  // repeated.
  ini.EraseSection(name);
  ini.UpdateFile();
  return true;
}

}  // namespace brantor
