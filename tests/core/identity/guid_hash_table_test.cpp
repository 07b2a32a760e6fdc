#include "core/identity/guid_hash_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace brantor
