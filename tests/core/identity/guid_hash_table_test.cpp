#include "core/identity/guid_hash_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>
#include <vector>

#include "core/identity/object.h"
#include "core/runtime/error.h"

namespace brantor {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

TGUID Guid(const char* text) {
  TGUID guid;
  EXPECT_TRUE(TryTextToGUID(text, guid)) << text;
  return guid;
}

TEST(GUIDHashFunction, MapsKnownGuidsToTheirBuckets) {
  // Buckets worked by hand: field sum, low 32 bits read as signed, remainder folded into range.
  struct Case {
    const char* guid;
    int bucket;
  };
  const Case cases[] = {
      {"{00000000-0000-0000-0000-000000000000}", 0},
      {"{12345678-9ABC-DEF0-1234-56789ABCDEF0}", 1300},  // sum 305517660
      {"{80000000-0000-0000-0000-000000000001}", 1090},  // -2147483647 rem 4001 = -2911
      {"{FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF}", 1076},  // sum 4295100405, low bits 133109
  };
  const VGUIDHashFunction hash;
  for (const Case& c : cases) EXPECT_EQ(hash.Hash(Guid(c.guid), 4001), c.bucket) << c.guid;
}

TEST(GUIDHashFunction, EveryGuidLandsInsideTheTable) {
  const VGUIDHashFunction hash;
  for (int i = 0; i < 2000; ++i) {
    TGUID guid = NewGUID();
    if (i % 2 == 0) guid.D1 |= 0x80000000u;  // negative hashes must fold back into range
    const int bucket = hash.Hash(guid, 4001);
    EXPECT_GE(bucket, 0);
    EXPECT_LT(bucket, 4001);
  }
}

class GUIDHashTableTest : public ::testing::Test {
 protected:
  VGUIDHashTable table{4001, std::make_unique<VGUIDHashFunction>()};
  VObject first;
  VObject second;
  // Same field sum, so both share one bucket.
  const TGUID a = Guid("{00000001-0002-0000-0000-000000000000}");
  const TGUID b = Guid("{00000002-0001-0000-0000-000000000000}");
};

TEST_F(GUIDHashTableTest, ChainedItemsAreFoundAndRemovedIndependently) {
  ASSERT_EQ(table.HashOf(a), table.HashOf(b));
  table.Add(a, &first);
  table.Add(b, &second);
  EXPECT_EQ(table.Find(a), &first);
  EXPECT_EQ(table.Find(b), &second);
  table.Remove(a);
  EXPECT_EQ(table.Find(a), nullptr);
  EXPECT_EQ(table.Find(b), &second);
}

TEST_F(GUIDHashTableTest, DuplicateAddFailsAndLeavesTheEntry) {
  table.Add(a, &first);
  EXPECT_THAT([&] { table.Add(a, &second); }, ThrowsMessage<EVError>(StrEq("ID already there!")));
  EXPECT_EQ(table.Find(a), &first);
}

TEST_F(GUIDHashTableTest, TryAddRefusesARegisteredGuidAndLeavesTheEntry) {
  EXPECT_TRUE(table.TryAdd(a, &first));
  EXPECT_FALSE(table.TryAdd(a, &second));
  EXPECT_TRUE(table.TryAdd(b, &second));
  EXPECT_EQ(table.Find(a), &first);
  EXPECT_EQ(table.Find(b), &second);
}

TEST_F(GUIDHashTableTest, RemovingAnUnknownGuidFails) {
  table.Add(a, &first);
  EXPECT_THAT([&] { table.Remove(b); },
              ThrowsMessage<EVError>(StrEq("Attempting to delete an item which does not exist")));
  table.Remove(a);
  EXPECT_THROW(table.Remove(a), EVError);
}

TEST_F(GUIDHashTableTest, ClearEmptiesEveryBucketAndKeepsTheSize) {
  table.Add(a, &first);
  table.Add(b, &second);
  table.Clear();
  EXPECT_EQ(table.Find(a), nullptr);
  EXPECT_EQ(table.Find(b), nullptr);
  EXPECT_EQ(table.GetBucketCount(), 4001);
  table.Add(a, &second);
  EXPECT_EQ(table.Find(a), &second);
}

// Every GUID in the last bucket, so that a run of them wraps round to the first.
class OneBucket : public VHashFunction {
 public:
  int Hash(const TGUID&, int bucketCount) const override { return bucketCount - 1; }
};

// Six GUIDs of one bucket, the first three alike in the fold of their 32-bit words as well,
// removed in several orders: after each removal the others are still found and it is not.
TEST(GUIDHashTableBucket, RemovalsInAnyOrderLeaveTheRestFindable) {
  const std::array<TGUID, 6> keys = {
      Guid("{0000ABCD-0000-0000-0000-000000000000}"),
      Guid("{00000000-0000-0000-CDAB-000000000000}"),  // the same fold as the first
      Guid("{00000000-0000-0000-0000-0000CDAB0000}"),  // and again
      Guid("{11111111-2222-3333-4444-555555555555}"),
      Guid("{66666666-7777-8888-9999-AAAAAAAAAAAA}"),
      Guid("{BBBBBBBB-CCCC-DDDD-EEEE-FFFFFFFFFFFF}"),
  };
  const std::vector<std::vector<int>> orders = {
      {5, 4, 3, 2, 1, 0},  // newest first, as a model is freed
      {0, 1, 2, 3, 4, 5},  // oldest first
      {2, 0, 4, 1, 5, 3},  // from the middle
      {1, 3, 5, 0, 2, 4},
  };
  std::array<VObject, 6> objects;
  for (const std::vector<int>& order : orders) {
    VGUIDHashTable table{4001, std::make_unique<OneBucket>()};
    for (std::size_t i = 0; i < keys.size(); ++i) table.Add(keys[i], &objects[i]);
    std::array<bool, 6> removed{};
    for (const int gone : order) {
      table.Remove(keys[gone]);
      removed[gone] = true;
      for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(table.Find(keys[i]), removed[i] ? nullptr : &objects[i])
            << "key " << i << " after removing " << gone;
      }
    }
  }
}

