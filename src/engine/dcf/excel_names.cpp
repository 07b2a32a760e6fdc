/*
 * Builds spreadsheet references as text: column letters make a cell name, and two cell names make
 * a sum.
 */
#include "engine/dcf/excel_names.h"

#include "core/runtime/error.h"

namespace brantor {

namespace {

char ColumnLetter(int number) {
  return static_cast<char>('A' + number - 1);
}

}  // namespace

std::string ExcelColumnName(int col) {
  Require(col >= 1 && col <= 256, "Spreadsheet column out of range");
  if (col <= 26) return std::string(1, ColumnLetter(col));
  // Taking 1 off keeps Z with the letters before it: column 52 gives first = 51 / 26 = 1 and 52 -
  // 26 = 26, so "AZ".
  const int first = (col - 1) / 26;
  return {ColumnLetter(first), ColumnLetter(col - 26 * first)};
}

std::string ExcelCellName(int col, int row) {
  return ExcelColumnName(col) + std::to_string(row);
}

std::string ExcelSumFormula(int col, int row1, int row2) {
  return "=SUM(" + ExcelCellName(col, row1) + ":" + ExcelCellName(col, row2) + ")";
}

}  // namespace brantor
