#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brantor {

class VProperty;

// One income indicator: its caption and its value, formatted.
struct VAnalysisItem {
  std::string Caption;
  std::string Value;
};

// The indicators of the security of a property's income: breaks, lease terms, rents and rental
// values, reversion and over-renting, voids and reversionary potential.
class VAnalysisData {
 public:
  explicit VAnalysisData(const VProperty& property) : Property(property) {}

  int GetCount() const { return static_cast<int>(Items.size()); }
  const VAnalysisItem& GetItem(int index) const { return Items[index]; }
  // Appends value by format; money in the property's currency.
  void Add(std::string caption, std::string_view format, bool isMoney, double value);
  // Appends the indicators from the property's totals as its last calculation left them;
  // those that would divide by a zero total are left out. The list is not cleared first.
  void Calculate();

  std::vector<VAnalysisItem> Items;
  const VProperty& Property;
};

}  // namespace brantor
