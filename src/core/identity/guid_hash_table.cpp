#include "core/identity/guid_hash_table.h"

#include <cstdint>

#include "core/runtime/error.h"

namespace brantor {

int VGUIDHashFunction::Hash(const TGUID& id, int bucketCount) const {
  std::uint64_t sum = std::uint64_t{id.D1} + id.D2 + id.D3;
  for (const std::uint8_t byte : id.D4) sum += byte;
  const auto hash = static_cast<std::int32_t>(static_cast<std::uint32_t>(sum));
  // C++ % truncates towards zero like the original remainder; fold negatives into range.
  std::int32_t bucket = hash % bucketCount;
  if (bucket < 0) bucket += bucketCount;
  return bucket;
}

VGUIDHashTable::VGUIDHashTable(int bucketCount, std::unique_ptr<VHashFunction> hashFunction)
    : hashFunction_(std::move(hashFunction)), table_(bucketCount) {
  Require(hashFunction_ != nullptr, "Hash function missing");
}

int VGUIDHashTable::HashOf(const TGUID& id) const {
  return hashFunction_->Hash(id, GetBucketCount());
}

void VGUIDHashTable::Add(const TGUID& id, VObject* obj) {
  table_.Add(HashOf(id), id, obj);
}

bool VGUIDHashTable::TryAdd(const TGUID& id, VObject* obj) {
  return table_.TryAdd(HashOf(id), id, obj);
}

void VGUIDHashTable::Remove(const TGUID& id) {
  table_.Remove(HashOf(id), id);
}

VObject* VGUIDHashTable::Find(const TGUID& id) const {
  return table_.Find(HashOf(id), id);
}

void VGUIDHashTable::Clear() {
  table_.Clear();
}

}  // namespace brantor
