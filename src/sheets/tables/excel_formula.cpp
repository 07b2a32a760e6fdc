#include "sheets/tables/excel_formula.h"

#include "core/runtime/text_compare.h"
#include "engine/dcf/excel_names.h"
#include "sheets/tables/excel_table.h"

namespace brantor {

namespace {

constexpr std::string_view kTotalPrefix = "total:";

// The cell an operand names in the row given: its column's cell there, or in the totals row.
// Empty when the column is unknown or not shown, or the row is not known yet.
std::string OperandCell(const ExcelTable& table, std::string_view operand, int row) {
  std::string key(operand);
  if (RemoveText(key, kTotalPrefix)) row = table.TotalRow();
  const ExcelColumn* column = table.FindColumn(key);
  if (column == nullptr || column->SheetColumn == 0 || row <= 0) return {};
  return ExcelCellName(column->SheetColumn, row);
}

}  // namespace

std::string ExcelSum::Evaluate(const ExcelTable& table, int sheetColumn, int /*row*/) const {
  if (table.LastDataRow() < table.FirstDataRow()) return {};
  return ExcelSumFormula(sheetColumn, table.FirstDataRow(), table.LastDataRow());
}

std::string ExcelExpression::Evaluate(const ExcelTable& table, int /*sheetColumn*/, int row) const {
  const std::string a = OperandCell(table, operand1_, row);
  const std::string b = OperandCell(table, operand2_, row);
  if (a.empty() || b.empty()) return {};
  if (operator_ == "/") return "=IF(" + b + "<>0, " + a + "/" + b + ",\"\")";
  return "=" + a + operator_ + b;
}

bool ExcelExpression::RefersToTotals() const {
  return ContainsText(operand1_, kTotalPrefix) || ContainsText(operand2_, kTotalPrefix);
}

}  // namespace brantor
