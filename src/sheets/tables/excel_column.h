#pragma once

#include <memory>
#include <string>

#include "sheets/model/cell_style.h"
#include "sheets/tables/excel_formula.h"

namespace brantor {

// A column a table can show: its key (matched ignoring case), heading, number format (empty for
// none), alignments and optional formulas for its data cells and its totals cell.
class ExcelColumn {
 public:
  ExcelColumn(std::string key, std::string caption, std::string numberFormat)
      : Key(std::move(key)), Caption(std::move(caption)), NumberFormat(std::move(numberFormat)) {}

  void SetSumTotal() { Total = std::make_unique<ExcelSum>(); }
  void SetTotalExpression(std::string operand1, std::string operand2, std::string op) {
    Total =
        std::make_unique<ExcelExpression>(std::move(operand1), std::move(operand2), std::move(op));
  }
  void SetRowExpression(std::string operand1, std::string operand2, std::string op) {
    RowFormula =
        std::make_unique<ExcelExpression>(std::move(operand1), std::move(operand2), std::move(op));
  }
  // Data, totals and heading right-aligned, as numbers are shown.
  void AlignRight() { Alignment = HeaderAlignment = THorizontalAlignment::Right; }
  bool RefersToTotals() const { return RowFormula != nullptr && RowFormula->RefersToTotals(); }

  std::string Key;
  std::string Caption;
  std::string NumberFormat;
  THorizontalAlignment Alignment = THorizontalAlignment::Left;        // data and totals cells
  THorizontalAlignment HeaderAlignment = THorizontalAlignment::Left;  // heading cell
  std::unique_ptr<ExcelFormula> Total;
  std::unique_ptr<ExcelFormula> RowFormula;
  // Where the heading was written in the rendering under way; 0 for a column not shown.
  int SheetColumn = 0;
};

}  // namespace brantor
