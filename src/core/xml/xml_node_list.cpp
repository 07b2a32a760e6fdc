/*
 * Gathers element nodes, sorts them with an exchangeable comparison and finds the one in force at
 * a date. Sorting moves only the handles in the list; the document keeps its order.
 */
#include "core/xml/xml_node_list.h"

#include <algorithm>

#include "core/runtime/error.h"
#include "core/runtime/text_compare.h"
#include "core/xml/xml_helpers.h"

namespace brantor {

int VXMLNodeDateCompare::Compare(pugi::xml_node a, pugi::xml_node b) const {
  const TDateTime dateA = GetDateAttribute(a, AttrName);
  const TDateTime dateB = GetDateAttribute(b, AttrName);
  // The later date goes first: with a in 2001 and b in 2003 the result is 1, so a follows b.
  if (dateB > dateA) return 1;
  return dateB < dateA ? -1 : 0;
}

void VXMLNodeList::AddNamed(std::string_view nodeName, pugi::xml_node parent) {
  for (pugi::xml_node child : parent.children()) {
    if (SameText(child.name(), nodeName)) nodes_.push_back(child);
  }
}

pugi::xml_node VXMLNodeList::GetNode(int index) const {
  Require(index >= 0 && index < GetCount(), "XML node index out of range");
  return nodes_[static_cast<std::size_t>(index)];
}

void VXMLNodeList::Sort(const VXMLNodeCompare& compare) {
  std::stable_sort(nodes_.begin(), nodes_.end(), [&compare](pugi::xml_node a, pugi::xml_node b) {
    // A node goes first when the other should follow it, hence the swapped arguments. The strict
    // test makes equal nodes compare false both ways, as stable_sort requires.
    return compare.Compare(b, a) > 0;
  });
}

void VXMLNodeList::SortByDate(const std::string& attrName) {
  Sort(VXMLNodeDateCompare(attrName));
}

pugi::xml_node VXMLNodeList::FindByDate(std::string_view attrName, TDateTime date) const {
  pugi::xml_node inForce;
  TDateTime inForceDate = 0;
  pugi::xml_node earliest;
  TDateTime earliestDate = 0;
  for (pugi::xml_node node : nodes_) {
    const TDateTime nodeDate = GetDateAttribute(node, attrName);
    // The list need not be sorted. With nodes of 2001, 2003 and 2005 and a date in 2004, the 2001
    // node is taken, then replaced by 2003, and 2005 is passed over. The strict comparison keeps
    // the first of equal dates.
    if (nodeDate <= date && (!inForce || nodeDate > inForceDate)) {
      inForce = node;
      inForceDate = nodeDate;
    }
    if (!earliest || nodeDate < earliestDate) {
      earliest = node;
      earliestDate = nodeDate;
    }
  }
  return inForce ? inForce : earliest;
}

}  // namespace brantor
