#pragma once

#include "core/identity/object.h"
#include "core/identity/reference.h"

namespace brantor {

// The identity of the object a copy was made from; an original names itself. Dialogs edit
// copies, and whatever names the original (a cost for a unit, a unit let under a tenure) still
// finds it through the copy. Held as a reference so that renewing identities carries it along.
class VSourceID {
 public:
  explicit VSourceID(const VObject& self) : ref_(&IsOfClass<VObject>, self) {}

  const TGUID& Get() const { return ref_.GetID(); }
  void Assign(const VSourceID& source) { ref_.Assign(source.ref_); }
  bool operator==(const VSourceID& other) const { return Get() == other.Get(); }
  bool operator==(const TGUID& id) const { return Get() == id; }

 private:
  VReference ref_;
};

}  // namespace brantor
