#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brantor {

// Which of a list's Add, Replace and Delete buttons are enabled for the text typed beside it.
struct TListButtons {
  bool Add = false;
  // Unchanged while nothing is selected.
  std::optional<bool> Replace;
  bool Delete = false;
};

// True when listed holds text, letter case ignored.
bool IsListed(const std::vector<std::string>& listed, std::string_view text);
// Add needs a trimmed text that is neither empty nor listed; Replace follows Add once an entry
// is selected, and Delete needs only the selection.
TListButtons ListButtons(const std::vector<std::string>& listed, std::string_view typed,
                         bool selected);

}  // namespace brantor
