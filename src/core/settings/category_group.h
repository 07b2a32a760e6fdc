#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brantor {

class VCategoryList;

// Amounts summed per value of one category, for reports; groups in first-seen order.
class VCategoryGroup {
 public:
  VCategoryGroup() = default;
  VCategoryGroup(const VCategoryGroup&) = delete;
  VCategoryGroup& operator=(const VCategoryGroup&) = delete;

  // Adds amount to the group of the object's value for the category (values match ignoring
  // case); an object without a value for it is left out of the groups and the total.
  void Add(const VCategoryList& categories, std::string_view categoryName, double amount);

  int Count() const { return static_cast<int>(names_.size()); }
  const std::string& GetName(int index) const;
  double GetAmount(int index) const;
  double Total() const { return total_; }

 private:
  std::vector<std::string> names_;
  std::vector<double> amounts_;
  double total_ = 0;
};

}  // namespace brantor
