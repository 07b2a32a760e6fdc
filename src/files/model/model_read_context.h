#pragma once

#include <pugixml.hpp>
#include <unordered_map>
#include <vector>

#include "core/runtime/clock.h"
#include "core/runtime/guid.h"
#include "core/runtime/guid_set.h"
#include "files/model/model_name_match.h"
#include "files/model/model_vocabulary.h"

namespace brantor {

class VObject;
class VReference;
class SortedTextList;

struct GUIDHash {
  std::size_t operator()(const TGUID& guid) const;
};

// The first ID and the first PISCES child of an element, gathered in a walk over its children
// that its reader makes for other children anyway.
class VIdentityChildren {
 public:
  // Whether child, called name, is the first ID or the first PISCES child; it is then kept. The
  // name is told first: it is compared in line, where testing a node calls into the library.
  bool Take(pugi::xml_node child, const char* name) {
    if (HasName(name, model_names::ID) && !id_) {
      id_ = child;
      ++taken_;
      return true;
    }
    if (HasName(name, model_names::PISCES) && !pisces_) {
      pisces_ = child;
      ++taken_;
      return true;
    }
    return false;
  }
  // Counted, where testing the nodes calls into the library.
  bool Complete() const { return taken_ == 2; }
  pugi::xml_node ID() const { return id_; }
  pugi::xml_node PISCES() const { return pisces_; }

 private:
  pugi::xml_node id_;
  pugi::xml_node pisces_;
  int taken_ = 0;
};

// What one read of a model document keeps between its elements: the document's version, and
// the identities and references read so far. An object takes the identity written for it only
// when no live object holds it; every reference read from the same document to such an object
// is turned to the object this read made, never to the live one that happened to hold it. Of
// objects written with one identity, the first read holds it.
class VModelReadContext {
 public:
  VModelReadContext(int version, SortedTextList& costGroups)
      : Version(version), CostGroups(costGroups) {}

  // The identity written in element's first child when that child is its ID element and holds a
  // valid identity: the one an object read from element is made under, so that reading its
  // identity finds it taken already and reads no text again. Null otherwise: the object is made
  // under a fresh one and reading its identity tells what became of the written one.
  TGUID LeadingIdentity(pugi::xml_node element);
  // The ID and PISCES children of element into object. A malformed ID, or one an earlier
  // element of the document held, leaves the object its new identity and tells the user which
  // element held it.
  void ReadIdentity(pugi::xml_node element, VObject& object);
  // The same from the children a walk over element found.
  void ReadIdentity(pugi::xml_node element, const VIdentityChildren& children, VObject& object);
  // The reference written in attribute; malformed text leaves reference as it was.
  void ReadReference(pugi::xml_attribute attribute, VReference& reference);
  // Turns the references read to the objects of this read; called once the document is read.
  void ResolveReferences();
  // Whether a reference read names fileID, the identity written for an object.
  bool IsReferenced(const TGUID& fileID);
  // From now on references read to fileID name object.
  void Redirect(const TGUID& fileID, VObject& object) { renamed_[fileID] = &object; }

  const int Version;
  SortedTextList& CostGroups;
  // The year the read began in: what profiles the document leaves undated start from, read from
  // the clock once rather than for each.
  const int ThisYear = CurrentYear();

 private:
  // Whether an object of this read took fileID.
  bool WasTaken(const TGUID& fileID);
  // Whether object was made under the leading identity of element; it is then counted taken.
  bool TookLeadingIdentity(pugi::xml_node element, const VObject& object);

  // The leading identities read whose objects have not read their identity yet: a few at most.
  std::vector<std::pair<pugi::xml_node, TGUID>> leading_;
  std::unordered_map<TGUID, VObject*, GUIDHash> renamed_;
  // The identities objects of this read took, in order, and the first takenCount_ of them
  // gathered into taken_ only once an identity read is found held: only then can it matter
  // whether an earlier element of the document took it.
  std::vector<TGUID> takenInOrder_;
  TGUIDSet taken_;
  std::size_t takenCount_ = 0;
  std::vector<std::pair<VReference*, TGUID>> references_;
  // The identities the first referencedCount_ references name, gathered only when asked: only a
  // merge asks.
  TGUIDSet referenced_;
  std::size_t referencedCount_ = 0;
};

}  // namespace brantor
