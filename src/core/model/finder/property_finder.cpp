/*
 * Refills a selection by pointing one shared lookup at each property in turn and testing it
 * against the criteria, and gathers the field names that such criteria can use.
 */
#include "core/model/finder/property_finder.h"

#include "core/model/finder/criteria.h"
#include "core/model/investment/property_list.h"
#include "core/runtime/sorted_text_list.h"

namespace brantor {

void VPropertyFinder::Find(const VCriteria& criteria, VPropertyList& result) {
  result.Clear();
  for (VProperty* property : properties_.Items()) {
    // Criteria read the property through lookup_, so it has to be set before the match.
    lookup_.SetProperty(*property);
    if (criteria.Matches(lookup_)) result.Add(property);
  }
}

std::vector<std::string> VPropertyFinder::GetFieldNames() const {
  SortedTextList names;
  names.Add("Name");
  names.Add("Ref");
  for (const VProperty* property : properties_.Items()) {
    const VCategoryList& categories = property->Categories;
    for (int i = 0; i < categories.Count(); ++i) names.Add(categories.GetCategory(i).Name);
  }
  return names.Items();
}

}  // namespace brantor
