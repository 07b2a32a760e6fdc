#pragma once

#include <cstddef>
#include <cstdint>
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

// A hash table from GUID to object. The hash function sorts GUIDs into a fixed number of
// buckets, and each bucket owns a stretch of one open-addressed array: the GUID's own bits pick
// its slot there, and a taken slot passes it on to the next, past the stretch's end if need be.
// The stretches double together as the table fills, so that whatever a bucket holds, a search
// reads a slot or two where a chain would be walked. The objects are not owned.
class VGUIDHashTable {
 public:
  VGUIDHashTable(int bucketCount, std::unique_ptr<VHashFunction> hashFunction);

  // Raises "ID already there!" when id is registered already.
  void Add(const TGUID& id, VObject* obj);
  // False, adding nothing, when id is registered already.
  bool TryAdd(const TGUID& id, VObject* obj);
  // Raises "Attempting to delete an item which does not exist" when id is not registered.
  void Remove(const TGUID& id);
  // As Remove, done before the table is next used or once many wait, and then raising: the
  // removals of a model being freed go in batches that load their slots ahead instead of
  // waiting on memory for each in turn.
  void RemoveSoon(const TGUID& id);
  VObject* Find(const TGUID& id);
  // Every GUID goes; the room stays.
  void Clear();
  int HashOf(const TGUID& id) const;
  int GetBucketCount() const { return bucketCount_; }

 private:
  // Holds a GUID only while its bit in held_ is set.
  struct Slot {
    TGUID ID;
    VObject* Obj = nullptr;
  };

  std::size_t HomeOf(const TGUID& id) const;
  // The slot holding id, or the empty slot where it would go. Only a held slot's mark is read,
  // and its GUID only when the mark matches: a new GUID is placed, as a model being read places
  // most, from the bits and marks alone.
  std::size_t SlotOf(const TGUID& id) { return SlotFrom(HomeOf(id), id); }
  std::size_t SlotFrom(std::size_t home, const TGUID& id);
  // False when id, whose home is given, is not there.
  bool RemoveFrom(std::size_t home, const TGUID& id);
  void RemoveWaiting() {
    if (!waiting_.empty()) RemoveAllWaiting();
  }
  void RemoveAllWaiting();
  void WriteWaiting() {
    if (!unwritten_.empty()) WriteAllWaiting();
  }
  void WriteAllWaiting();
  std::size_t After(std::size_t slot) const { return slot + 1 < slots_.size() ? slot + 1 : 0; }
  static bool Held(const std::vector<std::uint64_t>& held, std::size_t slot) {
    return ((held[slot / 64] >> (slot % 64)) & 1U) != 0;
  }
  bool Held(std::size_t slot) const { return Held(held_, slot); }
  void Hold(std::size_t slot) { held_[slot / 64] |= std::uint64_t{1} << (slot % 64); }
  void Free(std::size_t slot) { held_[slot / 64] &= ~(std::uint64_t{1} << (slot % 64)); }
  void Grow();

  std::unique_ptr<VHashFunction> hashFunction_;
  int bucketCount_;
  // Slots per bucket, a power of two.
  std::size_t stretch_ = 1;
  std::vector<Slot> slots_;
  // A bit a slot, set while it holds a GUID: small enough to be in the cache when the slots are
  // not, it tells most new GUIDs their slot is free.
  std::vector<std::uint64_t> held_;
  // A byte a held slot: bits of its GUID that are not those of its home, read where a held slot
  // is met, so that its GUID is read only when they match.
  std::vector<std::uint8_t> marks_;
  // A new GUID's slot, held at once, is written with its mark only when a batch of them has been
  // loaded ahead or before a held slot is next read: a model being read no longer waits on
  // memory for each object it makes.
  struct Unwritten {
    std::size_t Index;
    Slot Value;
    std::uint8_t Mark;
  };
  static constexpr std::size_t kWriteBatch = 64;
  std::vector<Unwritten> unwritten_;
  std::size_t count_ = 0;
  // Enough to keep the memory busy with slots on their way, few enough to stay in the cache.
  static constexpr std::size_t kRemovalBatch = 256;
  // Given to RemoveSoon, with their homes while they are removed.
  std::vector<TGUID> waiting_;
  std::vector<std::size_t> waitingHomes_;
};

}  // namespace brantor
