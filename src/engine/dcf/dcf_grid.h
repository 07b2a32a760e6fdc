#pragma once

#include <string>
#include <vector>

#include "engine/dcf/custom_row.h"

namespace brantor {

// The rows of a DCF sheet shown at its level of detail, addressed by cell position and grid
// row. Positions outside the grid read as empty. Does not own the rows.
class VDCFGrid {
 public:
  void Clear() { rows_.clear(); }
  void AddRow(const VCustomRow& row) { rows_.push_back(&row); }
  int GetRowCount() const { return static_cast<int>(rows_.size()); }
  const VCustomRow& GetRow(int index) const;

  bool IsValueCell(int col, int row) const;
  bool IsNumeric(int col, int row) const;
  bool IsNegative(int col, int row) const;
  double GetValue(int col, int row) const;
  std::string GetText(int col, int row) const;

 private:
  // The row when (col, row) lies inside the grid, else nullptr.
  const VCustomRow* RowAt(int col, int row) const;

  std::vector<const VCustomRow*> rows_;
};

}  // namespace brantor
