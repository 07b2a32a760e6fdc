/*
 * Holds each snapshot in its own allocation, so the references Add returns and the pointers
 * GetNames hands out stay valid as the list grows.
 */
#include "core/model/container/snapshot_manager.h"

namespace brantor {

VSnapshot& VSnapshotManager::Add(std::string name) {
  return *snapshots_.emplace_back(std::make_unique<VSnapshot>(VSnapshot{std::move(name)}));
}

void VSnapshotManager::GetNames(TNamedSnapshots& names) const {
  names.clear();
  for (const std::unique_ptr<VSnapshot>& snapshot : snapshots_) {
    names.emplace_back(snapshot->Name, snapshot.get());
  }
}

}  // namespace brantor
