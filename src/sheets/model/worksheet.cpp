/*
 * Keeps a sheet as rows sorted by index, each with its cells sorted by column, while texts and
 * styles lie in side tables that cells refer to by number. The setters of a single cell check
 * Holds, find or make the cell through CellFor, then change its value or give it another style
 * number. Cells share styles, so a change is made on a copy, which StyleIndex looks up or adds;
 * entries of styles_ are not altered once added. The range and fitting methods work over these
 * same rows.
 */
#include "sheets/model/worksheet.h"

#include <algorithm>
#include <type_traits>

#include "sheets/model/cell_reference.h"
#include "sheets/model/column_fit.h"
#include "sheets/model/formula_result.h"
#include "sheets/model/sheet_name.h"

namespace brantor {

namespace {

// The first item whose key is not below key, in items sorted by key.
template <typename Items, typename Key>
auto LowerBound(Items& items, int key, Key keyOf) {
  using Item = typename std::remove_cvref_t<Items>::value_type;
  return std::lower_bound(items.begin(), items.end(), key,
                          [&](const Item& item, int wanted) { return keyOf(item) < wanted; });
}

}  // namespace

// A limit outside 1 to kMaxSheetColumns is clamped, so 0 gives a sheet of one column. Text 0 is
// the empty text, the one that empty and number cells are given.
Worksheet::Worksheet(int maxColumns)
    : maxColumns_(std::clamp(maxColumns, 1, kMaxSheetColumns)), texts_{""}, styles_{CellStyle{}} {
  // The default style must be found under 0, where styles_ already holds it; without this entry a
  // change back to the default would add it a second time.
  styleIndexes_.emplace(CellStyle{}, 0);
}

void Worksheet::SetName(std::string_view name) {
  name_ = SheetNameOf(name);
}

bool Worksheet::Holds(int col, int row) const {
  return col >= 1 && col <= maxColumns_ && row >= 1 && row <= kMaxSheetRows;
}

// The reference holds only until the next cell is made, since growing or inserting into either
// vector can move the cells.
SheetCell& Worksheet::CellFor(int col, int row) {
  // Reports write row after row, left to right: appending is the common case.
  if (rows_.empty() || rows_.back().Index < row) {
    // Rows of a report are mostly as wide as the one before: room for as many cells spares
    // the doubling growth a third of the memory of a large sheet.
    const std::size_t width = rows_.empty() ? 0 : rows_.back().Cells.size();
    // The width was read first because back() is the new, empty row from here on.
    rows_.push_back({row, {}});
    rows_.back().Cells.reserve(width);
  }
  // The last row's index is at least row by now, so the search cannot end past the last item and
  // needs no end check. With rows 2 and 5 written, asking for row 3 stops at 5, and the new row is
  // inserted before it.
  auto rowAt = rows_.back().Index == row
                   ? rows_.end() - 1
                   : LowerBound(rows_, row, [](const Row& r) { return r.Index; });
  if (rowAt->Index != row) rowAt = rows_.insert(rowAt, Row{row, {}});
  std::vector<SheetCell>& cells = rowAt->Cells;
  if (!cells.empty() && cells.back().Column == col) return cells.back();
  if (cells.empty() || cells.back().Column < col) {
    cells.push_back({.Column = col});
    return cells.back();
  }
  // The last cell lies to the right of col here, so again the search must stop at a cell.
  auto cellAt = LowerBound(cells, col, [](const SheetCell& c) { return c.Column; });
  if (cellAt->Column != col) cellAt = cells.insert(cellAt, SheetCell{.Column = col});
  return *cellAt;
}

const SheetCell* Worksheet::CellAt(int col, int row) const {
  const auto rowAt = LowerBound(rows_, row, [](const Row& r) { return r.Index; });
  if (rowAt == rows_.end() || rowAt->Index != row) return nullptr;
  const auto cellAt = LowerBound(rowAt->Cells, col, [](const SheetCell& c) { return c.Column; });
  if (cellAt == rowAt->Cells.end() || cellAt->Column != col) return nullptr;
  return &*cellAt;
}

// The view points into texts_ and may dangle once another text is added, because a growing vector
// moves its strings.
std::string_view Worksheet::TextOf(const SheetCell& cell) const {
  if (cell.Kind != TCellKind::Text && cell.Kind != TCellKind::Formula) return {};
  return texts_[cell.Text];
}

// Equal texts are not merged, and the text a cell had before stays in the table when the cell is
// given a new one.
std::uint32_t Worksheet::AddText(std::string_view text) {
  texts_.emplace_back(text);
  return static_cast<std::uint32_t>(texts_.size() - 1);
}

std::uint32_t Worksheet::StyleIndex(const CellStyle& style) {
  // The next free number is offered with the style. With three styles held, a new one gets 3 and
  // is appended at that place; a known one keeps its old number and nothing is appended.
  const auto [found, added] =
      styleIndexes_.emplace(style, static_cast<std::uint32_t>(styles_.size()));
  if (added) styles_.push_back(style);
  return found->second;
}

void Worksheet::SetText(int col, int row, std::string_view text) {
  if (!Holds(col, row)) return;
  // The cell is made for an empty text too, so ForEachCell visits it and LastRow counts its row.
  SheetCell& cell = CellFor(col, row);
  cell.Kind = text.empty() ? TCellKind::Empty : TCellKind::Text;
  cell.Text = text.empty() ? 0 : AddText(text);
  cell.HasResult = false;
}

void Worksheet::SetNumber(int col, int row, double value) {
  if (!Holds(col, row)) return;
  SheetCell& cell = CellFor(col, row);
  cell.Kind = TCellKind::Number;
  cell.Number = value;
  cell.Text = 0;
  cell.HasResult = false;
}

void Worksheet::SetDate(int col, int row, TDateTime date) {
  SetNumber(col, row, date);
  SetNumberFormat(col, row, "yyyy-mm-dd");
}

void Worksheet::SetFormula(int col, int row, std::string_view formula) {
  if (!Holds(col, row)) return;
  SheetCell& cell = CellFor(col, row);
  cell.Kind = TCellKind::Formula;
  cell.Text = AddText(formula);
  cell.Number = 0;
  cell.HasResult = false;
}

void Worksheet::SetFormulaWithResult(int col, int row, std::string_view formula, double result) {
  SetFormula(col, row, formula);
  // SetFormula gives up silently on a cell outside the sheet, and CellFor must not be called for
  // one. The result is stored after SetFormula because that clears HasResult.
  if (!Holds(col, row)) return;
  SheetCell& cell = CellFor(col, row);
  cell.Number = result;
  cell.HasResult = true;
}

template <typename Change>
void Worksheet::ChangeStyle(int col, int row, Change change) {
  if (!Holds(col, row)) return;
  SheetCell& cell = CellFor(col, row);
  // A copy is needed, as other cells may use the same entry.
  CellStyle style = styles_[cell.Style];
  change(style);
  cell.Style = StyleIndex(style);
}

// The outcome may depend only on the cell's style, text and number, since these three decide
// whether the remembered result is used again.
template <typename Change>
void Worksheet::ChangeAttribute(int col, int row, TAttribute attribute, std::string_view text,
                                std::uint32_t number, Change change) {
  if (!Holds(col, row)) return;
  SheetCell& cell = CellFor(col, row);
  LastChange& last = lastChanges_[static_cast<int>(attribute)];
  // If the first cell goes from style 0 to style 4 by a fill, the next cell of style 0 given the
  // same fill takes 4 at once, with no copy or lookup. From starts at UINT32_MAX, so the first
  // change of an attribute does not match by accident.
  if (last.From != cell.Style || last.Number != number || last.Text != text) {
    CellStyle style = styles_[cell.Style];
    change(style);
    last = {cell.Style, std::string(text), number, StyleIndex(style)};
  }
  cell.Style = last.To;
}

void Worksheet::SetNumberFormat(int col, int row, std::string_view format) {
  ChangeAttribute(col, row, TAttribute::NumberFormat, format, 0,
                  [&](CellStyle& style) { style.NumberFormat = format; });
}

void Worksheet::SetAlignment(int col, int row, THorizontalAlignment alignment) {
  ChangeAttribute(col, row, TAttribute::Alignment, "", static_cast<std::uint32_t>(alignment),
                  [&](CellStyle& style) { style.Alignment = alignment; });
}

void Worksheet::SetFontStyle(int col, int row, unsigned flags) {
  ChangeAttribute(col, row, TAttribute::FontStyle, "", flags,
                  [&](CellStyle& style) { style.FontStyle |= flags; });
}

void Worksheet::SetFill(int col, int row, std::uint32_t rgb) {
  ChangeAttribute(col, row, TAttribute::Fill, "", rgb, [&](CellStyle& style) { style.Fill = rgb; });
}

void Worksheet::SetColour(int col, int row, int colourIndex) {
  SetFill(col, row, PaletteColour(colourIndex));
}

void Worksheet::SetBorder(int col, int row) {
  ChangeStyle(col, row, [](CellStyle& style) { style.Border = true; });
}

void Worksheet::SetStyle(int col, int row, const CellStyle& style) {
  ChangeStyle(col, row, [&](CellStyle& changed) { changed = style; });
}

// The second corner is given row first, then column, unlike the first. The corners may come in
// either order.
void Worksheet::SetRangeColour(int col1, int row1, int colourIndex, int row2, int col2) {
  const std::uint32_t rgb = PaletteColour(colourIndex);
  // Columns are cut at the sheet's limit here; rows beyond the largest sheet are passed over by
  // the Holds check in SetFill.
  const int lastCol = std::min(std::max(col1, col2), maxColumns_);
  for (int row = std::min(row1, row2); row <= std::max(row1, row2); ++row) {
    for (int col = std::min(col1, col2); col <= lastCol; ++col) SetFill(col, row, rgb);
  }
}

void Worksheet::SetRangeFontName(int col1, int row1, std::string_view fontName, int row2,
                                 int col2) {
  for (Row& row : rows_) {
    if (row.Index < std::min(row1, row2) || row.Index > std::max(row1, row2)) continue;
    for (SheetCell& cell : row.Cells) {
      if (cell.Column < std::min(col1, col2) || cell.Column > std::max(col1, col2)) continue;
      CellStyle style = styles_[cell.Style];
      style.FontName = fontName;
      cell.Style = StyleIndex(style);
    }
  }
}

void Worksheet::SetColumnWidth(int col, double width) {
  if (col < 1 || col > maxColumns_) return;
  widths_[col] = std::clamp(width, 0.0, 255.0);
}

void Worksheet::AutoFitColumns(int first, int last) {
  // A range reaching outside the sheet is not cut down: with 256 columns, a last of 257 fits
  // nothing.
  if (first < 1 || last > maxColumns_) return;
  std::map<int, double> widest;
  FormulaResults results(*this);
  ForEachCell([&](int, const SheetCell& cell) {
    if (cell.Column < first || cell.Column > last) return;
    double& width = widest[cell.Column];
    width = std::max(width, FittingWidth(*this, cell, results));
  });
  for (const auto& [col, width] : widest) {
    // A column whose cells show nothing keeps the width it had, as does one with no cells.
    if (width > 0) SetColumnWidth(col, width);
  }
}

double Worksheet::ColumnWidth(int col) const {
  const auto found = widths_.find(col);
  return found == widths_.end() ? 0 : found->second;
}

}  // namespace brantor
