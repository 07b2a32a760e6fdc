#pragma once

#include <cstdint>
#include <string>

#include "core/runtime/date_time.h"
#include "engine/dcf/cell_array.h"
#include "engine/dcf/dcf_columns.h"

namespace brantor {

// The cell position of a sheet's first period column; the two before it hold captions.
inline constexpr int kFirstValueColumn = 2;

// A row of a DCF sheet: caption cells at positions 0 and 1, then one cell per period column
// from the position the sheet lays it out at. Rows above the sheet's level of detail are hidden.
class VCustomRow {
 public:
  VCustomRow() = default;
  virtual ~VCustomRow() = default;
  VCustomRow(const VCustomRow&) = delete;
  VCustomRow& operator=(const VCustomRow&) = delete;

  // Back to the state before layout.
  virtual void Clear() { Cells.Clear(); }
  // Puts the row's cells for columns, the first period column's cell at firstIndex.
  virtual void Layout(const VDCFColumns& columns, int firstIndex) = 0;
  virtual std::string GetText(int index) const { return GetCellText(index); }

  int GetCellCount() const { return Cells.GetCount(); }
  // Raises EVError beyond the last position.
  VCell* GetCell(int index) const { return Cells.GetCell(index); }
  bool IsValueCell(int index) const;
  bool IsCellNumeric(int index) const;
  bool IsCellNegative(int index) const;
  // The value of a value cell, 0 for any other cell or an empty position.
  double GetCellValue(int index) const;
  // Empty for an empty position or one beyond the last.
  std::string GetCellText(int index) const;

  void SetPeriodCell(int index, TDateTime startDate, TDateTime endDate);
  void SetTextCell(int index, std::string text);
  // The cell takes the row's currency and display format.
  void SetValueCell(int index, double value);
  // The row's currency and display format, for its laid-out cells to point at.
  const TRowCellStyle& CellStyle() const { return cellStyle_; }

  VCellArray Cells;
  std::int32_t Level = 0;
  std::string DisplayFormat = ",0";
  std::string ExcelFormat = "#,##0";
  std::string CurrencyCode;
  std::uint32_t Color = 0;  // red in the low byte, then green, then blue; 0 for none
  std::int32_t ExcelColorIndex = 0;

 private:
  const TRowCellStyle cellStyle_{TCellStyle{CurrencyCode, DisplayFormat}};
};

}  // namespace brantor
