/*
 * Settles which identity an object read from a model document ends up with, and which object a
 * reference to that identity then names. ReadIdentity logs the identities taken and maps those
 * that a live object held to the object read here, while ReadReference logs each reference with
 * the identity written for it. ResolveReferences joins the map and the references, so it has to
 * run after both are complete.
 */
#include "files/model/model_read_context.h"

#include <algorithm>
#include <string_view>

#include "core/identity/object.h"
#include "core/identity/reference.h"
#include "core/runtime/notifier.h"
#include "core/xml/xml_helpers.h"
#include "files/model/element_readers.h"
#include "files/model/model_attributes.h"
#include "files/model/model_vocabulary.h"

namespace brantor {

namespace names = model_names;

std::size_t GUIDHash::operator()(const TGUID& guid) const {
  // The generator's bits are random, so the first word spreads well enough.
  std::size_t hash = guid.D1;
  for (std::uint8_t byte : guid.D4) hash = hash * 31 + byte;
  return hash;
}

TGUID VModelReadContext::LeadingIdentity(pugi::xml_node element) {
  const pugi::xml_node first = element.first_child();
  TGUID id;
  // No child has no name, as no ID has.
  if (!HasName(first, names::ID) || !TryTextToGUID(NodeTextView(first), id) ||
      id.IsNull()) {
    return kNullGUID;
  }
  leading_.emplace_back(element, id);
  return id;
}

bool VModelReadContext::TookLeadingIdentity(pugi::xml_node element, const VObject& object) {
  const auto found = std::ranges::find(leading_, element, &std::pair<pugi::xml_node, TGUID>::first);
  if (found == leading_.end()) return false;
  const TGUID id = found->second;
  // The entry goes even when the object did not get the identity; ReadIdentity then reads the text
  // again and settles it the long way.
  leading_.erase(found);
  if (object.GetID() != id) return false;
  takenInOrder_.push_back(id);
  return true;
}

void VModelReadContext::ReadIdentity(pugi::xml_node element, VObject& object) {
  VIdentityChildren children;
  for (pugi::xml_node child = element.first_child(); !children.Complete();
       child = child.next_sibling()) {
    const char* name = child.name();
    if (IsPastLastChild(child, name)) break;
    children.Take(child, name);
  }
  ReadIdentity(element, children, object);
}

void VModelReadContext::ReadIdentity(pugi::xml_node element, const VIdentityChildren& children,
                                     VObject& object) {
  // Read before the returns below, so that an object without a usable ID still gets its PISCES
  // data.
  if (const pugi::xml_node pisces = children.PISCES()) {
    object.PISCESSystem = ReadText(pisces, names::System);
    object.PISCESID = ReadText(pisces, names::ID);
  }
  const pugi::xml_node idElement = children.ID();
  if (!idElement || TookLeadingIdentity(element, object)) return;
  const std::string_view text = NodeTextView(idElement);
  if (text.empty()) return;
  TGUID fileID;
  if (!TryTextToGUID(text, fileID) || fileID.IsNull()) {
    Notifier().Error("The identity \"" + std::string(text) + "\" of a " + element.name() +
                     " element is not valid; it was given a new one.");
    return;
  }
  if (object.TrySetID(fileID)) {
    takenInOrder_.push_back(fileID);
    return;
  }
  // A later holder in the same document keeps its fresh identity and draws no reference: they
  // all stay with the first.
  if (renamed_.contains(fileID) || WasTaken(fileID)) {
    Notifier().Error("The identity \"" + std::string(text) + "\" of a " + element.name() +
                     " element is held by an earlier element; it was given a new one.");
    return;
  }
  // Held by a live object outside this read.
  Redirect(fileID, object);
}

void VModelReadContext::ReadReference(pugi::xml_attribute attribute, VReference& reference) {
  TGUID fileID;
  if (!TryTextToGUID(attribute.value(), fileID)) return;
  // Set at once, so a reference whose identity was not redirected needs nothing more from
  // ResolveReferences.
  reference.SetID(fileID);
  // The address is kept, so the reference must neither move nor be destroyed before
  // ResolveReferences has run.
  references_.emplace_back(&reference, fileID);
}

// Each call gathers only what was added since the last: after a call at 5 identities, a call at 8
// inserts the last 3.
bool VModelReadContext::WasTaken(const TGUID& fileID) {
  for (; takenCount_ < takenInOrder_.size(); ++takenCount_) {
    taken_.Insert(takenInOrder_[takenCount_]);
  }
  return taken_.Contains(fileID);
}

// Catches up as WasTaken does, so references read after an earlier call count too.
bool VModelReadContext::IsReferenced(const TGUID& fileID) {
  for (; referencedCount_ < references_.size(); ++referencedCount_) {
    referenced_.Insert(references_[referencedCount_].second);
  }
  return referenced_.Contains(fileID);
}

void VModelReadContext::ResolveReferences() {
  if (renamed_.empty()) return;
  for (const auto& [reference, fileID] : references_) {
    const auto found = renamed_.find(fileID);
    if (found != renamed_.end()) reference->SetObject(*found->second);
  }
}

}  // namespace brantor
