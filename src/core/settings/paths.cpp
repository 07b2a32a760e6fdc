/*
 * Works out where the program keeps its settings, data, temporary files and models, and creates
 * most of those folders. Initialize comes first: it finds the program's own folder, which serves
 * as the fallback when the session names no base folder, then derives the system, user, data and
 * temporary folders in that order. LoadUserPaths then sets the models and PISCES folders from a
 * settings file, and ForceUserFolders creates them. Folders that cannot be created are passed over
 * silently here.
 */
#include "core/settings/paths.h"

#include <stdlib.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <filesystem>

#include "core/runtime/error.h"
#include "core/runtime/notifier.h"
#include "core/runtime/platform.h"
#include "core/runtime/text_compare.h"
#include "core/settings/ini_file.h"
#include "core/settings/settings_file.h"

namespace brantor {

namespace {

namespace fs = std::filesystem;

constexpr const char* kProductFolder = "Orvane/Brantor/";

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to nothing counts as unset, so the HOME fallback applies.
  return value && *value ? std::string(value) : std::string();
}

// The desktop's base folders stand in for the per-user and all-users application-data and
// documents folders; empty when the session has no home.
enum class TBaseFolder { Config, Data, Documents };

// Gives a folder ending in "/" or an empty text, which callers must test before appending to it.
// With HOME=/home/user, Config gives /home/user/.config/ unless XDG_CONFIG_HOME names another
// folder; the XDG variables work even without HOME.
std::string BaseFolder(TBaseFolder kind) {
  const std::string home = Environment("HOME");
  switch (kind) {
    case TBaseFolder::Config: {
      const std::string config = Environment("XDG_CONFIG_HOME");
      if (!config.empty()) return IncludeTrailingPathDelimiter(config);
      return home.empty() ? std::string() : home + "/.config/";
    }
    case TBaseFolder::Data: {
      const std::string data = Environment("XDG_DATA_HOME");
      if (!data.empty()) return IncludeTrailingPathDelimiter(data);
      return home.empty() ? std::string() : home + "/.local/share/";
    }
    case TBaseFolder::Documents: {
      const std::string documents = Environment("XDG_DOCUMENTS_DIR");
      if (!documents.empty()) return IncludeTrailingPathDelimiter(documents);
      return home.empty() ? std::string() : home + "/Documents/";
    }
  }
  return {};
}

// A folder named in [Paths]; a blank value, as a cleared field saves it, means the default
// rather than the root folder.
std::string FolderSetting(const IniFile& ini, std::string_view key,
                          const std::string& defaultFolder) {
  const std::string value = ini.ReadString("Paths", key, "");
  // Trimming serves only the test for a blank value; a folder name is used as it was stored.
  return IncludeTrailingPathDelimiter(TrimText(value).empty() ? defaultFolder : value);
}

bool FolderExists(const std::string& path) {
  std::error_code ignored;
  // With an error code the check does not throw: a folder that cannot be examined counts as
  // missing.
  return fs::is_directory(path, ignored);
}

}  // namespace

