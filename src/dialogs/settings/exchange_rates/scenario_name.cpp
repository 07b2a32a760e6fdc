#include "dialogs/settings/exchange_rates/scenario_name.h"

#include <algorithm>

namespace brantor {

namespace {

// Plain ASCII only: the name must mean the same file on every file system.
bool AllowedInName(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' ||
         c == '-' || c == '_';
}

}  // namespace

TScenarioNameCheck CheckNewScenarioName(std::string_view name) {
  if (name.empty()) return TScenarioNameCheck::Empty;
  if (!std::all_of(name.begin(), name.end(), AllowedInName)) {
    return TScenarioNameCheck::NotAlphanumeric;
  }
  return TScenarioNameCheck::Good;
}

}  // namespace brantor
