/*
 * Checks the in-memory sheet model without writing any file: where cells may stand, how styles and
 * names are kept, how cell references are read, what formulas give and how wide columns become.
 * Most tests fill a fresh Worksheet through its setters, then read it back with CellAt, which
 * gives null for a cell that was not written, and pass the cell to TextOf or StyleOf of the same
 * sheet. The formula and width tests build on this: results are worked out from the cells of the
 * sheet, and a column's width from the results its formulas show.
 */
#include "sheets/model/worksheet.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "sheets/model/cell_reference.h"
#include "sheets/model/column_fit.h"
#include "sheets/model/formula_result.h"
#include "sheets/model/sheet_name.h"
#include "sheets/model/workbook.h"

namespace brantor {
namespace {

// Works out one cell on its own, without a FormulaResults shared between cells. A missing cell and
// a cell without a result both give nullopt, so a test that expects nullopt must be sure that it
// wrote the cell.
std::optional<FormulaValue> ResultAt(const Worksheet& sheet, int col, int row) {
  const SheetCell* cell = sheet.CellAt(col, row);
  return cell == nullptr ? std::nullopt : FormulaResult(sheet, *cell);
}

// Appends the text whole each time, so a character of several bytes is not split; zero times gives
// an empty string.
std::string Repeated(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// A Worksheet made without a width has 256 columns, counted from 1 as rows are. A write outside is
// dropped without an exception, so callers get no sign of it.
TEST(WorksheetTest, CellsBeyondTheSheetAreNotWritten) {
  Worksheet sheet;
  sheet.SetText(256, 1, "last");
  sheet.SetText(257, 1, "beyond");
  sheet.SetNumber(300, 1, 1);
  sheet.SetNumberFormat(300, 2, "0");
  sheet.SetText(0, 1, "before");
  sheet.SetText(1, 0, "above");
  sheet.SetColumnWidth(300, 10);
  ASSERT_NE(sheet.CellAt(256, 1), nullptr);
  EXPECT_EQ(sheet.TextOf(*sheet.CellAt(256, 1)), "last");
  // Each of these places was written to above. 300,2 was given a number format and no value, so a
  // style alone must not make a cell out there either.
  for (const auto& [col, row] : {std::pair{257, 1}, {300, 1}, {300, 2}, {0, 1}, {1, 0}}) {
    EXPECT_EQ(sheet.CellAt(col, row), nullptr) << col << "," << row;
  }
  EXPECT_TRUE(sheet.ColumnWidths().empty());
  // A sheet read from a file is as wide as the file format allows.
  Worksheet wide(kMaxSheetColumns);
  wide.SetText(300, 1, "kept");
  EXPECT_NE(wide.CellAt(300, 1), nullptr);
}

// Row 5 is filled in the order C, A, B, with row 2 written in between, so cells have to be put in
// before and between those already there.
TEST(WorksheetTest, CellsWrittenInAnyOrderAreFoundAndKeepTheirStyles) {
  Worksheet sheet;
  sheet.SetNumber(3, 5, 30);
  sheet.SetNumber(1, 5, 10);
  sheet.SetText(2, 2, "b2");
  sheet.SetNumber(2, 5, 20);
  sheet.SetFontStyle(2, 5, kBold);
  sheet.SetFontStyle(2, 5, kItalic);  // adds to bold
  sheet.SetNumberFormat(2, 5, "#,##0");
  sheet.SetText(2, 5, "replaced");  // the style stays with the cell
  std::vector<std::string> order;
  // The walk goes row by row and from left to right within a row, whatever the order of writing.
  sheet.ForEachCell([&](int row, const SheetCell& cell) {
    order.push_back(std::to_string(cell.Column) + "," + std::to_string(row));
  });
  EXPECT_EQ(order, (std::vector<std::string>{"2,2", "1,5", "2,5", "3,5"}));
  const SheetCell& cell = *sheet.CellAt(2, 5);
  EXPECT_EQ(cell.Kind, TCellKind::Text);
  EXPECT_EQ(sheet.TextOf(cell), "replaced");
  EXPECT_EQ(sheet.StyleOf(cell).FontStyle, kBold | kItalic);
  EXPECT_EQ(sheet.StyleOf(cell).NumberFormat, "#,##0");
  // C5 was written before B5 was put in and styled beside it, and must still have the default
  // style.
  EXPECT_EQ(sheet.StyleOf(*sheet.CellAt(3, 5)), CellStyle{});
  // An empty text empties the cell but keeps its look.
  sheet.SetText(2, 5, "");
  EXPECT_EQ(sheet.CellAt(2, 5)->Kind, TCellKind::Empty);
  EXPECT_EQ(sheet.StyleOf(*sheet.CellAt(2, 5)).NumberFormat, "#,##0");
  // Emptying B5 does not shorten the sheet: row 5 still holds cells.
  EXPECT_EQ(sheet.LastRow(), 5);
}

TEST(WorksheetTest, PaletteIndicesGiveTheBandColoursAndOthersClearTheFill) {
  Worksheet sheet;
  const struct {
    int index;
    std::uint32_t rgb;
  } cases[] = {{35, 0xCCFFCC}, {36, 0xFFFF99}, {37, 0x99CCFF}, {1, 0x000000},
               {56, 0x333333}, {0, kNoFill},   {57, kNoFill}};
  // One cell is recoloured throughout. Index 0 comes straight after 56, so it has to take away a
  // fill that is there, not just leave an unfilled cell alone.
  for (const auto& c : cases) {
    sheet.SetColour(1, 1, c.index);
    EXPECT_EQ(sheet.StyleOf(*sheet.CellAt(1, 1)).Fill, c.rgb) << c.index;
  }
}

TEST(WorksheetTest, ARangeColourFillsEveryCellOfTheRangeAndAFontOnlyTheWrittenOnes) {
  Worksheet sheet;
  sheet.SetText(1, 1, "a");
  sheet.SetNumber(3, 4, 1);
  // The last two numbers are the far corner, not a size: 3, 3 ends at C3. Taken as a size they
  // would reach D4 and colour C4, which is checked below to have no fill.
  sheet.SetRangeColour(2, 2, 36, 3, 3);  // B2:C3
  for (int col = 2; col <= 3; ++col) {
    for (int row = 2; row <= 3; ++row) {
      ASSERT_NE(sheet.CellAt(col, row), nullptr);
      EXPECT_EQ(sheet.StyleOf(*sheet.CellAt(col, row)).Fill, 0xFFFF99u);
    }
  }
  EXPECT_EQ(sheet.StyleOf(*sheet.CellAt(3, 4)).Fill, kNoFill);
  sheet.SetRangeFontName(1, 1, "Gill Sans MT", 1000, 255);
  int cells = 0;
  sheet.ForEachCell([&](int, const SheetCell& cell) {
    ++cells;
    EXPECT_EQ(sheet.StyleOf(cell).FontName, "Gill Sans MT");
  });
  // A1, C4 and the four cells of B2:C3. The font range is far larger, but must not create cells to
  // carry the font.
  EXPECT_EQ(cells, 6);
}

TEST(WorksheetTest, SheetNamesAreCutToThirtyOneCharactersAndMadeAcceptable) {
  const struct {
    std::string given, name;
  } cases[] = {
      {"1234567890123456789012345678901234567890", "1234567890123456789012345678901"},
      {"Rates / Service [2010]: *?\\", "Rates _ Service _2010__ ___"},
      {"'Quoted'", "_Quoted_"},
      // Characters, not bytes: 40 pound signs of two bytes each become 31.
      {Repeated("\xC2\xA3", 40), Repeated("\xC2\xA3", 31)},
  };
  for (const auto& c : cases) EXPECT_EQ(SheetNameOf(c.given), c.name) << c.given;

  Worksheet sheet;
  sheet.SetName("1234567890123456789012345678901234567890");
  EXPECT_EQ(sheet.Name(), "1234567890123456789012345678901");
}

TEST(WorksheetTest, SheetsAreWrittenUnderUniqueNames) {
  // Names are compared ignoring case, and the first to come keeps its name. The empty second name
  // becomes "Sheet2" from its position, so the "Sheet2" given later has to change; "LEASE" gets 3
  // because "lease (2)" has taken 2.
  EXPECT_EQ(UniqueSheetNames({"Lease", "", "lease", "Sheet2", "LEASE"}),
            (std::vector<std::string>{"Lease", "Sheet2", "lease (2)", "Sheet2 (2)", "LEASE (3)"}));
  const std::string long31(31, 'n');
  // The number counts towards the 31 characters: " (2)" takes 4, so the name is cut to 27 before
  // it is added.
  EXPECT_EQ(UniqueSheetNames({long31, long31}),
            (std::vector<std::string>{long31, std::string(27, 'n') + " (2)"}));
  Workbook workbook;
  workbook.AddWorksheet().SetName("Head Rent");
  workbook.AddWorksheet();
  EXPECT_EQ(workbook.SheetNames(), (std::vector<std::string>{"Head Rent", "Sheet2"}));
}

TEST(WorksheetTest, CellReferencesAreReadWithinTheLargestSheet) {
  const struct {
    const char* text;
    bool read;
    int col, row;
  } cases[] = {{"A1", true, 1, 1},
               {"E22", true, 5, 22},
               {"$IV$65536", true, 256, 65536},
               {"xfd1048576", true, 16384, 1048576},
               {"XFE1", false, 0, 0},
               {"A1048577", false, 0, 0},
               {"A0", false, 0, 0},
               {"1A", false, 0, 0},
               {"A", false, 0, 0},
               {"A1B", false, 0, 0},
               {"", false, 0, 0},
               {"ABCD1", false, 0, 0}};
  // Columns are read as base 26 with A as 1: XFD is 24*676 + 6*26 + 4 = 16384, the last one, and
  // XFE is one too many. Dollar signs and small letters are accepted. What a refused text leaves
  // in the cell is not checked, so nothing should rely on it.
  for (const auto& c : cases) {
    CellReference cell;
    EXPECT_EQ(ParseCellReference(c.text, cell), c.read) << c.text;
    if (c.read) {
      EXPECT_EQ(cell.Column, c.col) << c.text;
      EXPECT_EQ(cell.Row, c.row) << c.text;
    }
  }
}

// C5 100.5, C6 -20, C7 a text, C8 =SUM(C5:C7) 80.5; the other formulas of column A and B read
// them. Each result is worked out by hand in its comment.
TEST(WorksheetTest, FormulasGiveTheResultsTheSheetShows) {
  Worksheet sheet;
  sheet.SetNumber(3, 5, 100.5);
  sheet.SetNumber(3, 6, -20);
  sheet.SetText(3, 7, "text counts nothing");
  sheet.SetFormula(3, 8, "=SUM(C5:C7)");
  // Working this formula out would give 1.2484..., not 1.25, so the "=C9" case shows that a result
  // from a file is used as it stands.
  sheet.SetFormulaWithResult(3, 9, "=IF(C8<>0, C5/C8,\"\")", 1.25);  // as read from a file
  const struct {
    std::string formula;
    std::optional<FormulaValue> result;
  } cases[] = {
      {"=SUM(C5:C7)", 80.5},   // 100.5 - 20, the text left out
      {"=SUM(C5:C4)", 100.5},  // a range upside down
      {"=C8", 80.5},           // a formula read before it is written
      {"=$C$8", 80.5},         //
      {"=C9", 1.25},           // the result a file gave it
      {"=Z99", 0.0},           // an empty cell shows 0
      {"=C7", std::string("text counts nothing")},
      {"=IF(C8<>0, C5/C8,\"\")", 100.5 / 80.5},               // 1.2484...
      {"=IF(C8-80.5<>0, C5/(C8-80.5),\"\")", std::string()},  // a zero divisor shows nothing
      {"=IF(Z99<>0, C5/Z99,\"\")", std::string()},            // so does an empty one
      {"=SUM(B2:B3)", 1.5},                                   // =IF(...,"") in B2 counts nothing
      {"=B2", std::string()},                                 // the shown "" of B2
      {"=1+2*3-(4-6)/4", 7.5},                                // 1 + 6 + 0.5
      {"=-C6*-2", -40.0},                                     // (+20) * (-2)
      {"=SUM(C5, 2, C6:C6)", 82.5},                           // 100.5 + 2 - 20
      {"=IF(C6>0, 1)", false},                                // -20 > 0 is false, and no else
      {"=IF(C7=\"TEXT COUNTS NOTHING\", 1, 2)", 1.0},         // texts compare ignoring case
      {"=IF(C7>C5, \"a\"\"b\", 2)", std::string("a\"b")},     // a text is above any number
      {"=IF(1, 2, NOW())", std::nullopt},                     // a function not known, taken or not
      {"=C5/0", std::nullopt},                                // an error has no result to store
      {"=C7*2", std::nullopt},                                // nor has arithmetic on a text
      {"=Sheet2!C5", std::nullopt},                           // another sheet is not known here
      {"=SUM(C5:C6", std::nullopt},                           // a formula cut short
      {"=" + std::string(100, '(') + "1" + std::string(100, ')'), std::nullopt},  // too deep
  };
  // C8-80.5 is 0, so B2 shows an empty text and SUM(B2:B3) is just the 1.5 of B3.
  sheet.SetFormula(2, 2, "=IF(C8-80.5<>0, C5/(C8-80.5),\"\")");
  sheet.SetNumber(2, 3, 1.5);
  int row = 1;
  // The formulas go down column A in the order of the cases. None of them reads column A, so a new
  // case does not alter the others.
  for (const auto& c : cases) sheet.SetFormula(1, row++, c.formula);
  // Made once the cells it will be asked about are in place; the column D formulas set further
  // down are asked through ResultAt instead.
  FormulaResults results(sheet);
  row = 1;
  for (const auto& c : cases) {
    EXPECT_EQ(results.Of(*sheet.CellAt(1, row)), c.result) << c.formula;
    // The shared results and a single working out must agree. The row moves on here, in the second
    // check, so that both look at the same cell.
    EXPECT_EQ(ResultAt(sheet, 1, row++), c.result) << c.formula;
  }
  sheet.SetFormula(4, 1, "=D1");          // refers to itself
  sheet.SetFormula(4, 2, "=SUM(D1:D3)");  // takes itself in
  sheet.SetFormula(4, 3, "=D2+1");        // through another
  // D1 reads itself, D2 has itself in its range, and D3 reads D2, whose range holds D3. Each must
  // end with no result instead of going round for ever.
  for (int r : {1, 2, 3}) EXPECT_EQ(ResultAt(sheet, 4, r), std::nullopt) << r;
  EXPECT_EQ(ResultAt(sheet, 3, 5), std::nullopt);  // a number is no formula
}

TEST(WorksheetTest, NumbersTakeTheWidthTheirFormatShows) {
  const struct {
    double value;
    const char* format;
    double characters;
  } cases[] = {
      {1234567, "#,##0", 9},                                       // 1,234,567
      {-1234567, "#,##0", 10},                                     // -1,234,567
      {0.05, "#0.000%", 6},                                        // 5.000%
      {0.065, "0.000%", 6},                                        // 6.500%
      {0.5, "0.0000", 6},                                          // 0.5000
      {1234.5, "", 6},                                             // 1234.5
      {1234, "\"\xC2\xA3\"#,##0_);[Red](\"\xC2\xA3\"#,##0)", 7},   // £1,234 and room for ")"
      {-1234, "\"\xC2\xA3\"#,##0_);[Red](\"\xC2\xA3\"#,##0)", 8},  // (£1,234)
      {40179, "yyyy-mm-dd", 10},
  };
  // The count is of characters shown, not bytes or format symbols: the pound sign is one although
  // it has two bytes, [Red] takes no room, and "_)" adds the width of the bracket, so 1234 gives 6
  // + 1 = 7.
  for (const auto& c : cases) {
    EXPECT_EQ(NumberCharacters(c.value, c.format), c.characters) << c.value << " " << c.format;
  }
}

TEST(WorksheetTest, AutoFitMakesAColumnAsWideAsItsWidestCell) {
  Worksheet sheet;
  sheet.SetText(1, 1, "Gross Rent");
  sheet.SetText(1, 2, "Net Income after Head Rent");
  sheet.SetFontStyle(1, 2, kBold);
  sheet.SetNumber(2, 1, 1234567);
  sheet.SetNumberFormat(2, 1, "#,##0");
  // B2 shows the 1234567 of B1 in the same format, so it needs the same width; measuring the
  // formula's own text would give another.
  sheet.SetFormula(2, 2, "=B1");
  sheet.SetNumberFormat(2, 2, "#,##0");
  sheet.SetText(3, 1, "not fitted");
  sheet.AutoFitColumns(1, 2);
  FormulaResults results(sheet);
  // Measures one cell, which must exist because the pointer is not checked.
  const auto width = [&](int col, int row) {
    return FittingWidth(sheet, *sheet.CellAt(col, row), results);
  };
  EXPECT_DOUBLE_EQ(sheet.ColumnWidth(1), width(1, 2));
  EXPECT_GT(sheet.ColumnWidth(1), width(1, 1));
  EXPECT_DOUBLE_EQ(sheet.ColumnWidth(2), width(2, 1));
  EXPECT_DOUBLE_EQ(sheet.ColumnWidth(2), width(2, 2));
  EXPECT_EQ(sheet.ColumnWidth(3), 0);
  // Columns beyond the sheet are left alone.
  sheet.AutoFitColumns(3, 300);
  // Column 3 holds a text and lies within the sheet, yet stays unfitted: a range that runs past
  // the last column is passed over whole, not cut at the edge.
  EXPECT_EQ(sheet.ColumnWidth(3), 0);
}

}  // namespace
}  // namespace brantor
