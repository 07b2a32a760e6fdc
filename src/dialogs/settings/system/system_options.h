#pragma once

#include <string>

namespace brantor {

class VOptions;

// The settings the system options dialog keeps on its own pages until OK.
struct TSystemOptions {
  std::string ModelsPath;
  std::string PISCESPath;
  // The folders apply to every user of the installation, kept in the system settings file;
  // otherwise to this user only, in the user's settings file.
  bool AllUsers = false;
  std::string LogoFileName;
  int GradientStartColour = 0;
  int GradientEndColour = 0;
  bool ConvertInitialYield = true;

  static TSystemOptions Load(const VOptions& options);
  // Writes the folders and the system settings into their files, then into options. Raises
  // EVError when a file cannot be written, leaving options as they were.
  void Store(VOptions& options) const;
};

}  // namespace brantor
