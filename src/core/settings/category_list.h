#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brantor {

// One classification of a property or unit, for example Region = City.
class VCategory {
 public:
  VCategory(std::string name, std::string value) : Name(std::move(name)), Value(std::move(value)) {}
  VCategory(const VCategory&) = delete;
  VCategory& operator=(const VCategory&) = delete;

  std::string Name;
  std::string Value;
};

// The categories of one property or unit in insertion order; names match ignoring case.
class VCategoryList {
 public:
  VCategoryList() = default;
  VCategoryList(const VCategoryList&) = delete;
  VCategoryList& operator=(const VCategoryList&) = delete;

  int Count() const { return static_cast<int>(categories_.size()); }
  VCategory& GetCategory(int index);
  const VCategory& GetCategory(int index) const;
  VCategory* Find(std::string_view name);
  const VCategory* Find(std::string_view name) const;

  // Empty when the object has no such category.
  std::string GetValue(std::string_view name) const;
  // Appends the category when it is missing.
  void SetValue(std::string_view name, std::string_view value);
  // Appends the category with an empty value unless it is there.
  void AddCategory(std::string_view name);
  // An unnamed category without a value, at the end or before index; its index.
  int AppendEmpty();
  void InsertEmpty(int index);
  // Frees the category at index.
  void Delete(int index);
  // Orders the categories by name, ignoring case; equal names keep their order.
  void SortByName();

  void Assign(const VCategoryList& source);
  void Clear() { categories_.clear(); }

 private:
  std::vector<std::unique_ptr<VCategory>> categories_;
};

}  // namespace brantor
