/*
 * Keeps one value and one list of explaining lines per column and lays the values out as cells.
 * Both vectors are sized by the constructor and share their index. Reading a value out of range
 * gives 0, while setting one or asking for its details raises.
 */
#include "engine/dcf/value_row.h"

#include <cmath>
#include <utility>

#include "core/runtime/error.h"

namespace brantor {

VValueRow::VValueRow(int count)
    : values_(static_cast<std::size_t>(count)), details_(static_cast<std::size_t>(count)) {}

void VValueRow::Layout(const VDCFColumns& columns, int firstIndex) {
  const TRowCellStyle& style = CellStyle();
  VCellBlock<VValueCell> cells;
  cells.reserve(static_cast<std::size_t>(columns.GetCount()));
  // The columns set the number of cells, not the row's own count: a row of 3 values under 5
  // columns shows 0 in the last two.
  for (int j = 0; j < columns.GetCount(); ++j) cells.emplace_back(GetValue(j), style);
  // The block goes in first, since the loop below replaces single cells of it.
  Cells.SetBlock(firstIndex, std::move(cells));
  // A value that is not a number has no figure: its cell is empty rather than an invented 0.
  for (int j = 0; j < columns.GetCount(); ++j) {
    if (std::isnan(GetValue(j))) SetTextCell(firstIndex + j, {});
  }
}

double VValueRow::GetValue(int index) const {
  return index >= 0 && index < GetCount() ? values_[static_cast<std::size_t>(index)] : 0;
}

void VValueRow::SetValue(int index, double value) {
  if (index < 0 || index >= GetCount()) RaiseError("VValueRow.SetValues - Index out of range");
  values_[static_cast<std::size_t>(index)] = value;
}

std::vector<std::string>& VValueRow::GetDetails(int index) {
  if (index < 0 || index >= GetCount()) RaiseError("VValueRow.GetDetails - Index out of range");
  return details_[static_cast<std::size_t>(index)];
}

void VValueRow::AddDetails(int index, const std::vector<std::string>& lines) {
  std::vector<std::string>& details = GetDetails(index);
  details.insert(details.end(), lines.begin(), lines.end());
}

}  // namespace brantor
