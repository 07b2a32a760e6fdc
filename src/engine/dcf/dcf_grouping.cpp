/*
 * Holds the grouping levels and tests item rows and conditions against the value each level
 * currently stands at. The caller moves the columns' Position, and MatchesRow and ConditionHolds
 * read it through CurrentValue, so the positions they read must lie within their groups' values.
 * Validate depends only on names and column order and can run before any position is set.
 */
#include "engine/dcf/dcf_grouping.h"

#include "core/runtime/list_index.h"
#include "core/runtime/notifier.h"
#include "core/runtime/text_compare.h"
#include "engine/dcf/find_by_name.h"

namespace brantor {

VDCFGroupingColumn& VDCFGrouping::AddColumn(std::string name, const VDCFGroup& group) {
  auto column = std::make_unique<VDCFGroupingColumn>();
  column->Group = &group;
  column->Name = std::move(name);
  // The column is allocated on its own, so references to it survive further calls of AddColumn.
  return *columns_.emplace_back(std::move(column));
}

VDCFGroupingColumn* VDCFGrouping::FindColumn(std::string_view name) const {
  return FindByName(columns_, name);
}

VDCFGroupingColumn& VDCFGrouping::GetColumn(int index) const {
  CheckListIndex(index, GetCount());
  return *columns_[static_cast<std::size_t>(index)];
}

void VDCFGrouping::Clear() {
  MatchingRows.Clear();
  columns_.clear();
}

bool VDCFGrouping::Validate() const {
  for (int level = 0; level < GetCount(); ++level) {
    const VDCFGroupingColumn& column = GetColumn(level);
    if (column.ConditionColumn.empty()) continue;
    // Only columns before this one count: with Property first and Section second, a condition of
    // Property on Section fails, while one of Section on Property passes.
    if (FindEarlierColumn(level, column.ConditionColumn) == nullptr) {
      Notifier().Error(column.Name + " column must be preceded by " + column.ConditionColumn +
                       " column.");
      return false;
    }
  }
  return true;
}

bool VDCFGrouping::ConditionHolds(int level) const {
  const VDCFGroupingColumn& column = GetColumn(level);
  if (column.ConditionColumn.empty()) return true;
  // The search goes on past a column of the right name that stands at another value, so with
  // duplicate names one match is enough. Later levels are not read, as their positions may not be
  // set yet.
  for (int earlier = level - 1; earlier >= 0; --earlier) {
    const VDCFGroupingColumn& other = GetColumn(earlier);
    if (SameText(other.Name, column.ConditionColumn) &&
        SameText(other.CurrentValue(), column.ConditionValue)) {
      return true;
    }
  }
  return false;
}

void VDCFGrouping::FilterRows(const VGrossRentItemRowList& itemRows) {
  MatchingRows.Clear();
  for (int i = 0; i < itemRows.GetCount(); ++i) {
    VGrossRentItemRow& row = itemRows.GetItem(i);
    if (MatchesRow(row)) MatchingRows.Add(row);
  }
}

bool VDCFGrouping::MatchesRow(const VGrossRentItemRow& itemRow) const {
  // The columns are combined with "and", so one mismatch rejects the row; with no columns every
  // row matches.
  for (const auto& column : columns_) {
    if (!itemRow.MatchesField(column->Name, column->CurrentValue())) return false;
  }
  return true;
}

const VDCFGroupingColumn* VDCFGrouping::FindEarlierColumn(int level, std::string_view name) const {
  for (int earlier = level - 1; earlier >= 0; --earlier) {
    if (SameText(GetColumn(earlier).Name, name)) return &GetColumn(earlier);
  }
  return nullptr;
}

}  // namespace brantor
