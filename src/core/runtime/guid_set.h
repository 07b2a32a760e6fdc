#pragma once

#include <cstddef>
#include <vector>

#include "core/runtime/guid.h"

namespace brantor {

// A set of GUIDs held in one open-addressed array. A model's reading adds tens of thousands of
// identities; a heap node for each cost more than the rest of the identity's reading.
class TGUIDSet {
 public:
  // False, changing nothing, when guid is in the set already.
  bool Insert(const TGUID& guid);
  bool Contains(const TGUID& guid) const;

 private:
  // The slot of guid, or the empty slot where it would go; the null GUID marks empty slots.
  std::size_t SlotOf(const TGUID& guid) const;
  void Grow();

  std::vector<TGUID> slots_;
  std::size_t count_ = 0;
  bool holdsNull_ = false;
};

}  // namespace brantor
