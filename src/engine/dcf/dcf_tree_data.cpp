/*
 * Turns item rows into a tree of groups and leaves. Adding an item row also collects its field
 * values into groups; grouping columns are then chosen from those groups, given conditions if
 * wanted, and BuildTree walks every combination of their values. The recursion and the row filter
 * share the columns' Position, which marks the path being built.
 */
#include "engine/dcf/dcf_tree_data.h"

#include "core/runtime/list_index.h"
#include "core/runtime/text_compare.h"
#include "engine/dcf/dcf_item_controller.h"
#include "engine/dcf/dcf_tree_leaf_node.h"
#include "engine/dcf/find_by_name.h"

namespace brantor {

void VDCFTreeData::AddGroupingColumn(std::string_view name) {
  const VDCFGroup* group = FindGroup(name);
  // A group exists only once an item row has supplied a value for it, so rows must be added before
  // grouping columns; a name without a group is passed over.
  if (group != nullptr) grouping_.AddColumn(std::string(name), *group);
}

void VDCFTreeData::SetColumnCondition(std::string_view name, std::string conditionColumn,
                                      std::string conditionValue) {
  VDCFGroupingColumn* column = grouping_.FindColumn(name);
  // A condition is dropped when its column was not added, so it must be set after
  // AddGroupingColumn.
  if (column == nullptr) return;
  column->ConditionColumn = std::move(conditionColumn);
  column->ConditionValue = std::move(conditionValue);
}

void VDCFTreeData::BuildTree(const VDCFColumns& columns, const std::string& currencyCode,
                             const VCurrencyConverter& converter) {
  if (!grouping_.Validate()) return;
  root_ = std::make_unique<VDCFTreeGroupNode>(nullptr, currencyCode);
  root_->GetTexts().push_back("<ROOT>");
  // Without grouping columns the tree is the root alone, with no leaves and no totals.
  if (grouping_.GetCount() == 0) return;
  BuildLevel(0, *root_, currencyCode);
  // Summed once, after the last leaf is in place. The count covers the cells ahead of the periods
  // as well as one per period column.
  root_->Sum(kFirstValueColumn + columns.GetCount(), converter);
}

// A level whose condition fails is not shown for that value, but its value still filters the
// rows below it.
void VDCFTreeData::BuildLevel(int level, VDCFTreeNode& node, const std::string& currencyCode) {
  VDCFGroupingColumn& column = grouping_.GetColumn(level);
  const bool lastLevel = level == grouping_.GetCount() - 1;
  // Position stays put while the deeper levels run, so FilterRows at the last level sees the whole
  // path. With values A, B over X, Y it filters for A/X, A/Y, B/X and B/Y, going through all item
  // rows each time.
  for (column.Position = 0; column.Position < column.Group->Values.Count(); ++column.Position) {
    if (lastLevel) {
      grouping_.FilterRows(itemRows_);
      // Checked before a group is made, so a combination without rows leaves no empty node.
      if (grouping_.MatchingRows.GetCount() == 0) continue;
      if (grouping_.ConditionHolds(level)) {
        VDCFTreeGroupNode& group = node.AddGroup(currencyCode);
        group.GetTexts().push_back(column.CurrentValue());
        AddLeaves(group, grouping_.MatchingRows);
      } else {
        AddLeaves(node, grouping_.MatchingRows);
      }
    } else if (grouping_.ConditionHolds(level)) {
      VDCFTreeGroupNode& group = node.AddGroup(currencyCode);
      group.GetTexts().push_back(column.CurrentValue());
      BuildLevel(level + 1, group, currencyCode);
      // Whether any row matches is known only at the last level, so the group is made first and
      // taken out again if nothing was put under it. Inner levels finish first, so a chain of
      // empty groups disappears from the bottom up.
      if (group.GetChildren().GetCount() == 0) node.RemoveChild(group);
    } else {
      BuildLevel(level + 1, node, currencyCode);
    }
  }
}

void VDCFTreeData::AddLeaves(VDCFTreeNode& node, const VGrossRentItemRowList& rows) {
  for (int i = 0; i < rows.GetCount(); ++i) {
    const VGrossRentItemRow& row = rows.GetItem(i);
    VDCFTreeLeafNode& leaf = node.AddLeaf(row);
    leaf.GetTexts() = {row.GetCellText(0), row.GetCellText(1)};
    for (int k = 0; k < row.SubRows.GetCount(); ++k) {
      const VCustomRow& subRow = row.SubRows.GetItem(k);
      // Sub-rows become leaves beneath their item row's leaf, not beside it.
      leaf.AddLeaf(subRow).GetTexts() = {subRow.GetText(0), subRow.GetText(1)};
    }
  }
}

void VDCFTreeData::AddGroupValue(std::string_view name, std::string_view value) {
  VDCFGroup* group = FindGroup(name);
  if (group == nullptr) {
    group = groups_.emplace_back(std::make_unique<VDCFGroup>()).get();
    group->Name = std::string(name);
  }
  // A new value can shift the sorted ones after it, and so what a Position refers to; rows are
  // therefore not to be added while a tree is being built.
  group->Values.Add(value);
}

void VDCFTreeData::AddItemRow(VGrossRentItemRow& itemRow) {
  itemRows_.Add(itemRow);
  const VDCFItemController& controller = DCFItemController();
  for (int i = 0; i < controller.GetCount(); ++i) {
    const VItemColumn& column = controller.GetItem(i);
    const std::string_view value = TrimText(itemRow.GetField(column.Name));
    // An empty field adds no value of its own, yet it matches any value, so its row appears under
    // each value of that group that other rows supplied.
    if (!value.empty()) AddGroupValue(column.Name, value);
  }
}

VDCFGroup* VDCFTreeData::FindGroup(std::string_view name) const {
  return FindByName(groups_, name);
}

VDCFGroup& VDCFTreeData::GetGroup(int index) const {
  CheckListIndex(index, GetGroupCount());
  return *groups_[static_cast<std::size_t>(index)];
}

void VDCFTreeData::Clear() {
  FreeTree();
  // The grouping columns point into groups_, so they go before the groups do.
  grouping_.Clear();
  itemRows_.Clear();
  groups_.clear();
}

}  // namespace brantor
