/*
 * Name checks and ordering rules of the layout dialogs, kept apart from the widgets and working on
 * the table, its layouts and plain text.
 */
#include "dialogs/tables/table_layout_rules.h"

#include <algorithm>

#include "core/runtime/text_compare.h"
#include "sheets/tables/excel_table.h"

namespace brantor {

TNewLayoutName CheckNewLayoutName(const ExcelTable& table, std::string_view name) {
  if (name.empty()) return TNewLayoutName::Empty;
  return table.LayoutExists(name) ? TNewLayoutName::Exists : TNewLayoutName::Accepted;
}

bool IsDefaultLayout(std::string_view name) {
  return SameText(name, "Default");
}

// Inserting "b" into "a", "B", "c" stops at "c" and gives 2; with no greater entry the search ends
// at the size of the list.
int SortedPosition(const std::vector<std::string>& sorted, std::string_view text) {
  const auto after = std::ranges::find_if(
      sorted, [text](const std::string& entry) { return CompareText(entry, text) > 0; });
  return static_cast<int>(after - sorted.begin());
}

std::vector<ExcelColumn*> AvailableColumns(const ExcelTable& table,
                                           const ExcelTableLayout& layout) {
  std::vector<ExcelColumn*> available;
  for (const auto& column : table.Columns()) {
    if (!layout.Contains(*column)) available.push_back(column.get());
  }
  std::ranges::stable_sort(available, [](const ExcelColumn* a, const ExcelColumn* b) {
    return CompareText(a->Key, b->Key) < 0;
  });
  return available;
}

// If the entry at 2 goes and 2 remain, min(2, 1) selects 1, the new last entry.
int SelectionAfterRemoval(int index, int count) {
  return count == 0 ? -1 : std::min(index, count - 1);
}

}  // namespace brantor
