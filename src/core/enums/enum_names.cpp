#include "core/enums/enum_names.h"

#include <algorithm>

#include "core/runtime/text_compare.h"

namespace brantor {

int TextToEnum(std::span<const std::string_view> names, std::string_view text) {
  const auto found = std::find_if(names.begin(), names.end(),
                                  [text](std::string_view name) { return SameText(name, text); });
  return found == names.end() ? 0 : static_cast<int>(found - names.begin());
}

}  // namespace brantor
