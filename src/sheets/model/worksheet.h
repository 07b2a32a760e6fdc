#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/runtime/date_time.h"
#include "sheets/model/cell_style.h"
#include "sheets/model/sheet_cell.h"

namespace brantor {

// One sheet of a workbook held in memory: every cell, style, column width and the name, kept
// until the workbook is written out whole. Columns and rows are numbered from 1; a cell beyond
// the sheet's column limit or the largest sheet is not written and reads as empty.
class Worksheet {
 public:
  // The widest sheet the worksheet reports write.
  static constexpr int kReportColumns = 256;

  explicit Worksheet(int maxColumns = kReportColumns);

  // Empty until named: the sheet is then written under a name of its number.
  const std::string& Name() const { return name_; }
  // Made a name a workbook accepts (SheetNameOf).
  void SetName(std::string_view name);
  int MaxColumns() const { return maxColumns_; }

  // An empty text leaves the cell empty, its style kept.
  void SetText(int col, int row, std::string_view text);
  void SetNumber(int col, int row, double value);
  // The date as a number shown "yyyy-mm-dd".
  void SetDate(int col, int row, TDateTime date);
  // formula starts with "="; its result is worked out when the sheet is written.
  void SetFormula(int col, int row, std::string_view formula);
  // A formula with its result already known, as a workbook file holds it.
  void SetFormulaWithResult(int col, int row, std::string_view formula, double result);

  void SetNumberFormat(int col, int row, std::string_view format);
  void SetAlignment(int col, int row, THorizontalAlignment alignment);
  // Sets the flags given; flags already set stay.
  void SetFontStyle(int col, int row, unsigned flags);
  void SetFill(int col, int row, std::uint32_t rgb);
  // A colour of the standard palette; an index outside it clears the fill.
  void SetColour(int col, int row, int colourIndex);
  void SetBorder(int col, int row);
  void SetStyle(int col, int row, const CellStyle& style);
  // The fill of every cell from (col1, row1) to (col2, row2), written or not.
  void SetRangeColour(int col1, int row1, int colourIndex, int row2, int col2);
  // The font of the cells of the range written so far: a range may span the whole sheet, and
  // an empty cell shows no font.
  void SetRangeFontName(int col1, int row1, std::string_view fontName, int row2, int col2);

  // In characters of the default font.
  void SetColumnWidth(int col, double width);
  // Each column from first to last as wide as its widest text or number shows.
  void AutoFitColumns(int first, int last);
  // 0 for a column of the default width.
  double ColumnWidth(int col) const;
  const std::map<int, double>& ColumnWidths() const { return widths_; }

  // nullptr for a cell never written.
  const SheetCell* CellAt(int col, int row) const;
  // The text of a text cell, the formula of a formula cell, empty for others.
  std::string_view TextOf(const SheetCell& cell) const;
  const CellStyle& StyleOf(const SheetCell& cell) const { return styles_[cell.Style]; }
  // The last row written; 0 for an empty sheet.
  int LastRow() const { return rows_.empty() ? 0 : rows_.back().Index; }

  // Calls visit(row, cell) for every cell written, row by row, each row left to right.
  template <typename Visit>
  void ForEachCell(Visit visit) const {
    for (const Row& row : rows_) {
      for (const SheetCell& cell : row.Cells) visit(row.Index, cell);
    }
  }

 private:
  struct Row {
    int Index = 0;
    std::vector<SheetCell> Cells;  // by column
  };

  bool Holds(int col, int row) const;
  // The cell, made when it is new; the caller checked Holds.
  SheetCell& CellFor(int col, int row);
  std::uint32_t AddText(std::string_view text);
  std::uint32_t StyleIndex(const CellStyle& style);
  // Applies change to a copy of the cell's style and gives the cell the result.
  template <typename Change>
  void ChangeStyle(int col, int row, Change change);
  // The same for a change of one attribute to a value: cells of a row mostly start from one
  // style and take the same change, so the last change of each attribute is remembered.
  enum class TAttribute { NumberFormat, Alignment, FontStyle, Fill, Count };
  template <typename Change>
  void ChangeAttribute(int col, int row, TAttribute attribute, std::string_view text,
                       std::uint32_t number, Change change);

  std::string name_;
  int maxColumns_;
  std::vector<Row> rows_;  // by index
  std::vector<std::string> texts_;
  std::vector<CellStyle> styles_;
  std::map<CellStyle, std::uint32_t> styleIndexes_;
  std::map<int, double> widths_;
  struct LastChange {
    std::uint32_t From = UINT32_MAX;
    std::string Text;
    std::uint32_t Number = 0;
    std::uint32_t To = 0;
  };
  LastChange lastChanges_[static_cast<int>(TAttribute::Count)];
};

}  // namespace brantor
