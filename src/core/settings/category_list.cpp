/*
 * Keeps the name and value pairs of one object, with lookups by name going through Find. Each
 * category is a separate heap object, so references to it stay valid while others are inserted or
 * sorted, until it is deleted, cleared or replaced by Assign.
 */
#include "core/settings/category_list.h"

#include <algorithm>
#include <utility>

#include "core/runtime/list_index.h"
#include "core/runtime/text_compare.h"

namespace brantor {

VCategory& VCategoryList::GetCategory(int index) {
  CheckListIndex(index, Count());
  return *categories_[index];
}

const VCategory& VCategoryList::GetCategory(int index) const {
  CheckListIndex(index, Count());
  return *categories_[index];
}

VCategory* VCategoryList::Find(std::string_view name) {
  // Casting away const is sound because this overload runs on a non-const list.
  return const_cast<VCategory*>(std::as_const(*this).Find(name));
}

const VCategory* VCategoryList::Find(std::string_view name) const {
  for (const auto& category : categories_) {
    if (SameText(category->Name, name)) return category.get();
  }
  return nullptr;
}

// A missing category and one with an empty value give the same result; Find tells them apart.
std::string VCategoryList::GetValue(std::string_view name) const {
  const VCategory* category = Find(name);
  return category == nullptr ? std::string() : category->Value;
}

void VCategoryList::SetValue(std::string_view name, std::string_view value) {
  if (VCategory* category = Find(name)) {
    category->Value = value;
  } else {
    categories_.push_back(std::make_unique<VCategory>(std::string(name), std::string(value)));
  }
}

// Leaves the value of an existing category alone, unlike SetValue.
void VCategoryList::AddCategory(std::string_view name) {
  if (Find(name) == nullptr) {
    categories_.push_back(std::make_unique<VCategory>(std::string(name), std::string()));
  }
}

int VCategoryList::AppendEmpty() {
  categories_.push_back(std::make_unique<VCategory>(std::string(), std::string()));
  return Count() - 1;
}

void VCategoryList::InsertEmpty(int index) {
  // The limit is one above Count() because inserting at the end is allowed: with 3 categories,
  // index 3 appends.
  CheckListIndex(index, Count() + 1);
  categories_.insert(categories_.begin() + index,
                     std::make_unique<VCategory>(std::string(), std::string()));
}

void VCategoryList::Delete(int index) {
  CheckListIndex(index, Count());
  categories_.erase(categories_.begin() + index);
}

void VCategoryList::SortByName() {
  std::stable_sort(categories_.begin(), categories_.end(),
                   [](const auto& a, const auto& b) { return CompareText(a->Name, b->Name) < 0; });
}

void VCategoryList::Assign(const VCategoryList& source) {
  // Clearing first would destroy the source when a list is assigned to itself.
  if (&source == this) return;
  categories_.clear();
  for (const auto& category : source.categories_) {
    categories_.push_back(std::make_unique<VCategory>(category->Name, category->Value));
  }
}

}  // namespace brantor
