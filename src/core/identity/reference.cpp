/*
 * Holds each reference as a GUID with a cached pointer beside it, and links all live references in
 * one list. GetObject refreshes the cache through the registry, and a changed GUID drops it. When
 * identities are renewed, ResolveAll must fill the caches before UpdateAllIDs reads the new GUIDs
 * through them.
 */
#include "core/identity/reference.h"

#include "core/identity/object.h"

namespace brantor {

VReference::LiveReferences& VReference::AllReferences() {
  static auto& references = *new LiveReferences;
  return references;
}

VReference::VReference(TClassTest requiredClass) : requiredClass_(requiredClass) {
  AllReferences().PushBack(*this);
}

VReference::VReference(TClassTest requiredClass, const VObject& target)
    : VReference(requiredClass) {
  id_ = target.GetID();
}

VReference::~VReference() {
  AllReferences().Remove(*this);
}

VObject* VReference::GetObject() {
  const std::uint64_t departures = VObject::Departures();
  // An unchanged departure count means the cached object is still registered under id_, so it is
  // not dereferenced to find out.
  if (target_ != nullptr && foundAt_ == departures) return target_;
  VObject* found = id_.IsNull() ? nullptr : VObject::FindByID(id_);
  if (found != nullptr && !requiredClass_(*found)) found = nullptr;
  if (found == nullptr) Clear();
  target_ = found;
  foundAt_ = departures;
  return found;
}

void VReference::SetObject(const VObject& object) {
  SetIDOnly(object.GetID());
}

bool VReference::RefersTo(const VObject& object) const {
  return id_ == object.GetID();
}

void VReference::Clear() {
  SetIDOnly(kNullGUID);
}

void VReference::SetIDText(std::string_view text) {
  TGUID id;
  if (TryTextToGUID(text, id)) SetIDOnly(id);
}

void VReference::SetIDOnly(const TGUID& id) {
  id_ = id;
  target_ = nullptr;
}

void VReference::ResolveAll() {
  AllReferences().ForEach([](VReference& reference) { reference.GetObject(); });
}

void VReference::UpdateAllIDs() {
  AllReferences().ForEach([](VReference& reference) {
    // foundAt_ stays as it was, so once the count has moved on, the next GetObject looks the new
    // GUID up.
    if (reference.target_ != nullptr) {
      reference.id_ = reference.target_->GetID();
    } else {
      reference.Clear();
    }
  });
}

}  // namespace brantor
