#include "core/runtime/guid_set.h"

#include <cstdint>
#include <cstring>

namespace brantor {

namespace {

// Mixes every bit of the GUID: the identities of a file are random as written, but a document
// could hold any, and a probe sequence must not grow with a pattern of theirs.
std::size_t HashOf(const TGUID& guid) {
  std::uint64_t words[2];
  static_assert(sizeof(words) == sizeof(TGUID));
  std::memcpy(words, &guid, sizeof(words));
  std::uint64_t hash = (words[0] ^ (words[1] * 0x9E3779B97F4A7C15ULL)) * 0xBF58476D1CE4E5B9ULL;
  hash ^= hash >> 31;
  return static_cast<std::size_t>(hash);
}

constexpr std::size_t kFirstCapacity = 1024;

}  // namespace

bool TGUIDSet::Insert(const TGUID& guid) {
  if (guid.IsNull()) {
    const bool added = !holdsNull_;
    holdsNull_ = true;
    return added;
  }
  // Kept at most half full, so that a probe ends after a few slots.
  if ((count_ + 1) * 2 > slots_.size()) Grow();
  TGUID& slot = slots_[SlotOf(guid)];
  if (!slot.IsNull()) return false;
  slot = guid;
  ++count_;
  return true;
}

bool TGUIDSet::Contains(const TGUID& guid) const {
  if (guid.IsNull()) return holdsNull_;
  return !slots_.empty() && !slots_[SlotOf(guid)].IsNull();
}

std::size_t TGUIDSet::SlotOf(const TGUID& guid) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = HashOf(guid) & mask;
  while (!slots_[slot].IsNull() && !(slots_[slot] == guid)) slot = (slot + 1) & mask;
  return slot;
}

void TGUIDSet::Grow() {
  std::vector<TGUID> old(slots_.empty() ? kFirstCapacity : slots_.size() * 2);
  old.swap(slots_);
  for (const TGUID& guid : old) {
    if (!guid.IsNull()) slots_[SlotOf(guid)] = guid;
  }
}

}  // namespace brantor
