#pragma once

#include "core/identity/object.h"
#include "core/identity/reference.h"

namespace brantor {

// The profile in use by a unit, head lease or cost: a shared profile of the property or
// portfolio, or the owner's own local one. It never answers none: a shared profile that is gone
// sends the reference back to the local profile.
template <class T>
class VProfileRef : public VRef<T> {
 public:
  explicit VProfileRef(T& local) : VRef<T>(local), local_(local) {}

  T& Get() {
    if (T* shared = VRef<T>::GetObject()) return *shared;
    this->SetObject(local_);
    return local_;
  }
  bool UsesLocal() const { return this->RefersTo(local_); }

  // A copy that used its source's own local profile uses its own; otherwise it shares the same
  // profile as the source.
  void Assign(const VProfileRef& source) {
    if (source.UsesLocal())
      this->SetObject(local_);
    else
      VReference::Assign(source);
  }

  // Copies the shared profile in use into the local one, which keeps its own name and identity,
  // and refers to that: the owner values as before and no longer depends on the shared profile.
  void UseLocalCopy() {
    T* shared = VRef<T>::GetObject();
    if (shared == nullptr || shared == &local_) return;
    VObject identity;
    identity.Assign(local_);
    local_.Assign(*shared);
    local_.VObject::Assign(identity);
    this->SetObject(local_);
  }

 private:
  T& local_;
};

}  // namespace brantor
