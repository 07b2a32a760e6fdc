#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "core/identity/intrusive_list.h"
#include "core/runtime/guid.h"

namespace brantor {

class VObject;

// Tells whether an object is of the class a reference requires (or derives from it).
using TClassTest = bool (*)(const VObject&);

template <class T>
bool IsOfClass(const VObject& object) {
  // Every object is a VObject; the cast would only compare a reference's address with null.
  if constexpr (std::is_same_v<T, VObject>) {
    return true;
  } else {
    return dynamic_cast<const T*>(&object) != nullptr;
  }
}

// A cross-reference between model objects held as the target's GUID, so that it survives
// file round trips; resolving it clears it when the target is gone or of the wrong class.
class VReference {
 public:
  explicit VReference(TClassTest requiredClass);
  VReference(TClassTest requiredClass, const VObject& target);
  virtual ~VReference();

  VReference(const VReference&) = delete;
  VReference& operator=(const VReference&) = delete;

  // The registered object of the required class, or nullptr (and the reference is cleared).
  VObject* GetObject();
  void SetObject(const VObject& object);
  // Takes the GUID of source whether or not it resolves, as copies of model objects do.
  void Assign(const VReference& source) { SetIDOnly(source.id_); }
  bool RefersTo(const VObject& object) const;
  void Clear();
  // Takes the GUID written in text (braced form); empty or malformed text changes nothing.
  void SetIDText(std::string_view text);
  // Takes id whether or not it resolves, as a reader does before the target is read.
  void SetID(const TGUID& id) { SetIDOnly(id); }
  const TGUID& GetID() const { return id_; }

  // Resolves every live reference, in construction order.
  static void ResolveAll();

 private:
  friend class VObject;
  IntrusiveLink<VReference> liveLink_;
  using LiveReferences = IntrusiveList<VReference, &VReference::liveLink_>;
  static LiveReferences& AllReferences();
  // Only valid straight after ResolveAll: the cached targets are trusted to be alive.
  static void UpdateAllIDs();
  void SetIDOnly(const TGUID& id);

  TGUID id_;
  TClassTest requiredClass_;
  // The object found by the last resolution; dropped whenever the ID changes. It is taken again
  // without a look-up while no object has left the registry or changed its identity since.
  VObject* target_ = nullptr;
  std::uint64_t foundAt_ = 0;
};

// A reference whose required class is T.
template <class T>
class VRef : public VReference {
 public:
  VRef() : VReference(&IsOfClass<T>) {}
  explicit VRef(const T& target) : VReference(&IsOfClass<T>, target) {}

  T* GetObject() { return static_cast<T*>(VReference::GetObject()); }
};

}  // namespace brantor
