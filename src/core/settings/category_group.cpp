/*
 * Sums amounts by category value. Add looks up the object's value, then either opens a group or
 * adds to the existing one, and keeps the running total in step.
 */
#include "core/settings/category_group.h"

#include <algorithm>

#include "core/runtime/list_index.h"
#include "core/runtime/text_compare.h"
#include "core/settings/category_list.h"

namespace brantor {

void VCategoryGroup::Add(const VCategoryList& categories, std::string_view categoryName,
                         double amount) {
  const std::string value = categories.GetValue(categoryName);
  if (value.empty()) return;
  const auto found =
      std::ranges::find_if(names_, [&](const std::string& name) { return SameText(name, value); });
  if (found == names_.end()) {
    // Both vectors grow together, since a group's name and amount share one index. The first
    // spelling seen stays as the group's name.
    names_.push_back(value);
    amounts_.push_back(amount);
  } else {
    amounts_[found - names_.begin()] += amount;
  }
  total_ += amount;
}

const std::string& VCategoryGroup::GetName(int index) const {
  CheckListIndex(index, Count());
  return names_[index];
}

double VCategoryGroup::GetAmount(int index) const {
  CheckListIndex(index, Count());
  return amounts_[index];
}

}  // namespace brantor
