#include "core/enums/enum_names.h"

#include <algorithm>

#include "core/runtime/text_compare.h"

namespace brantor {

int TextToEnum(std::span<const std::string_view> names, std::string_view text) {
  // Documents hold the names as written, so the exact one is looked for first, letter case
  // ignored only for the names before it.
  const auto exact = std::ranges::find(names, text);
  const auto found = std::find_if(names.begin(), exact,
                                  [text](std::string_view name) { return SameText(name, text); });
  return found == names.end() ? 0 : static_cast<int>(found - names.begin());
}

}  // namespace brantor
