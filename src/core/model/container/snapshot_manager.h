#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/model/container/snapshot.h"

namespace brantor {

// Snapshot names with their snapshots attached, as a list box is filled.
using TNamedSnapshots = std::vector<std::pair<std::string, const VSnapshot*>>;

// The model's snapshots, in the order added.
class VSnapshotManager {
 public:
  VSnapshot& Add(std::string name);
  // Replaces names with the snapshots' names.
  void GetNames(TNamedSnapshots& names) const;

 private:
  std::vector<std::unique_ptr<VSnapshot>> snapshots_;
};

}  // namespace brantor
