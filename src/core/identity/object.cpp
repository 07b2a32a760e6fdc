#include "core/identity/object.h"

#include "core/identity/guid_hash_table.h"
#include "core/identity/object_list.h"
#include "core/identity/reference.h"
#include "core/runtime/error.h"

namespace brantor {

namespace {

constexpr int kRegistryBuckets = 4001;

// Created on first use and never destroyed, so objects freed during static destruction
// still find it.
VGUIDHashTable& Registry() {
  static auto& registry =
      *new VGUIDHashTable(kRegistryBuckets, std::make_unique<VGUIDHashFunction>());
  return registry;
}

std::uint64_t departures = 0;

}  // namespace

VObject::LiveObjects& VObject::AllObjects() {
  static auto& objects = *new LiveObjects;
  return objects;
}

VObject::VObject() : VObject(nullptr, kNullGUID) {}

VObject::VObject(VObjectList* ownerList) : VObject(ownerList, kNullGUID) {}

VObject::VObject(VObjectList* ownerList, const TGUID& id) : OwnerList(ownerList), id_(id) {
  if (id_.IsNull() || !Registry().TryAdd(id_, this)) {
    id_ = NewGUID();
    Registry().Add(id_, this);
  }
  AllObjects().PushBack(*this);
}

VObject::~VObject() {
  AllObjects().Remove(*this);
  Registry().RemoveSoon(id_);
  ++departures;
}

void VObject::Assign(const VObject& source) {
  Name = source.Name;
  PISCESID = source.PISCESID;
  PISCESSystem = source.PISCESSystem;
  Tag = source.Tag;
}

VObject* VObject::GetOwner() const {
  return OwnerList != nullptr ? OwnerList->GetOwner() : nullptr;
}

void VObject::SetID(const TGUID& newID) {
  Require(TrySetID(newID), "ID already there!");
}

bool VObject::TrySetID(const TGUID& newID) {
  if (newID == id_ || newID.IsNull()) return true;
  // Registered under newID before the old one goes, so a clash leaves the old registration
  // intact; one walk of the new bucket both checks and adds.
  if (!Registry().TryAdd(newID, this)) return false;
  Registry().Remove(id_);
  id_ = newID;
  ++departures;
  return true;
}

VObject* VObject::FindByID(const TGUID& id) {
  return Registry().Find(id);
}

std::uint64_t VObject::Departures() {
  return departures;
}

void VObject::RenewAllIDs() {
  VReference::ResolveAll();
  Registry().Clear();
  ++departures;
  AllObjects().ForEach([](VObject& object) {
    object.id_ = NewGUID();
    Registry().Add(object.id_, &object);
  });
  VReference::UpdateAllIDs();
}

}  // namespace brantor
