#include "core/runtime/string_hash_table.h"

#include <cstdint>

namespace brantor {

int VPJWHashFunction::Hash(std::string_view key, int bucketCount) const {
  std::uint32_t hash = 0;
  for (const char c : key) {
    hash = (hash << 4) + static_cast<std::uint8_t>(c);
    if (const std::uint32_t top = hash & 0xF0000000u; top != 0) {
      hash ^= top >> 24;
      hash ^= top;
    }
  }
  // The top four bits are always clear, so the hash is a positive int.
  return static_cast<int>(hash % static_cast<std::uint32_t>(bucketCount));
}

}  // namespace brantor
