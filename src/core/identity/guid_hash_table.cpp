#include "core/identity/guid_hash_table.h"

#include <cstdint>
#include <cstring>
#include <utility>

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

namespace {

// The GUID's four 32-bit words folded into one: the bits that pick a slot within a bucket's
// stretch, apart from the bucket hash's sum.
std::size_t Fold(const TGUID& id) {
  std::uint32_t words[4];
  static_assert(sizeof(words) == sizeof(TGUID));
  std::memcpy(words, &id, sizeof(words));
  return words[0] ^ words[1] ^ words[2] ^ words[3];
}

// The fold's top byte: the home uses its low bits.
std::uint8_t MarkOf(const TGUID& id) {
  return static_cast<std::uint8_t>(Fold(id) >> 24);
}

std::size_t WordsFor(std::size_t slots) {
  return (slots + 63) / 64;
}

}  // namespace

VGUIDHashTable::VGUIDHashTable(int bucketCount, std::unique_ptr<VHashFunction> hashFunction)
    : hashFunction_(std::move(hashFunction)), bucketCount_(bucketCount) {
  Require(bucketCount > 0, "Bucket count must be positive");
  Require(hashFunction_ != nullptr, "Hash function missing");
  slots_.resize(static_cast<std::size_t>(bucketCount));
  held_.resize(WordsFor(slots_.size()));
  marks_.resize(slots_.size());
  // Room for a whole batch, so that an object's destructor never allocates.
  waiting_.reserve(kRemovalBatch);
  waitingHomes_.reserve(kRemovalBatch);
  unwritten_.reserve(kWriteBatch);
}

int VGUIDHashTable::HashOf(const TGUID& id) const {
  return hashFunction_->Hash(id, GetBucketCount());
}

std::size_t VGUIDHashTable::HomeOf(const TGUID& id) const {
  const auto bucket = static_cast<std::size_t>(HashOf(id));
  Require(bucket < static_cast<std::size_t>(bucketCount_), "Bucket index out of range");
  return bucket * stretch_ + (Fold(id) & (stretch_ - 1));
}

std::size_t VGUIDHashTable::SlotFrom(std::size_t home, const TGUID& id) {
  const std::uint8_t mark = MarkOf(id);
  std::size_t slot = home;
  for (; Held(slot); slot = After(slot)) {
    WriteWaiting();
    if (marks_[slot] == mark && slots_[slot].ID == id) break;
  }
  return slot;
}

void VGUIDHashTable::Grow() {
  WriteWaiting();
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  std::vector<std::uint64_t> oldHeld(WordsFor(slots_.size()));
  oldHeld.swap(held_);
  std::vector<std::uint8_t> oldMarks(slots_.size());
  oldMarks.swap(marks_);
  stretch_ *= 2;
  for (std::size_t i = 0; i < old.size(); ++i) {
    if (!Held(oldHeld, i)) continue;
    const std::size_t slot = SlotOf(old[i].ID);
    slots_[slot] = old[i];
    marks_[slot] = oldMarks[i];
    Hold(slot);
  }
}

void VGUIDHashTable::Add(const TGUID& id, VObject* obj) {
  Require(TryAdd(id, obj), "ID already there!");
}

bool VGUIDHashTable::TryAdd(const TGUID& id, VObject* obj) {
  Require(obj != nullptr, "Object missing");
  RemoveWaiting();
  // At most half full, so that a search ends within a slot or two.
  if ((count_ + 1) * 2 > slots_.size()) Grow();
  const std::size_t slot = SlotOf(id);
  if (Held(slot)) return false;
  Hold(slot);
  ++count_;
  const char* first = reinterpret_cast<const char*>(&slots_[slot]);
  __builtin_prefetch(first, 1);
  __builtin_prefetch(first + sizeof(Slot) - 1, 1);
  __builtin_prefetch(&marks_[slot], 1);
  unwritten_.push_back({slot, {id, obj}, MarkOf(id)});
  if (unwritten_.size() == kWriteBatch) WriteAllWaiting();
  return true;
}

void VGUIDHashTable::Remove(const TGUID& id) {
  RemoveWaiting();
  Require(RemoveFrom(HomeOf(id), id), "Attempting to delete an item which does not exist");
}

void VGUIDHashTable::RemoveSoon(const TGUID& id) {
  waiting_.push_back(id);
  if (waiting_.size() == kRemovalBatch) RemoveAllWaiting();
}

void VGUIDHashTable::WriteAllWaiting() {
  for (const Unwritten& write : unwritten_) {
    slots_[write.Index] = write.Value;
    marks_[write.Index] = write.Mark;
  }
  unwritten_.clear();
}

void VGUIDHashTable::RemoveAllWaiting() {
  // How many slots are on their way while one is removed.
  constexpr std::size_t kAhead = 8;
  waitingHomes_.clear();
  for (const TGUID& id : waiting_) waitingHomes_.push_back(HomeOf(id));
  bool allThere = true;
  for (std::size_t i = 0; i < waiting_.size(); ++i) {
    if (i + kAhead < waiting_.size()) {
      __builtin_prefetch(&marks_[waitingHomes_[i + kAhead]]);
      __builtin_prefetch(&slots_[waitingHomes_[i + kAhead]]);
    }
    allThere = RemoveFrom(waitingHomes_[i], waiting_[i]) && allThere;
  }
  waiting_.clear();
  Require(allThere, "Attempting to delete an item which does not exist");
}

bool VGUIDHashTable::RemoveFrom(std::size_t home, const TGUID& id) {
  std::size_t hole = SlotFrom(home, id);
  if (!Held(hole)) return false;
  // Found, so every slot has been written. A later GUID of the run moves back into the hole
  // unless its home lies after the hole, so that no search meets an empty slot before the GUID
  // it seeks.
  const auto distance = [this](std::size_t from, std::size_t to) {
    return to >= from ? to - from : to + slots_.size() - from;
  };
  for (std::size_t next = After(hole); Held(next); next = After(next)) {
    if (distance(HomeOf(slots_[next].ID), next) >= distance(hole, next)) {
      slots_[hole] = slots_[next];
      marks_[hole] = marks_[next];
      hole = next;
    }
  }
  Free(hole);
  --count_;
  return true;
}

VObject* VGUIDHashTable::Find(const TGUID& id) {
  RemoveWaiting();
  const std::size_t slot = SlotOf(id);
  return Held(slot) ? slots_[slot].Obj : nullptr;
}

void VGUIDHashTable::Clear() {
  waiting_.clear();
  unwritten_.clear();
  held_.assign(held_.size(), 0);
  count_ = 0;
}

}  // namespace brantor
