#pragma once

#include <string_view>

namespace brantor {

enum class TScenarioNameCheck { Good, Empty, NotAlphanumeric };

// A new scenario's name, already trimmed, names both its file and its section in the scenario
// index, so it may hold only letters, digits, blanks, "-" and "_".
TScenarioNameCheck CheckNewScenarioName(std::string_view name);

}  // namespace brantor
