/*
 * Checks that the snapshot manager lists its snapshots by name in the order they were added.
 */
#include <gtest/gtest.h>

#include "core/model/container/snapshot_manager.h"

namespace brantor {
namespace {

TEST(VSnapshotManagerTest, GetNamesReplacesTheListWithTheSnapshotsInOrder) {
  VSnapshotManager manager;
  // The leftover entry shows that the list is replaced, even when there are no snapshots to put in
  // it.
  TNamedSnapshots names{{"left over", nullptr}};
  manager.GetNames(names);
  EXPECT_TRUE(names.empty());

  const VSnapshot& before = manager.Add("Before refurbishment");
  const VSnapshot& after = manager.Add("After refurbishment");
  manager.GetNames(names);
  EXPECT_EQ(names,
            (TNamedSnapshots{{"Before refurbishment", &before}, {"After refurbishment", &after}}));
}

}  // namespace
}  // namespace brantor
