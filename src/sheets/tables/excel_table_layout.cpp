/*
 * Edits the ordered list of shown columns and splits it by whether a column's row formula reads
 * the totals row. Columns are matched by address, not by key, so callers must pass the table's own
 * column objects.
 */
#include "sheets/tables/excel_table_layout.h"

#include <algorithm>

#include "sheets/tables/excel_column.h"

namespace brantor {

bool ExcelTableLayout::Contains(const ExcelColumn& column) const {
  return std::ranges::find(columns_, &column) != columns_.end();
}

void ExcelTableLayout::Remove(const ExcelColumn& column) {
  // Drops every entry of the column, as Add does not check for one already there.
  std::erase(columns_, &column);
}

void ExcelTableLayout::MoveUp(const ExcelColumn& column) {
  const auto it = std::ranges::find(columns_, &column);
  if (it != columns_.end() && it != columns_.begin()) std::iter_swap(it, it - 1);
}

void ExcelTableLayout::MoveDown(const ExcelColumn& column) {
  const auto it = std::ranges::find(columns_, &column);
  if (it != columns_.end() && it + 1 != columns_.end()) std::iter_swap(it, it + 1);
}

std::vector<ExcelColumn*> ExcelTableLayout::FirstPass() const {
  std::vector<ExcelColumn*> pass;
  std::ranges::copy_if(columns_, std::back_inserter(pass),
                       [](const ExcelColumn* column) { return !column->RefersToTotals(); });
  return pass;
}

std::vector<ExcelColumn*> ExcelTableLayout::SecondPass() const {
  std::vector<ExcelColumn*> pass;
  // Copying in list order keeps the layout's order; a column without a row formula never lands
  // here.
  std::ranges::copy_if(columns_, std::back_inserter(pass),
                       [](const ExcelColumn* column) { return column->RefersToTotals(); });
  return pass;
}

}  // namespace brantor
