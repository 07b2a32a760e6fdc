/*
 * Pairs the elements of two XML documents and records where they differ, then lets a caller try
 * one difference at a time. The constructor first maps each document's identities to element paths
 * and back, then walks both trees together from their roots. References are compared by the path
 * they lead to, as the identities themselves differ between the documents. WithOtherSide uses the
 * same maps the other way, to turn a reference into one that holds in the document it changes. It
 * edits that document in place through the node handles kept in the difference.
 */
#include "model_document_pair.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string_view>

#include "files/model/model_vocabulary.h"

namespace brantor::pisces_test {

namespace names = model_names;

namespace {

// Identities differ in every journey and say nothing of a figure.
bool IsIdentity(pugi::xml_node element) {
  return std::strcmp(element.name(), names::ID) == 0 ||
         std::strcmp(element.name(), names::PISCES) == 0;
}

int CountNamed(pugi::xml_node parent, const char* name) {
  int count = 0;
  for (pugi::xml_node child : parent.children(name)) {
    if (child) ++count;
  }
  return count;
}

// The element's step in a path: its name, and among several of its name its Name attribute or,
// without one, its place among them.
std::string Step(pugi::xml_node element) {
  const pugi::xml_node parent = element.parent();
  // An element alone of its name needs no mark. Of three Unit elements, two named A and a last one
  // without a name, the steps are Unit[A], Unit[A]#1 and Unit#2: the first counter covers the
  // namesakes before it, the second all earlier siblings of that element name.
  if (CountNamed(parent, element.name()) < 2) return element.name();
  const std::string_view name = element.attribute(names::Name).value();
  int place = 0;
  int sameName = 0;
  for (pugi::xml_node sibling : parent.children(element.name())) {
    if (sibling == element) break;
    ++place;
    if (name == sibling.attribute(names::Name).value()) ++sameName;
  }
  if (name.empty()) return std::string(element.name()) + "#" + std::to_string(place);
  std::string step = std::string(element.name()) + "[" + std::string(name) + "]";
  if (sameName > 0) step += "#" + std::to_string(sameName);
  return step;
}

// Paths are built from Step as Compare builds them, so one path means the same place in both
// documents. The walk starts below the root, whose own identity is not recorded.
void CollectIdentities(pugi::xml_node element, const std::string& path,
                       std::map<std::string, std::string>& pathOfID,
                       std::map<std::string, std::string>& idOfPath) {
  for (pugi::xml_node child : element.children()) {
    if (child.type() != pugi::node_element || IsIdentity(child)) continue;
    const std::string childPath = path + "/" + Step(child);
    const std::string id = child.child(names::ID).text().as_string();
    if (!id.empty()) {
      pathOfID[id] = childPath;
      idOfPath[childPath] = id;
    }
    CollectIdentities(child, childPath, pathOfID, idOfPath);
  }
}

}  // namespace

// Both sides' identities must be known before Compare starts, since Translated looks them up for
// each attribute.
VDocumentPair::VDocumentPair(pugi::xml_document& before, pugi::xml_document& after) {
  pugi::xml_node roots[2] = {before.document_element(), after.document_element()};
  for (int side = 0; side < 2; ++side) {
    CollectIdentities(roots[side], "", identities_[side].PathOfID, identities_[side].IDOfPath);
  }
  Compare(roots[0], roots[1], "");
}

// If 7 in one document and 12 in the other both name /Portfolio/Property, both become "->
// /Portfolio/Property" and count as equal. A text that is no known identity is compared as it
// stands.
std::string VDocumentPair::Translated(int side, const char* text) const {
  const auto found = identities_[side].PathOfID.find(text);
  return found == identities_[side].PathOfID.end() ? text : "-> " + found->second;
}

void VDocumentPair::CompareAttributes(pugi::xml_node before, pugi::xml_node after,
                                      const std::string& path) {
  // The names of both sides are gathered, so an attribute that either one lacks is still looked
  // at. A missing attribute reads as an empty text, and so equals one that is present but empty.
  std::vector<std::string> attributes;
  std::set<std::string> seen;
  for (pugi::xml_node node : {before, after}) {
    for (pugi::xml_attribute attribute : node.attributes()) {
      if (seen.insert(attribute.name()).second) attributes.emplace_back(attribute.name());
    }
  }
  for (const std::string& name : attributes) {
    VDocumentDifference difference;
    difference.Path = path + "@" + name;
    difference.Attribute = name;
    difference.Texts[0] = Translated(0, before.attribute(name.c_str()).value());
    difference.Texts[1] = Translated(1, after.attribute(name.c_str()).value());
    if (difference.Texts[0] == difference.Texts[1]) continue;
    difference.Nodes[0] = before;
    difference.Nodes[1] = after;
    difference.Parents[0] = before.parent();
    difference.Parents[1] = after.parent();
    differences_.push_back(std::move(difference));
  }
}

void VDocumentPair::Compare(pugi::xml_node before, pugi::xml_node after, const std::string& path) {
  CompareAttributes(before, after, path);
  // Each child by its step, in the order first met in either document.
  std::vector<std::string> steps;
  std::map<std::string, pugi::xml_node> children[2];
  const pugi::xml_node parents[2] = {before, after};
  for (int side = 0; side < 2; ++side) {
    for (pugi::xml_node child : parents[side].children()) {
      if (child.type() != pugi::node_element || IsIdentity(child)) continue;
      const std::string step = Step(child);
      if (!children[0].contains(step) && !children[1].contains(step)) steps.push_back(step);
      children[side][step] = child;
    }
  }
  // What pairs by neither name nor place, as a cost that came back under another name, pairs
  // with what is left of its element name in the other document, in order.
  std::vector<std::pair<std::string, pugi::xml_node>> left[2];
  for (const std::string& step : steps) {
    // Indexing the map gives an empty node for a step that side lacks. Each step came from at
    // least one side, so when the first is empty the second is not.
    const pugi::xml_node pair[2] = {children[0][step], children[1][step]};
    if (pair[0] && pair[1]) {
      Compare(pair[0], pair[1], path + "/" + step);
      continue;
    }
    const int side = pair[0] ? 0 : 1;
    left[side].emplace_back(step, pair[side]);
  }
  // A Cost[Roof] that came back as Cost[Roofing] is paired here under the path of the first
  // document, and its Name then shows as a differing attribute. Emptying node and erasing its
  // partner keep the pair out of the leftovers below and stop the partner being taken twice.
  for (auto& [step, node] : left[0]) {
    const auto other = std::ranges::find_if(left[1], [&node](const auto& candidate) {
      return std::strcmp(candidate.second.name(), node.name()) == 0;
    });
    if (other == left[1].end()) continue;
    Compare(node, other->second, path + "/" + step);
    node = pugi::xml_node();
    left[1].erase(other);
  }
  for (int side = 0; side < 2; ++side) {
    for (const auto& [step, node] : left[side]) {
      if (!node) continue;
      VDocumentDifference difference;
      difference.Path = path + "/" + step;
      difference.Texts[side] = "present";
      difference.Texts[1 - side] = "absent";
      difference.Nodes[side] = node;
      difference.Parents[0] = before;
      difference.Parents[1] = after;
      differences_.push_back(std::move(difference));
    }
  }
}

void VDocumentPair::WithOtherSide(const VDocumentDifference& difference, int to,
                                  const std::function<void()>& act) {
  const int from = 1 - to;
  pugi::xml_node target = difference.Nodes[to];
  if (difference.Attribute.empty()) {
    if (target) {
      // Renamed, no reader knows it, and renamed back it is whole again.
      const std::string name = target.name();
      // Renaming keeps the element's place among its siblings and leaves the handles held in the
      // differences valid, which removing it would not.
      target.set_name("Withdrawn");
      act();
      target.set_name(name.c_str());
    } else {
      pugi::xml_node parent = difference.Parents[to];
      // The copy brings everything within the element and goes last in the parent; the handle it
      // returns is what finds it again for removal.
      pugi::xml_node added = parent.append_copy(difference.Nodes[from]);
      act();
      parent.remove_child(added);
    }
    return;
  }
  const char* name = difference.Attribute.c_str();
  std::string text = difference.Nodes[from].attribute(name).value();
  // A reference names the element of this document at the path the other's names.
  const auto path = identities_[from].PathOfID.find(text);
  // Where the path has no identity in this document, the other document's text goes in unchanged.
  if (path != identities_[from].PathOfID.end()) {
    const auto id = identities_[to].IDOfPath.find(path->second);
    if (id != identities_[to].IDOfPath.end()) text = id->second;
  }
  pugi::xml_attribute attribute = target.attribute(name);
  // Absent and empty read alike as text, so this remembers which it was: an attribute added for
  // act has to be removed again, not left empty.
  const bool had = attribute;
  const std::string was = attribute.value();
  if (!had) attribute = target.append_attribute(name);
  attribute.set_value(text.c_str());
  act();
  if (had) {
    attribute.set_value(was.c_str());
  } else {
    target.remove_attribute(attribute);
  }
}

}  // namespace brantor::pisces_test
