#pragma once

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "core/runtime/text_compare.h"

namespace brantor {

// The first item whose Name equals name ignoring case, or nullptr.
template <typename T>
T* FindByName(const std::vector<std::unique_ptr<T>>& items, std::string_view name) {
  const auto found =
      std::ranges::find_if(items, [name](const auto& item) { return SameText(item->Name, name); });
  return found != items.end() ? found->get() : nullptr;
}

}  // namespace brantor
