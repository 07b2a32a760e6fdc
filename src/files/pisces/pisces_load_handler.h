#pragma once

#include <string>

namespace brantor {

// The message list of one PISCES import: why a file was refused, and each value the import
// dropped or replaced by a default. The application shows the lines after the import.
class VPISCESLoadHandler {
 public:
  virtual ~VPISCESLoadHandler() = default;
  virtual void Clear() = 0;
  virtual void AddError(const std::string& text) = 0;
  virtual void AddWarning(const std::string& text) = 0;
};

}  // namespace brantor
