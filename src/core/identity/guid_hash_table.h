#pragma once

#include <memory>

#include "core/runtime/chained_hash_table.h"
#include "core/runtime/guid.h"

namespace brantor {

class VObject;

// Maps a GUID to a bucket index in 0..BucketCount-1.
class VHashFunction {
 public:
  virtual ~VHashFunction() = default;
  virtual int Hash(const TGUID& id, int bucketCount) const = 0;
};

// Sums the GUID's fields and bytes; the low 32 bits, read as signed, pick the bucket.
class VGUIDHashFunction : public VHashFunction {
 public:
  int Hash(const TGUID& id, int bucketCount) const override;
};

// A chained hash table from GUID to object, with a fixed number of buckets; it never rehashes.
// The objects are not owned.
class VGUIDHashTable {
 public:
  VGUIDHashTable(int bucketCount, std::unique_ptr<VHashFunction> hashFunction);

  // Raises "ID already there!" when id is registered already.
  void Add(const TGUID& id, VObject* obj);
  // False, adding nothing, when id is registered already.
  bool TryAdd(const TGUID& id, VObject* obj);
  // Raises "Attempting to delete an item which does not exist" when id is not registered.
  void Remove(const TGUID& id);
  VObject* Find(const TGUID& id) const;
  void Clear();
  int HashOf(const TGUID& id) const;
  int GetBucketCount() const { return table_.GetBucketCount(); }

 private:
  std::unique_ptr<VHashFunction> hashFunction_;
  VChainedHashTable<TGUID, VObject> table_;
};

}  // namespace brantor
