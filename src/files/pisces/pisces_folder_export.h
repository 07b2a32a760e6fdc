#pragma once

#include <string>
#include <vector>

#include "core/model/container/data.h"

namespace brantor {

// Converts every model file (".brx") of a folder into a PISCES 1.6.1 file beside it, for
// testing the PISCES output on a set of models. It loads each model into a data of its own,
// never the model the user has open.
class VPISCESTest {
 public:
  // The documents folder + "PISCES Files/PISCES Testing"; raises "No MyDocuments folder!" when
  // the session has no documents folder.
  static std::string GetDefaultFolder();
  // Folder from the ini file's [Paths] "PISCESTesting"; the default only when the key is missing.
  void LoadSettings(const std::string& iniFileName);
  // The names, without folder, of the folder's ".brx" files (the extension in any case), sorted.
  std::vector<std::string> GetFiles() const;
  // False when the loader rejects the file (it has told the user why).
  bool LoadModel(const std::string& fileName);
  bool SaveAsPISCES(const std::string& fileName);
  // Converts the files in name order; the first that fails raises "Unable to open file <path>"
  // or "Unable to save PISCES file <path>", and the files converted before it stay written.
  void Run();

  std::string Folder;  // without a trailing delimiter
  VData Data;
};

}  // namespace brantor
