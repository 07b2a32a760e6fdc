/*
 * Converts between cell references as text and numbers counted from 1. Column letters work as base
 * 26 with digits 1 to 26 and no zero, so Z is 26 and AA is 27.
 */
#include "sheets/model/cell_reference.h"

namespace brantor {

namespace {

void SkipDollar(std::string_view text, std::size_t& at) {
  if (at < text.size() && text[at] == '$') ++at;
}

}  // namespace

bool ParseCellReference(std::string_view text, CellReference& cell) {
  std::size_t at = 0;
  SkipDollar(text, at);
  int column = 0;
  const std::size_t lettersStart = at;
  for (; at < text.size() && IsColumnLetter(text[at]); ++at) {
    // Refusing a fourth letter, and below an eighth digit, keeps both sums well within an int.
    if (at - lettersStart == 3) return false;
    column = column * 26 + ((text[at] | 0x20) - 'a' + 1);
  }
  if (at == lettersStart) return false;
  SkipDollar(text, at);
  int row = 0;
  const std::size_t digitsStart = at;
  for (; at < text.size() && IsRowDigit(text[at]); ++at) {
    if (at - digitsStart == 7) return false;
    row = row * 10 + (text[at] - '0');
  }
  if (at == digitsStart || at != text.size()) return false;
  if (column > kMaxSheetColumns || row < 1 || row > kMaxSheetRows) return false;
  // Written only on success, so a refused text leaves the caller's cell unchanged.
  cell = {column, row};
  return true;
}

std::string CellReferenceText(CellReference cell) {
  return ColumnLetters(cell.Column) + std::to_string(cell.Row);
}

std::string ColumnLetters(int column) {
  std::string letters;
  // Column 28 gives B (27 % 26 = 1), then 27 / 26 = 1 gives A in front: "AB".
  for (int col = column; col > 0; col = (col - 1) / 26) {
    letters.insert(letters.begin(), static_cast<char>('A' + (col - 1) % 26));
  }
  return letters;
}

}  // namespace brantor
