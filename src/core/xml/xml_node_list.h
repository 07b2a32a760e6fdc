#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/runtime/date_time.h"

namespace brantor {

// An ordering of element nodes: positive when a should follow b.
class VXMLNodeCompare {
 public:
  virtual ~VXMLNodeCompare() = default;
  virtual int Compare(pugi::xml_node a, pugi::xml_node b) const = 0;
};

// Orders nodes by the "dd/mm/yyyy" date of one attribute, latest first; a missing or unreadable
// date counts as 0.
class VXMLNodeDateCompare : public VXMLNodeCompare {
 public:
  explicit VXMLNodeDateCompare(std::string attrName) : AttrName(std::move(attrName)) {}
  int Compare(pugi::xml_node a, pugi::xml_node b) const override;

  std::string AttrName;
};

// Element nodes gathered from a document (handles into it), in insertion order, that can be
// sorted and searched by a date attribute.
class VXMLNodeList {
 public:
  void Add(pugi::xml_node node) { nodes_.push_back(node); }
  // Appends, in document order, the children of parent named nodeName ignoring case.
  void AddNamed(std::string_view nodeName, pugi::xml_node parent);

  int GetCount() const { return static_cast<int>(nodes_.size()); }
  pugi::xml_node GetNode(int index) const;

  // Stable: nodes that compare equal keep their order.
  void Sort(const VXMLNodeCompare& compare);
  void SortByDate(const std::string& attrName);
  // The node in force at date: the latest dated on or before it (the first in list order among
  // equal dates); when every node is later, the earliest; empty for an empty list.
  pugi::xml_node FindByDate(std::string_view attrName, TDateTime date) const;

 private:
  std::vector<pugi::xml_node> nodes_;
};

}  // namespace brantor
