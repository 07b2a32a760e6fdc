#pragma once

#include <string>
#include <vector>

#include "files/pisces/pisces_load_handler.h"

namespace brantor {

// Collects the messages of one PISCES import for the user to read afterwards.
class TPISCESLoadHandler : public VPISCESLoadHandler {
 public:
  void Clear() override;
  void AddError(const std::string& text) override;
  void AddWarning(const std::string& text) override;

  std::vector<std::string> Messages;
  int ErrorCount = 0;
};

}  // namespace brantor
