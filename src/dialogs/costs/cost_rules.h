#pragma once

#include <string>

namespace brantor {

class VUnit;

// The cost dialog's rules apart from the widgets.
class TCostRules {
 public:
  // How a unit is listed among a cost's scopes: its name, else its ref, else its tenant.
  static std::string ScopeCaption(const VUnit& unit);
};

}  // namespace brantor
