#pragma once

#include <string>

namespace brantor {

// Opens a file or a web address in the program the desktop chooses for it; raises EVError
// saying why when it cannot.
class VDocumentOpener {
 public:
  virtual ~VDocumentOpener() = default;
  virtual void Open(const std::string& fileOrAddress) = 0;
};

}  // namespace brantor
