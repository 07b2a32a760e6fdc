#include "core/settings/category_list.h"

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
  return const_cast<VCategory*>(std::as_const(*this).Find(name));
}

const VCategory* VCategoryList::Find(std::string_view name) const {
  for (const auto& category : categories_) {
    if (SameText(category->Name, name)) return category.get();
  }
  return nullptr;
}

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

void VCategoryList::AddCategory(std::string_view name) {
  if (Find(name) == nullptr) {
    categories_.push_back(std::make_unique<VCategory>(std::string(name), std::string()));
  }
}

void VCategoryList::Assign(const VCategoryList& source) {
  if (&source == this) return;
  categories_.clear();
  for (const auto& category : source.categories_) {
    categories_.push_back(std::make_unique<VCategory>(category->Name, category->Value));
  }
}

}  // namespace brantor