TEST(GUIDHashTableBucket, GUIDsWithOneFoldAreToldApart) {
  VGUIDHashTable table{4001, std::make_unique<OneBucket>()};
  VObject first;
  VObject second;
  const TGUID a = Guid("{00001234-0000-0000-0000-000000000000}");
  const TGUID b = Guid("{00000000-1234-0000-0000-000000000000}");
  EXPECT_TRUE(table.TryAdd(a, &first));
  EXPECT_EQ(table.Find(b), nullptr);
  EXPECT_TRUE(table.TryAdd(b, &second));
  EXPECT_FALSE(table.TryAdd(a, &second));
  EXPECT_EQ(table.Find(a), &first);
  EXPECT_EQ(table.Find(b), &second);
  EXPECT_THROW(table.Remove(Guid("{00000000-0000-0000-3412-000000000000}")), EVError);
}

// Each GUID in a bucket of its own, picked by its first word.
class FirstWordBucket : public VHashFunction {
 public:
  int Hash(const TGUID& id, int bucketCount) const override {
    return static_cast<int>(id.D1 % static_cast<std::uint32_t>(bucketCount));
  }
};

// GUIDs that never meet another's slot, so that their registrations pile up as long as the table
// lets them: several batches of them are all refused a second time and found.
TEST(GUIDHashTableBucket, RegistrationsOfFreeSlotsBeyondABatchAreAllKept) {
  VGUIDHashTable table{4001, std::make_unique<FirstWordBucket>()};
  std::vector<VObject> objects(300);
  std::vector<TGUID> ids;
  for (std::uint32_t i = 0; i < objects.size(); ++i) {
    ids.push_back(NewGUID());
    ids.back().D1 = i;
    ASSERT_TRUE(table.TryAdd(ids.back(), &objects[i])) << i;
  }
  for (std::size_t i = 0; i < ids.size(); ++i) ASSERT_FALSE(table.TryAdd(ids[i], &objects[0])) << i;
  for (std::size_t i = 0; i < ids.size(); ++i) ASSERT_EQ(table.Find(ids[i]), &objects[i]) << i;
}

// Thousands of GUIDs, far more than the buckets, with every other removed: the rest stay found
// through every growth of the table, in one bucket as in many.
TEST(GUIDHashTableGrowth, EveryGUIDStaysFoundAsTheTableFills) {
  for (const int buckets : {1, 17, 4001}) {
    SCOPED_TRACE(buckets);
    VGUIDHashTable table{buckets, std::make_unique<VGUIDHashFunction>()};
    std::vector<VObject> objects(5000);
    std::vector<TGUID> ids;
    for (VObject& object : objects) {
      ids.push_back(NewGUID());
      table.Add(ids.back(), &object);
    }
    for (std::size_t i = 0; i < ids.size(); ++i) ASSERT_EQ(table.Find(ids[i]), &objects[i]);
    for (std::size_t i = 0; i < ids.size(); i += 2) table.Remove(ids[i]);
    for (std::size_t i = 0; i < ids.size(); ++i) {
      ASSERT_EQ(table.Find(ids[i]), i % 2 == 0 ? nullptr : &objects[i]) << i;
    }
    EXPECT_EQ(table.GetBucketCount(), buckets);
  }
}

