#pragma once

#include <string>
#include <string_view>

namespace brantor {

// The largest sheet a workbook file can hold.
inline constexpr int kMaxSheetColumns = 16384;
inline constexpr int kMaxSheetRows = 1048576;

// A cell's column and row, numbered from 1.
struct CellReference {
  int Column = 0;
  int Row = 0;
};

// The characters of a reference's column, A to Z in either case, and of its row.
inline bool IsColumnLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
inline bool IsRowDigit(char c) {
  return c >= '0' && c <= '9';
}

// Reads "E22" or "$E$22"; false for anything else or a cell outside the largest sheet.
bool ParseCellReference(std::string_view text, CellReference& cell);
// "E22" for column 5, row 22.
std::string CellReferenceText(CellReference cell);
// "E" for column 5.
std::string ColumnLetters(int column);

}  // namespace brantor
