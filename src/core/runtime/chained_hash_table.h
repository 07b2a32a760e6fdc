#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "core/runtime/error.h"

namespace brantor {

// A chained hash table from key to object with a fixed number of buckets, which the caller
// picks for the number of keys it expects: the table never grows or rehashes. The caller hashes
// each key to its bucket. The objects are not owned.
template <class TKey, class TObject>
class VChainedHashTable {
 public:
  explicit VChainedHashTable(int bucketCount) {
    Require(bucketCount > 0, "Bucket count must be positive");
    buckets_.resize(static_cast<std::size_t>(bucketCount));
  }

  int GetBucketCount() const { return static_cast<int>(buckets_.size()); }

  // The object of key, or null when key is not in the bucket.
  TObject* Find(int bucket, const TKey& key) const {
    const Chain& chain = ChainAt(bucket);
    const auto item = std::ranges::find(chain, key, &Item::Key);
    return item != chain.end() ? item->Obj : nullptr;
  }
  // Raises "ID already there!", adding nothing, when key is in the bucket already.
  void Add(int bucket, const TKey& key, TObject* obj) {
    Require(TryAdd(bucket, key, obj), "ID already there!");
  }
  // False, adding nothing, when key is in the bucket already.
  bool TryAdd(int bucket, const TKey& key, TObject* obj) {
    Chain& chain = ChainAt(bucket);
    if (std::ranges::find(chain, key, &Item::Key) != chain.end()) return false;
    chain.push_back({key, obj});
    return true;
  }
  // Raises "Attempting to delete an item which does not exist" when key is not in the bucket.
  void Remove(int bucket, const TKey& key) {
    Chain& chain = ChainAt(bucket);
    const auto item = std::ranges::find(chain, key, &Item::Key);
    Require(item != chain.end(), "Attempting to delete an item which does not exist");
    chain.erase(item);
  }
  // Every key goes; the bucket count stays.
  void Clear() { buckets_.assign(buckets_.size(), Chain{}); }

 private:
  struct Item {
    TKey Key;
    TObject* Obj = nullptr;
  };
  // In the order the keys were added.
  using Chain = std::vector<Item>;

  const Chain& ChainAt(int bucket) const {
    Require(bucket >= 0 && bucket < GetBucketCount(), "Bucket index out of range");
    return buckets_[static_cast<std::size_t>(bucket)];
  }
  Chain& ChainAt(int bucket) { return const_cast<Chain&>(std::as_const(*this).ChainAt(bucket)); }

  std::vector<Chain> buckets_;
};

}  // namespace brantor
