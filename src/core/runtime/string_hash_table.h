#pragma once

#include <string>
#include <string_view>

#include "core/runtime/chained_hash_table.h"

namespace brantor {

// Maps a text key to a bucket index in 0..bucketCount-1.
class VStringHashFunction {
 public:
  virtual ~VStringHashFunction() = default;
  virtual int Hash(std::string_view key, int bucketCount) const = 0;
};

// The PJW hash over the key's bytes, in unsigned 32-bit arithmetic.
class VPJWHashFunction : public VStringHashFunction {
 public:
  int Hash(std::string_view key, int bucketCount) const override;
};

// A chained hash table from exact, case-sensitive text keys to objects it does not own, with a
// fixed number of buckets. Several tables may share one hash function, which outlives them.
template <class TObject>
class VStringHashTable {
 public:
  VStringHashTable(int bucketCount, const VStringHashFunction& hashFunction)
      : hashFunction_(hashFunction), table_(bucketCount) {}

  int GetBucketCount() const { return table_.GetBucketCount(); }
  int HashOf(std::string_view key) const { return hashFunction_.Hash(key, GetBucketCount()); }
  TObject* Find(const std::string& key) const { return table_.Find(HashOf(key), key); }
  // Raises "ID already there!" when key is there already.
  void Add(const std::string& key, TObject* obj) { table_.Add(HashOf(key), key, obj); }
  // Raises "Attempting to delete an item which does not exist" when key is not there.
  void Remove(const std::string& key) { table_.Remove(HashOf(key), key); }
  void Clear() { table_.Clear(); }

 private:
  const VStringHashFunction& hashFunction_;
  VChainedHashTable<std::string, TObject> table_;
};

}  // namespace brantor
