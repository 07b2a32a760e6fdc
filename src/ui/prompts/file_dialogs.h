#pragma once

#include <optional>
#include <string>
#include <vector>

namespace brantor {

// One file-dialog filter: description and patterns pairs, e.g. {"Files (*.brm)", "*.brm"}.
struct TFileFilter {
  std::string Description;
  std::string Patterns;  // separated by ";"
};

// The open and save file dialogs; nothing when the user cancels.
class VFileDialogs {
 public:
  virtual ~VFileDialogs() = default;
  virtual std::optional<std::string> OpenFileName(const std::string& title,
                                                  const std::string& folder,
                                                  const std::vector<TFileFilter>& filters) = 0;
  // Asks before replacing a file; defaultSuffix is appended to a name typed without one.
  virtual std::optional<std::string> SaveFileName(const std::string& title,
                                                  const std::string& folder,
                                                  const std::string& fileName,
                                                  const std::vector<TFileFilter>& filters,
                                                  const std::string& defaultSuffix) = 0;
};

}  // namespace brantor
