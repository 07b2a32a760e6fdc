/*
 * Answers questions about a row's cells by position, and makes the cells that are set one at a
 * time. Empty positions count as neither numeric nor negative.
 */
#include "engine/dcf/custom_row.h"

#include <memory>

namespace brantor {

bool VCustomRow::IsValueCell(int index) const {
  return dynamic_cast<const VValueCell*>(GetCell(index)) != nullptr;
}

bool VCustomRow::IsCellNumeric(int index) const {
  const VCell* cell = GetCell(index);
  return cell != nullptr && cell->IsNumeric();
}

bool VCustomRow::IsCellNegative(int index) const {
  const VCell* cell = GetCell(index);
  return cell != nullptr && cell->IsNegative();
}

double VCustomRow::GetCellValue(int index) const {
  // Casting an empty position's null gives null, so it yields 0 just as a caption does.
  const auto* cell = dynamic_cast<const VValueCell*>(GetCell(index));
  return cell != nullptr ? cell->Value : 0;
}

std::string VCustomRow::GetCellText(int index) const {
  // GetCell raises beyond the last position, hence the check first; a negative index still raises.
  if (index >= GetCellCount()) return "";
  const VCell* cell = GetCell(index);
  return cell != nullptr ? cell->GetText() : "";
}

void VCustomRow::SetPeriodCell(int index, TDateTime startDate, TDateTime endDate) {
  Cells.SetCell(index, std::make_unique<VPeriodCell>(startDate, endDate));
}

// A caption set again, as a row given a cleared row's cells sets its own, takes the cell it had.
void VCustomRow::SetTextCell(int index, std::string text) {
  if (auto* cell = dynamic_cast<VTextCell*>(Cells.GetOwnedCell(index))) {
    cell->Text = std::move(text);
    return;
  }
  Cells.SetCell(index, std::make_unique<VTextCell>(std::move(text)));
}

void VCustomRow::SetValueCell(int index, double value) {
  // The cell copies the row's texts, so later changes to them do not reach it, unlike cells
  // pointing at CellStyle.
  Cells.SetCell(index, std::make_unique<VValueCell>(value, CurrencyCode, DisplayFormat));
}

}  // namespace brantor