// Removals put off until the table is next used, fewer and more than one batch of them: every
// use sees them done, and their GUIDs can be registered again at once, as a model read over the
// model it replaces registers the same GUIDs.
TEST(GUIDHashTableRemoveSoon, EveryUseSeesTheRemovalsDone) {
  for (const std::size_t removed : {1, 255, 256, 257, 1000}) {
    SCOPED_TRACE(removed);
    VGUIDHashTable table{4001, std::make_unique<VGUIDHashFunction>()};
    std::vector<VObject> objects(removed + 10);
    std::vector<TGUID> ids;
    for (VObject& object : objects) {
      ids.push_back(NewGUID());
      table.Add(ids.back(), &object);
    }
    for (std::size_t i = 0; i < removed; ++i) table.RemoveSoon(ids[i]);
    for (std::size_t i = 0; i < ids.size(); ++i) {
      ASSERT_EQ(table.Find(ids[i]), i < removed ? nullptr : &objects[i]) << i;
    }
    for (std::size_t i = 0; i < removed; ++i) ASSERT_TRUE(table.TryAdd(ids[i], &objects[i])) << i;
    EXPECT_EQ(table.Find(ids.back()), &objects.back());
  }
}

TEST(GUIDHashTableRemoveSoon, AnUnknownGUIDRaisesAtTheNextUseAfterTheOthersGo) {
  VGUIDHashTable table{4001, std::make_unique<VGUIDHashFunction>()};
  VObject first;
  VObject second;
  const TGUID a = NewGUID();
  const TGUID b = NewGUID();
  table.Add(a, &first);
  table.Add(b, &second);
  table.RemoveSoon(NewGUID());
  table.RemoveSoon(a);
  EXPECT_THAT([&] { table.Add(NewGUID(), &second); },
              ThrowsMessage<EVError>(StrEq("Attempting to delete an item which does not exist")));
  EXPECT_EQ(table.Find(a), nullptr);
  EXPECT_EQ(table.Find(b), &second);
}

TEST(GUIDHashTableRemoveSoon, ClearDropsTheWaitingRemovals) {
  VGUIDHashTable table{4001, std::make_unique<VGUIDHashFunction>()};
  VObject object;
  const TGUID id = NewGUID();
  table.Add(id, &object);
  table.RemoveSoon(id);
  table.Clear();
  table.Add(id, &object);
  EXPECT_EQ(table.Find(id), &object);
}

// Adds, removals now and soon, look-ups and clears interleaved at random over a few hundred
// GUIDs, so that registrations meet slots still being written, removals waiting, growth and runs
// across the table's end: every answer is the one a plain map gives.
TEST(GUIDHashTableMixedUse, AnswersAsAMapDoes) {
  struct Layout {
    const char* name;
    int buckets;
    bool oneBucket;
  };
  const Layout layouts[] = {{"one bucket", 4001, true},
                            {"one slot a bucket", 1, false},
                            {"few buckets", 17, false},
                            {"registry's buckets", 4001, false}};
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.name);
    VGUIDHashTable table{layout.buckets, layout.oneBucket
                                             ? std::unique_ptr<VHashFunction>(new OneBucket)
                                             : std::make_unique<VGUIDHashFunction>()};
    std::vector<TGUID> ids(400);
    for (TGUID& id : ids) id = NewGUID();
    std::vector<VObject> objects(2);
    std::map<std::size_t, VObject*> expected;
    std::mt19937 random(11);
    for (int step = 0; step < 30000; ++step) {
      const std::size_t key = random() % ids.size();
      const TGUID& id = ids[key];
      VObject* const object = &objects[step % 2];
      const bool there = expected.contains(key);
      switch (random() % 10) {
        case 0:
        case 1:
        case 2:
        case 3:
          ASSERT_EQ(table.TryAdd(id, object), !there) << step;
          if (!there) expected[key] = object;
          break;
        case 4:
          if (there) {
            table.Remove(id);
          } else {
            ASSERT_THROW(table.Remove(id), EVError) << step;
          }
          expected.erase(key);
          break;
        case 5:
        case 6:
          if (there) table.RemoveSoon(id);
          expected.erase(key);
          break;
        case 7:
        case 8: {
          const auto found = expected.find(key);
          ASSERT_EQ(table.Find(id), found == expected.end() ? nullptr : found->second) << step;
          break;
        }
        default:
          if (step % 1000 == 9) {
            table.Clear();
            expected.clear();
          }
      }
    }
    for (std::size_t key = 0; key < ids.size(); ++key) {
      const auto found = expected.find(key);
      EXPECT_EQ(table.Find(ids[key]), found == expected.end() ? nullptr : found->second) << key;
    }
  }
}

}  // namespace
}  // namespace brantor
