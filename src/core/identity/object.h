#pragma once

#include <cstdint>
#include <string>

#include "core/identity/intrusive_list.h"
#include "core/runtime/guid.h"

namespace brantor {

class VObjectList;

// The base of every persistent model object: a GUID identity, registered process-wide for the
// object's whole lifetime so that any live object can be found again from its GUID.
// Objects register their own address, so they can be neither copied nor moved; clones go
// through Assign.
class VObject {
 public:
  VObject();
  // The object belongs to list; the caller still adds it there.
  explicit VObject(VObjectList* ownerList);
  // Made under id when it is not null and no live object holds it, as a document's reader makes
  // an object under the identity written for it; under a fresh one otherwise.
  VObject(VObjectList* ownerList, const TGUID& id);
  virtual ~VObject();

  VObject(const VObject&) = delete;
  VObject& operator=(const VObject&) = delete;

  // Copies Name, PISCESID, PISCESSystem and Tag; never ID or OwnerList.
  void Assign(const VObject& source);

  // The model object holding OwnerList, or nullptr.
  VObject* GetOwner() const;

  const TGUID& GetID() const { return id_; }
  // Re-registers the object under newID. Raises "ID already there!" when another live object
  // holds newID; the object then keeps its old ID. The null GUID is refused silently, since
  // it means "no object" to references.
  void SetID(const TGUID& newID);
  // As SetID, but false, changing nothing, when another live object holds newID.
  bool TrySetID(const TGUID& newID);

  static VObject* FindByID(const TGUID& id);
  // How many times an object has left the registry or changed its identity: while it stays the
  // same, an object once found under an ID is still the one registered under it.
  static std::uint64_t Departures();
  // Gives every live object a fresh GUID while every reference keeps its target.
  static void RenewAllIDs();

  std::string Name;
  VObjectList* OwnerList = nullptr;
  std::string PISCESID;
  std::string PISCESSystem;
  std::int32_t Tag = 0;

 private:
  IntrusiveLink<VObject> liveLink_;
  TGUID id_;

  using LiveObjects = IntrusiveList<VObject, &VObject::liveLink_>;
  static LiveObjects& AllObjects();
};

}  // namespace brantor
