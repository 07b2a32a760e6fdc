/*
 * Answers questions about a cell by finding its row and passing the question on to it. The cell
 * queries all go through RowAt, so a row is asked only about columns it has. The rows are held as
 * plain pointers in the order they were added and must outlive their stay in the grid.
 */
#include "engine/dcf/dcf_grid.h"

#include "core/runtime/list_index.h"

namespace brantor {

const VCustomRow& VDCFGrid::GetRow(int index) const {
  CheckListIndex(index, GetRowCount());
  return *rows_[static_cast<std::size_t>(index)];
}

const VCustomRow* VDCFGrid::RowAt(int col, int row) const {
  if (row < 0 || row >= GetRowCount() || col < 0) return nullptr;
  const VCustomRow* found = rows_[static_cast<std::size_t>(row)];
  // The bound is this row's own cell count, as rows may differ in width: in a row of 5 cells
  // column 4 is found and column 5 gives nullptr.
  return col < found->GetCellCount() ? found : nullptr;
}

bool VDCFGrid::IsValueCell(int col, int row) const {
  const VCustomRow* found = RowAt(col, row);
  return found != nullptr && found->IsValueCell(col);
}

bool VDCFGrid::IsNumeric(int col, int row) const {
  const VCustomRow* found = RowAt(col, row);
  return found != nullptr && found->IsCellNumeric(col);
}

bool VDCFGrid::IsNegative(int col, int row) const {
  const VCustomRow* found = RowAt(col, row);
  return found != nullptr && found->IsCellNegative(col);
}

double VDCFGrid::GetValue(int col, int row) const {
  const VCustomRow* found = RowAt(col, row);
  // A 0 can also be a real cell's value; IsValueCell and IsNumeric answer false outside the grid.
  return found != nullptr ? found->GetCellValue(col) : 0;
}

std::string VDCFGrid::GetText(int col, int row) const {
  const VCustomRow* found = RowAt(col, row);
  return found != nullptr ? found->GetCellText(col) : "";
}

}  // namespace brantor