std::string IncludeTrailingPathDelimiter(std::string path) {
  // An empty path becomes "/", the root folder, so callers with a possibly empty path must deal
  // with that first.
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

void ForceDirectories(const std::string& path) {
  std::error_code ignored;
  // The error is dropped so that startup can go on; a missing folder shows when it is used, as in
  // MakeTempFileName.
  fs::create_directories(path, ignored);
}

VPaths::VPaths(std::vector<std::string> parameters) : parameters_(std::move(parameters)) {}

void VPaths::Initialize() {
  // Must be set before the steps below, which test it for a network drive and fall back to it.
  ProgramPath = IncludeTrailingPathDelimiter(fs::path(GetExeFileName()).parent_path().string());
  Reports4Path = ProgramPath + "Reports4/";
  HelpPath = ProgramPath + "Help/";
  // Sets SystemDataPath, from which the template, report and exchange-rate folders below are
  // built.
  InitSystemPath();
  InitUserPath();
  TemplatesPath = SystemDataPath + "Templates/";
  ExcelReportsPath = SystemDataPath + "ExcelReports/";
  ExchangeRatesPath = SystemDataPath + "ExchangeRates/";
  for (const std::string* folder : {&TemplatesPath, &ExcelReportsPath, &ExchangeRatesPath}) {
    ForceDirectories(*folder);
  }
  TempPath = GetTempFolder();
  ForceDirectories(TempPath);
}

void VPaths::InitSystemPath() {
  // Has to come before the data folder is chosen, because this call sets the OnNetwork flag that
  // DefaultSystemDataPath reads.
  SystemPath = GetDefaultSystemPath();
  SystemDataPath = DefaultSystemDataPath();
  std::string value;
  if (FindParamValue("syspath", value) > 0) {
    const std::string folder = IncludeTrailingPathDelimiter(value);
    if (FolderExists(folder)) {
      SystemPath = folder;
      SystemDataPath = folder;
      // Leaves before the default folders are created, as a named system folder replaces both of
      // them.
      return;
    }
    Notifier().Error("System Path \"" + folder + "\" does not exist - reverting to default.\n\n" +
                     "Please contact your System Administrator.");
  }
  // The default folders are made whenever they are used, so settings can always be saved.
  ForceDirectories(SystemPath);
  ForceDirectories(SystemDataPath);
}

void VPaths::InitUserPath() {
  UserPath = GetDefaultUserPath();
  ForceDirectories(UserPath);
}

// Not const, because it records in OnNetwork that the program runs from a network drive; settings
// then lie beside the program.
std::string VPaths::GetDefaultSystemPath() {
  if (IsNetworkDrive(ProgramPath)) {
    OnNetwork = true;
    return ProgramPath;
  }
  const std::string config = BaseFolder(TBaseFolder::Config);
  return config.empty() ? ProgramPath + "Application Data/" : config + kProductFolder;
}

std::string VPaths::DefaultSystemDataPath() const {
  if (OnNetwork) return ProgramPath;
  const std::string data = BaseFolder(TBaseFolder::Data);
  return data.empty() ? ProgramPath + "Application Data/" : data + kProductFolder;
}

std::string GetDocumentsFolder() {
  return BaseFolder(TBaseFolder::Documents);
}

// Does not look at OnNetwork or -syspath, so the user folder stays in the user's own configuration
// even when the system folder is elsewhere.
std::string VPaths::GetDefaultUserPath() const {
  const std::string config = BaseFolder(TBaseFolder::Config);
  return config.empty() ? ProgramPath + "Application Data/" : config + kProductFolder;
}

std::string VPaths::GetDefaultModelsPath() const {
  const std::string documents = BaseFolder(TBaseFolder::Documents);
  return documents.empty() ? ProgramPath + "Files/" : documents + "ORVANE Brantor Models/";
}

std::string VPaths::GetDefaultPISCESPath() const {
  const std::string documents = BaseFolder(TBaseFolder::Documents);
  return documents.empty() ? ProgramPath + "PISCES Files/" : documents + "PISCES Files/";
}

std::string VPaths::GetTempFolder() {
  std::error_code error;
  // Fails when the environment names a temporary folder that does not exist, for example; /tmp is
  // then used.
  const fs::path temp = fs::temp_directory_path(error);
  return IncludeTrailingPathDelimiter((error ? fs::path("/tmp") : temp).string()) +
         "ORVANE Brantor/";
}

std::string VPaths::MakeTempFileName(std::string_view suffix) const {
  std::string name = TempPath + "XXXXXXXX" + std::string(suffix);
  // Creates the file and writes the chosen characters over the X's in name, so no other process
  // can take the name in between. The suffix length tells it where the X's end: 4 for ".tmp".
  const int descriptor = ::mkstemps(name.data(), static_cast<int>(suffix.size()));
  if (descriptor < 0) RaiseError("Cannot create a temporary file in \"" + TempPath + "\"");
  ::close(descriptor);
  // The file stays on disk after its descriptor is closed, and removing it is left to the caller.
  return name;
}

bool VPaths::IsNetworkDrive(const std::string& fileName) {
  struct statfs info {};
  // A path that cannot be queried, such as a missing one, counts as local.
  if (fileName.empty() || ::statfs(fileName.c_str(), &info) != 0) return false;
  constexpr long kNfs = 0x6969, kSmb = 0x517B, kCifs = 0xFF534D42, kSmb2 = 0xFE534D42;
  // The type of f_type differs between platforms, so it is brought to that of the constants.
  const long type = static_cast<long>(info.f_type);
  return type == kNfs || type == kSmb || type == kCifs || type == kSmb2;
}

int VPaths::FindParamValue(std::string_view name, std::string& value) const {
  // Stops before the last parameter, which has no value after it; adding to i rather than
  // subtracting from the size also keeps an empty list from wrapping round.
  for (std::size_t i = 0; i + 1 < parameters_.size(); ++i) {
    const std::string& parameter = parameters_[i];
    if (!parameter.empty() && (parameter[0] == '-' || parameter[0] == '/') &&
        SameText(std::string_view(parameter).substr(1), name)) {
      // The next parameter is taken as it stands, even if it starts with "-". For {"-syspath",
      // "/srv/app"} the result is 1 and value is "/srv/app"; without a match value is left alone.
      value = parameters_[i + 1];
      return static_cast<int>(i) + 1;
    }
  }
  return -1;
}

void VPaths::LoadUserPaths(const std::string& iniFileName) {
  const IniFile ini(iniFileName);
  ReportUnreadableSettings(ini);
  // The defaults may lie under ProgramPath, so Initialize must have run before this.
  ModelsPath = FolderSetting(ini, "Models", GetDefaultModelsPath());
  PISCESPath = FolderSetting(ini, "PISCES", GetDefaultPISCESPath());
}

void VPaths::SaveUserPaths(const std::string& iniFileName) const {
  // The file is loaded first so that its other settings survive the save. Folders that came from
  // the defaults are written out too, and from then on count as chosen.
  IniFile ini(iniFileName);
  ini.WriteString("Paths", "Models", ModelsPath);
  ini.WriteString("Paths", "PISCES", PISCESPath);
  ini.UpdateFile();
}

// Needs LoadUserPaths first, as both paths are empty until then.
void VPaths::ForceUserFolders() const {
  ForceDirectories(ModelsPath);
  ForceDirectories(PISCESPath);
}

}  // namespace brantor
