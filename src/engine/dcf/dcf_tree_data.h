#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dcf/dcf_columns.h"
#include "engine/dcf/dcf_group.h"
#include "engine/dcf/dcf_grouping.h"
#include "engine/dcf/dcf_tree_group_node.h"
#include "engine/dcf/gross_rent_item_row.h"

namespace brantor {

class VCurrencyConverter;

// The grouped view of a DCF: its item rows, the values they carry per item field, the grouping
// columns the user chose and the tree built from them, each group summed per cell position.
class VDCFTreeData {
 public:
  VDCFTreeData() = default;
  VDCFTreeData(const VDCFTreeData&) = delete;
  VDCFTreeData& operator=(const VDCFTreeData&) = delete;

  // Nothing when there is no value group of that name.
  void AddGroupingColumn(std::string_view name);
  // Nothing when there is no grouping column of that name.
  void SetColumnCondition(std::string_view name, std::string conditionColumn,
                          std::string conditionValue);
  // Builds the tree under a "<ROOT>" group in currencyCode, summing each group over the two
  // caption positions and one per column. An invalid grouping keeps the old tree.
  void BuildTree(const VDCFColumns& columns, const std::string& currencyCode,
                 const VCurrencyConverter& converter);

  // Adds the value to the group of that name, created when missing.
  void AddGroupValue(std::string_view name, std::string_view value);
  // The row is not owned. Each value the row carries becomes a value of its group, so a row is
  // never left out of a grouping for want of its value.
  void AddItemRow(VGrossRentItemRow& itemRow);
  // Ignoring case; nullptr when missing.
  VDCFGroup* FindGroup(std::string_view name) const;
  VDCFGroup& GetGroup(int index) const;
  int GetGroupCount() const { return static_cast<int>(groups_.size()); }

  // Frees the tree and forgets the item rows, value groups and grouping columns.
  void Clear();
  void FreeTree() { root_.reset(); }

  VDCFGrouping& Grouping() { return grouping_; }
  // nullptr until built.
  const VDCFTreeGroupNode* Root() const { return root_.get(); }
  const VGrossRentItemRowList& ItemRows() const { return itemRows_; }

 private:
  void BuildLevel(int level, VDCFTreeNode& node, const std::string& currencyCode);
  void AddLeaves(VDCFTreeNode& node, const VGrossRentItemRowList& rows);

  std::vector<std::unique_ptr<VDCFGroup>> groups_;
  VDCFGrouping grouping_;
  std::unique_ptr<VDCFTreeGroupNode> root_;
  VGrossRentItemRowList itemRows_{false};
};

}  // namespace brantor
