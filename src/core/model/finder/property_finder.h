#pragma once

#include <string>
#include <vector>

#include "core/model/finder/property_lookup.h"

namespace brantor {

class VCriteria;
class VPropertyList;

// Selects the properties of a list that meet criteria, for a virtual portfolio.
class VPropertyFinder {
 public:
  explicit VPropertyFinder(const VPropertyList& properties) : properties_(properties) {}
  VPropertyFinder(const VPropertyFinder&) = delete;
  VPropertyFinder& operator=(const VPropertyFinder&) = delete;

  // result := the matching properties in list order; result must not own them.
  void Find(const VCriteria& criteria, VPropertyList& result);
  // "Name", "Ref" and every category name of the properties, each once ignoring case, sorted
  // ignoring case: the fields criteria can test.
  std::vector<std::string> GetFieldNames() const;

  const VPropertyList& GetProperties() const { return properties_; }

 private:
  const VPropertyList& properties_;
  VPropertyLookup lookup_;
};

}  // namespace brantor
