#include <gtest/gtest.h>

#include <vector>

#include "core/runtime/guid.h"
#include "core/runtime/guid_set.h"

namespace brantor {
namespace {

TEST(GUIDSet, HoldsEachGUIDOnceThroughItsGrowth) {
  TGUIDSet set;
  std::vector<TGUID> added;
  // Enough to grow the table several times.
  for (int i = 0; i < 20000; ++i) added.push_back(NewGUID());
  for (const TGUID& guid : added) {
    EXPECT_FALSE(set.Contains(guid));
    EXPECT_TRUE(set.Insert(guid));
  }
  for (const TGUID& guid : added) {
    EXPECT_TRUE(set.Contains(guid));
    EXPECT_FALSE(set.Insert(guid));
  }
  EXPECT_FALSE(set.Contains(NewGUID()));
}

// GUIDs alike in all but one byte, and the null GUID, which marks an empty place inside.
TEST(GUIDSet, TellsApartGUIDsThatDifferInOneByteAndHoldsTheNullOne) {
  TGUIDSet set;
  EXPECT_FALSE(set.Contains(kNullGUID));
  for (int byte = 0; byte < 8; ++byte) {
    for (int value = 1; value < 256; ++value) {
      TGUID guid;
      guid.D4[static_cast<std::size_t>(byte)] = static_cast<std::uint8_t>(value);
      EXPECT_TRUE(set.Insert(guid));
    }
  }
  TGUID first;
  first.D4[0] = 1;
  EXPECT_FALSE(set.Insert(first));
  EXPECT_FALSE(set.Contains(kNullGUID));
  EXPECT_TRUE(set.Insert(kNullGUID));
  EXPECT_FALSE(set.Insert(kNullGUID));
  EXPECT_TRUE(set.Contains(kNullGUID));
  TGUID other;
  other.D1 = 1;
  EXPECT_FALSE(set.Contains(other));
}

}  // namespace
}  // namespace brantor
