#pragma once

#include <string>

namespace brantor {

// Spreadsheet references for columns 1 ("A") to 256 ("IV"); other columns raise EVError.
std::string ExcelColumnName(int col);
// "C5" for column 3, row 5.
std::string ExcelCellName(int col, int row);
// "=SUM(C5:C12)" for column 3, rows 5 to 12.
std::string ExcelSumFormula(int col, int row1, int row2);

}  // namespace brantor
