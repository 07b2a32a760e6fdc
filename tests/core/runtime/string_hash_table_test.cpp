/*
 * Checks a text hash and the table built on it. The hash turns a key into a bucket number below
 * the given count, and the table uses that number to find objects by their exact key. The table is
 * handed pointers and Find returns the same ones, so the tests compare addresses, not contents.
 * The objects are locals of the tests or elements of a vector, so the table must not free them.
 */
#include "core/runtime/string_hash_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/expect_error.h"

namespace brantor {
namespace {

using testing::ExpectError;

TEST(PJWHashFunction, HashesTextsWorkedByHand) {
  struct Case {
    std::string key;
    int buckets;
    int bucket;
  };
  const Case cases[] = {
      {"", 4001, 0},
      {"A", 4001, 65},
      {"A", 17, 14},  // 65 = 3 * 17 + 14
      // a, b, c = 97, 98, 99: 97 * 16 + 98 = 1650; 1650 * 16 + 99 = 26499 = 6 * 4001 + 2493.
      {"abc", 4001, 2493},
      // 65 * 256 + 66 * 16 + 67 = 17763 = 4 * 4001 + 1759.
      {"ABC", 4001, 1759},
      // From the eighth character on the top four bits fold back (worked with a short script:
      // 114082385 and 144632490 before the remainder).
      {"Property 1", 4001, 1872},
      {"ABCDEFGHIJ", 4001, 341},
  };
  const VPJWHashFunction hash;
  for (const Case& c : cases) {
    EXPECT_EQ(hash.Hash(c.key, c.buckets), c.bucket) << c.key << " in " << c.buckets;
  }
}

TEST(PJWHashFunction, LongTextsStayInsideTheTable) {
  const VPJWHashFunction hash;
  std::string key;
  for (int length = 0; length < 300; ++length) {
    // The bytes run from 0x80 to 0xFF and then start again at 0x80. Where char is signed they are
    // negative, and adding them as such could take the bucket below 0.
    key += static_cast<char>(0x80 + length % 0x80);  // high bytes count as 128..255
    const int bucket = hash.Hash(key, 4001);
    EXPECT_GE(bucket, 0);
    EXPECT_LT(bucket, 4001);
  }
}

struct Item {
  std::string name;
};

TEST(StringHashTable, AddsFindsAndRemovesExactKeys) {
  const VPJWHashFunction hash;
  VStringHashTable<Item> table(17, hash);
  Item shop{"shop"}, office{"office"};
  table.Add("abc", &shop);
  table.Add("P1", &office);

  struct Case {
    std::string key;
    const Item* found;
  };
  const Case cases[] = {
      {"abc", &shop},  {"P1", &office}, {"ABC", nullptr}, {"abc ", nullptr},
      {"p1", nullptr}, {"", nullptr},   {"xyz", nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(table.Find(c.key), c.found) << "\"" << c.key << "\"";

  // Adding a key that is present raises instead of replacing, so a caller who wants another object
  // under it must remove the key first.
  ExpectError([&] { table.Add("abc", &office); }, "ID already there!");
  EXPECT_EQ(table.Find("abc"), &shop);  // the failed add changed nothing
  table.Add("ABC", &office);            // another key: case counts
  EXPECT_EQ(table.Find("ABC"), &office);

  table.Remove("abc");
  EXPECT_EQ(table.Find("abc"), nullptr);
  EXPECT_EQ(table.Find("ABC"), &office);
  // Removing is strict as well, unlike Find, which answers a missing key with null.
  ExpectError([&] { table.Remove("abc"); }, "Attempting to delete an item which does not exist");
}

// Clearing drops the entries but keeps the bucket count, and the item itself is untouched: it goes
// in again under the same key.
TEST(StringHashTable, ClearEmptiesTheTableForNewKeys) {
  const VPJWHashFunction hash;
  VStringHashTable<Item> table(17, hash);
  Item item{"x"};
  table.Add("P1", &item);
  table.Clear();
  EXPECT_EQ(table.Find("P1"), nullptr);
  EXPECT_EQ(table.GetBucketCount(), 17);
  table.Add("P1", &item);
  EXPECT_EQ(table.Find("P1"), &item);
}

// With far more keys than buckets the chains grow and every key still finds its own object.
TEST(StringHashTable, HoldsThousandsOfKeysInAFewBuckets) {
  const VPJWHashFunction hash;
  for (const int buckets : {17, 4001}) {
    SCOPED_TRACE(buckets);
    VStringHashTable<Item> table(buckets, hash);
    // Sized before the loop because the table holds addresses of the elements; growing the vector
    // later could move them.
    std::vector<Item> items(5000);
    for (std::size_t i = 0; i < items.size(); ++i) {
      items[i].name = "Unit " + std::to_string(i);
      table.Add(items[i].name, &items[i]);
    }
    // The table does not grow with its keys: 5000 in 17 buckets make chains of about 294 on
    // average, against little more than one in 4001.
    EXPECT_EQ(table.GetBucketCount(), buckets);
    for (const Item& item : items) ASSERT_EQ(table.Find(item.name), &item) << item.name;
    // Taking out every other key breaks into the chains, and the keys left behind must still be
    // reached.
    for (std::size_t i = 0; i < items.size(); i += 2) table.Remove(items[i].name);
    for (std::size_t i = 0; i < items.size(); ++i) {
      ASSERT_EQ(table.Find(items[i].name), i % 2 == 0 ? nullptr : &items[i]) << items[i].name;
    }
  }
}

// The hash object is shared but the entries are not: "K1" leads to a different object in each
// table.
TEST(StringHashTable, TablesShareOneHashFunction) {
  const VPJWHashFunction hash;
  VStringHashTable<Item> properties(4001, hash), units(4001, hash);
  Item property{"p"}, unit{"u"};
  properties.Add("K1", &property);
  units.Add("K1", &unit);
  EXPECT_EQ(properties.HashOf("abc"), 2493);
  EXPECT_EQ(properties.Find("K1"), &property);
  EXPECT_EQ(units.Find("K1"), &unit);
}

}  // namespace
}  // namespace brantor
