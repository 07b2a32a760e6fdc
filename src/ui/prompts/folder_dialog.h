#pragma once

#include <optional>
#include <string>

namespace brantor {

// The folder browser; nothing when the user cancels.
class VFolderDialog {
 public:
  virtual ~VFolderDialog() = default;
  virtual std::optional<std::string> ChooseFolder(const std::string& title,
                                                  const std::string& folder) = 0;
};

}  // namespace brantor
