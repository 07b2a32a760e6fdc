#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brantor {

// The program's folders. Every folder text ends with "/".
class VPaths {
 public:
  // parameters: the command-line parameters, read for the -syspath switch.
  explicit VPaths(std::vector<std::string> parameters);
  VPaths(const VPaths&) = delete;
  VPaths& operator=(const VPaths&) = delete;

  std::string ProgramPath;
  std::string Reports4Path;
  // The help page's folder, beside the program.
  std::string HelpPath;
  // The installation's settings files.
  std::string SystemPath;
  // The installation's templates, table layouts and exchange-rate files: the system folder
  // itself when -syspath names one, else the user's data folder.
  std::string SystemDataPath;
  std::string UserPath;
  std::string TempPath;
  std::string TemplatesPath;
  std::string ExcelReportsPath;
  std::string ExchangeRatesPath;
  std::string ModelsPath;
  std::string PISCESPath;
  bool OnNetwork = false;

  void Initialize();
  void InitSystemPath();
  void InitUserPath();

  std::string GetDefaultSystemPath();
  std::string GetDefaultUserPath() const;
  std::string GetDefaultModelsPath() const;
  std::string GetDefaultPISCESPath() const;
  static std::string GetTempFolder();

  // Creates an empty file of a name no other call has given, in TempPath, ending in suffix.
  std::string MakeTempFileName(std::string_view suffix) const;
  static bool IsNetworkDrive(const std::string& fileName);
  // The position (1 or more) of "-name" or "/name" (any case) followed by a value, or -1.
  int FindParamValue(std::string_view name, std::string& value) const;

  // The models and PISCES folders from iniFileName's [Paths], the defaults for those it lacks;
  // a file that cannot be read gives the defaults and is reported through the notifier.
  void LoadUserPaths(const std::string& iniFileName);
  void SaveUserPaths(const std::string& iniFileName) const;
  void ForceUserFolders() const;

 private:
  std::string DefaultSystemDataPath() const;

  std::vector<std::string> parameters_;
};

// The user's documents folder, ending in "/"; empty when the session has no home.
std::string GetDocumentsFolder();
// Appends "/" unless the text ends with one.
std::string IncludeTrailingPathDelimiter(std::string path);
// Creates the folder with its missing parents; a folder that cannot be made stays missing.
void ForceDirectories(const std::string& path);

}  // namespace brantor
