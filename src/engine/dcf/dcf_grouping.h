#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dcf/dcf_grouping_column.h"
#include "engine/dcf/gross_rent_item_row.h"

namespace brantor {

// The grouping columns of the grouped DCF view, in grouping order, and the item rows that match
// every column's current value.
class VDCFGrouping {
 public:
  VDCFGrouping() = default;
  VDCFGrouping(const VDCFGrouping&) = delete;
  VDCFGrouping& operator=(const VDCFGrouping&) = delete;

  VDCFGroupingColumn& AddColumn(std::string name, const VDCFGroup& group);
  // Ignoring case; nullptr when missing.
  VDCFGroupingColumn* FindColumn(std::string_view name) const;
  VDCFGroupingColumn& GetColumn(int index) const;
  int GetCount() const { return static_cast<int>(columns_.size()); }
  // Removes every column and matching row.
  void Clear();

  // False, after telling the user, when a conditional column has no earlier column of its
  // condition's name.
  bool Validate() const;
  // Whether column `level` has no condition or an earlier column of that name stands at the
  // condition's value.
  bool ConditionHolds(int level) const;
  // Keeps in MatchingRows the item rows that match every column's current value.
  void FilterRows(const VGrossRentItemRowList& itemRows);
  // An empty field matches any value.
  bool MatchesRow(const VGrossRentItemRow& itemRow) const;

  VGrossRentItemRowList MatchingRows{false};

 private:
  // The last column before `level` with that name ignoring case, or nullptr.
  const VDCFGroupingColumn* FindEarlierColumn(int level, std::string_view name) const;

  std::vector<std::unique_ptr<VDCFGroupingColumn>> columns_;
};

}  // namespace brantor
