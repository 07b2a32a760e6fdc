#pragma once

#include <memory>
#include <vector>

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

// One registered GUID and the object it stands for.
struct VHashedItem {
  TGUID ID;
  VObject* Obj = nullptr;
};

// A chained hash table from GUID to object, with a fixed number of buckets; it never rehashes.
// The objects are not owned.
class VGUIDHashTable {
 public:
  VGUIDHashTable(int bucketCount, std::unique_ptr<VHashFunction> hashFunction);

  // Raises "ID already there!" when id is registered already.
  void Add(const TGUID& id, VObject* obj);
  // Raises "Attempting to delete an item which does not exist" when id is not registered.
  void Remove(const TGUID& id);
  VObject* Find(const TGUID& id) const;
  void Clear();
  int HashOf(const TGUID& id) const;
  int GetBucketCount() const { return static_cast<int>(buckets_.size()); }

 private:
  using Chain = std::vector<VHashedItem>;

  const Chain& ChainOf(const TGUID& id) const { return buckets_[HashOf(id)]; }
  Chain& ChainOf(const TGUID& id) { return buckets_[HashOf(id)]; }

  std::unique_ptr<VHashFunction> hashFunction_;
  std::vector<Chain> buckets_;
};

}  // namespace brantor
