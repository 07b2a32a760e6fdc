#include "core/identity/guid_hash_table.h"

#include <algorithm>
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
    : hashFunction_(std::move(hashFunction)) {
  Require(bucketCount > 0, "Bucket count must be positive");
  Require(hashFunction_ != nullptr, "Hash function missing");
  buckets_.resize(static_cast<std::size_t>(bucketCount));
}

int VGUIDHashTable::HashOf(const TGUID& id) const {
  return hashFunction_->Hash(id, GetBucketCount());
}

void VGUIDHashTable::Add(const TGUID& id, VObject* obj) {
  Chain& chain = ChainOf(id);
  Require(std::ranges::find(chain, id, &VHashedItem::ID) == chain.end(), "ID already there!");
  chain.push_back({id, obj});
}

void VGUIDHashTable::Remove(const TGUID& id) {
  Chain& chain = ChainOf(id);
  const auto item = std::ranges::find(chain, id, &VHashedItem::ID);
  Require(item != chain.end(), "Attempting to delete an item which does not exist");
  chain.erase(item);
}

VObject* VGUIDHashTable::Find(const TGUID& id) const {
  const Chain& chain = ChainOf(id);
  const auto item = std::ranges::find(chain, id, &VHashedItem::ID);
  return item != chain.end() ? item->Obj : nullptr;
}

void VGUIDHashTable::Clear() {
  buckets_.assign(buckets_.size(), Chain{});
}

}  // namespace brantor
