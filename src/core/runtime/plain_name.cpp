/*
 * Passes a name through a fixed list of ASCII characters; an empty name passes, while a tab or a
 * byte above 127 fails.
 */
#include "core/runtime/plain_name.h"

#include <algorithm>

namespace brantor {

bool IsPlainName(std::string_view name) {
  return std::ranges::all_of(name, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
           c == '-' || c == '_';
  });
}

}  // namespace brantor
