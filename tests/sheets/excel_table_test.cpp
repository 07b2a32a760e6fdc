/*
 * Checks how a table of keyed records is rendered to a worksheet and how its column layouts are
 * kept in an ini file. The rendering tests share one path: records held in memory feed a table,
 * its columns are defined, a layout picks the keys to show and their order, Render writes the
 * cells, and the test reads them back. A recording progress object counts the steps and, when
 * given a number, makes Render stop part way. The file tests save and load layouts by key through
 * a fixture that holds the table and a temporary folder.
 */
#include "sheets/tables/excel_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/runtime/number_format.h"
#include "core/runtime/progress.h"
#include "core/runtime/text_conversions.h"
#include "sheets/model/worksheet.h"
#include "sheets/tables/excel_table_data.h"
#include "support/recording_progress.h"
#include "support/temp_folder.h"

namespace brantor {
namespace {

using Record = std::map<std::string, std::string>;

// Records given as the texts of their values.
class RecordData : public ExcelTableData {
 public:
  explicit RecordData(std::vector<Record> records) : records_(std::move(records)) {}

  void PrepareCurrent() override { ++prepared; }
  void First() override { index_ = 0; }
  void Next() override { ++index_; }
  bool Eof() const override { return index_ >= records_.size(); }
  // Gives an empty text for a key the record lacks. The index is not checked, so Eof must have
  // returned false first.
  std::string GetValue(std::string_view key) const override {
    const auto found = records_[index_].find(std::string(key));
    return found == records_[index_].end() ? "" : found->second;
  }
  int GetCount() const override { return static_cast<int>(records_.size()); }
  void Prepare() override {}

  int prepared = 0;

 private:
  std::vector<Record> records_;
  std::size_t index_ = 0;
};

using testing::RecordingProgress;

int Steps(const RecordingProgress& progress) {
  return static_cast<int>(std::ranges::count(progress.calls, std::string("Step")));
}

// The columns of the unit analysis that matter to formulas, in the order the units define them.
void DefineRentColumns(ExcelTable& table) {
  table.DefineColumn("Name", "Name", "");
  table.DefineColumn("Area", "Area", "#,##0.00").SetSumTotal();
  ExcelColumn& rent = table.DefineColumn("CurrentRent", "Rent", "#,##0");
  rent.SetSumTotal();
  rent.AlignRight();
  ExcelColumn& rate = table.DefineColumn("CurrentRate", "Rent Rate", "#,##0.00");
  // A total of rates cannot be a sum, so it divides the totals: with rents of 1000 and 2000 over
  // areas of 100 and 100 it is 3000/200 = 15, where adding the rates 10 and 20 would give 30.
  rate.SetTotalExpression("CurrentRent", "Area", "/");
  rate.SetRowExpression("CurrentRent", "Area", "/");
  ExcelColumn& share = table.DefineColumn("CurrentPerc", "Rent %", "0.000%");
  share.SetSumTotal();
  // The prefix "total:" takes the cell of the totals row in place of the one in the record's own
  // row, as in C7/C15.
  share.SetRowExpression("CurrentRent", "total:CurrentRent", "/");
}

// Rent is i * 1000 over an area of 100, so the stored rate i * 10 agrees with the rate formula.
// The share is a flat 0.5, which marks a cell that still holds the record's value.
std::vector<Record> Units(int count) {
  std::vector<Record> units;
  for (int i = 1; i <= count; ++i) {
    units.push_back({{"Name", "Unit " + std::to_string(i)},
                     {"Area", "100"},
                     {"CurrentRent", std::to_string(i * 1000)},
                     {"CurrentRate", std::to_string(i * 10)},
                     {"CurrentPerc", "0.5"}});
  }
  return units;
}

// What a cell holds as the sheet shows it to a formula bar: its text, its formula, or its number.
std::string CellText(const Worksheet& sheet, int col, int row) {
  const SheetCell* cell = sheet.CellAt(col, row);
  if (cell == nullptr) return "";
  // Number formats play no part here: a rent of 3000 reads "3000" though its column has "#,##0".
  if (cell->Kind == TCellKind::Number) return FloatToStr(cell->Number);
  return std::string(sheet.TextOf(*cell));
}

// Clears first, so that a table can be shown again with other columns. The order of the keys is
// the order on the sheet.
void Show(ExcelTable& table, std::initializer_list<const char*> keys) {
  table.Layout.Clear();
  for (const char* key : keys) table.AddLayoutColumn(key);
}

TEST(ExcelTableTest, ShareFormulasReadTheTotalsRowDirectlyBelowTheRecords) {
  RecordData data(Units(10));
  ExcelTable table(data);
  DefineRentColumns(table);
  Show(table, {"Name", "CurrentRent", "CurrentPerc", "CurrentRate"});
  Worksheet sheet;
  RecordingProgress progress;
  // The table starts at column 2 with its headings in row 4, so ten records fill rows 5 to 14 and
  // the totals stand in row 15.
  ASSERT_TRUE(table.Render(sheet, 2, progress, 4));

  EXPECT_EQ(CellText(sheet, 2, 4), "Name");
  EXPECT_EQ(CellText(sheet, 3, 4), "Rent");
  EXPECT_EQ(table.FirstDataRow(), 5);
  EXPECT_EQ(table.LastDataRow(), 14);
  EXPECT_EQ(table.TotalRow(), 15);
  EXPECT_EQ(CellText(sheet, 3, 7), "3000");
  EXPECT_EQ(CellText(sheet, 3, 15), "=SUM(C5:C14)");
  // Row 7 is the third record. The test for zero gives an empty text where the division would
  // fail.
  EXPECT_EQ(CellText(sheet, 4, 7), "=IF(C15<>0, C7/C15,\"\")");
  EXPECT_EQ(CellText(sheet, 4, 15), "=SUM(D5:D14)");
  // Without Area shown the rate is the record's own value, and its total cannot be built.
  EXPECT_EQ(CellText(sheet, 5, 7), "30");
  EXPECT_EQ(CellText(sheet, 5, 15), "");
  // Two passes over ten records: the first writes the values, the second the row formulas.
  EXPECT_EQ(progress.calls.front(), "SetMax 20");
  EXPECT_EQ(Steps(progress), 20);

  const CellStyle& heading = sheet.StyleOf(*sheet.CellAt(3, 4));
  EXPECT_EQ(heading.FontStyle, kBold);
  EXPECT_EQ(heading.Alignment, THorizontalAlignment::Right);
  const CellStyle& total = sheet.StyleOf(*sheet.CellAt(3, 15));
  EXPECT_EQ(total.FontStyle, kBold);
  EXPECT_EQ(total.NumberFormat, "#,##0");
  EXPECT_EQ(sheet.StyleOf(*sheet.CellAt(4, 7)).NumberFormat, "0.000%");
}

TEST(ExcelTableTest, FormulasNeedTheColumnsTheyReadToBeShown) {
  RecordData data(Units(2));
  ExcelTable table(data);
  DefineRentColumns(table);
  Show(table, {"Area", "CurrentRate", "CurrentPerc"});
  Worksheet sheet;
  RecordingProgress progress;
  ASSERT_TRUE(table.Render(sheet, 1, progress, 1));
  // The share cannot be built without the rent: the record's value.
  EXPECT_EQ(CellText(sheet, 3, 2), "0.5");
  EXPECT_EQ(CellText(sheet, 2, 2), "10");  // nor the rate, whose rent is not shown either
  EXPECT_EQ(Steps(progress), 4);

  Show(table, {"CurrentRent", "Area", "CurrentRate"});
  Worksheet withRent;
  ASSERT_TRUE(table.Render(withRent, 1, progress, 1));
  EXPECT_EQ(CellText(withRent, 3, 2), "=IF(B2<>0, A2/B2,\"\")");
  EXPECT_EQ(CellText(withRent, 3, 4), "=IF(B4<>0, A4/B4,\"\")");
}

TEST(ExcelTableTest, AnEmptyTableWritesItsTotalsRowWithoutCircularSums) {
  RecordData data(std::vector<Record>{});
  ExcelTable table(data);
  DefineRentColumns(table);
  Show(table, {"Name", "CurrentRent", "CurrentPerc"});
  Worksheet sheet;
  RecordingProgress progress;
  ASSERT_TRUE(table.Render(sheet, 2, progress, 4));
  // The totals row follows the headings at once. It is also the first data row, so a sum starting
  // at C5 would take in its own cell.
  EXPECT_EQ(table.TotalRow(), 5);
  EXPECT_EQ(sheet.LastRow(), 5);
  for (int col = 2; col <= 4; ++col) EXPECT_EQ(CellText(sheet, col, 5), "") << col;
  EXPECT_EQ(CellText(sheet, 3, 4), "Rent");
}

TEST(ExcelTableTest, BandsAlternateOverTheShownColumns) {
  RecordData data(Units(4));
  ExcelTable table(data);
  DefineRentColumns(table);
  Show(table, {"Name", "CurrentRent"});
  Worksheet sheet;
  RecordingProgress progress;
  ASSERT_TRUE(table.Render(sheet, 2, progress, 4));
  for (int row = 5; row <= 8; ++row) {
    // The headings are in row 4, so the first record, in row 5, takes colour 36 and the second
    // takes 35.
    const std::uint32_t band = PaletteColour(row % 2 == 1 ? 36 : 35);
    for (int col = 2; col <= 3; ++col) {
      EXPECT_EQ(sheet.StyleOf(*sheet.CellAt(col, row)).Fill, band) << col << "," << row;
    }
    // There is no cell beyond the last shown column, so the band ends with the table.
    EXPECT_EQ(sheet.CellAt(4, row), nullptr);
  }
  EXPECT_EQ(sheet.StyleOf(*sheet.CellAt(2, 9)).Fill, kNoFill);

  table.Banding = false;
  Worksheet plain;
  ASSERT_TRUE(table.Render(plain, 2, progress, 4));
  EXPECT_EQ(plain.StyleOf(*plain.CellAt(2, 5)).Fill, kNoFill);
}

TEST(ExcelTableTest, ACancelKeepsTheRowsWrittenWithTheirTotalsAndBands) {
  RecordData data(Units(10));
  ExcelTable table(data);
  DefineRentColumns(table);
  Show(table, {"Name", "CurrentRent", "CurrentPerc"});
  Worksheet sheet;
  RecordingProgress progress(4);
  // Three records reach the sheet, in rows 5 to 7, so the totals move up to row 8 and sum just
  // those.
  EXPECT_FALSE(table.Render(sheet, 2, progress, 4));
  EXPECT_EQ(table.LastDataRow(), 7);
  EXPECT_EQ(CellText(sheet, 3, 8), "=SUM(C5:C7)");
  // No second pass: the shares stay the records' values.
  EXPECT_EQ(CellText(sheet, 4, 6), "0.5");
  EXPECT_EQ(sheet.StyleOf(*sheet.CellAt(2, 7)).Fill, PaletteColour(36));
  // A cancelled render sets no column widths.
  EXPECT_TRUE(sheet.ColumnWidths().empty());

  // A cancel in the second pass leaves every record and the totals where they were.
  Worksheet second;
  // 13 lies past the ten steps of the first pass, so the values and totals are complete. The
  // second pass reaches row 5 but stops before row 8.
  RecordingProgress late(13);
  EXPECT_FALSE(table.Render(second, 2, late, 4));
  EXPECT_EQ(table.TotalRow(), 15);
  EXPECT_EQ(CellText(second, 4, 5), "=IF(C15<>0, C5/C15,\"\")");
  EXPECT_EQ(CellText(second, 4, 8), "0.5");
}

TEST(ExcelTableTest, ValuesAreWrittenAsTheSpreadsheetTakesTypedText) {
  RecordData data(
      std::vector<Record>{{{"Name", "2011-03-31"}, {"Area", "12.5"}, {"CurrentRent", "Acme"}}});
  ExcelTable table(data);
  DefineRentColumns(table);
  Show(table, {"Name", "Area", "CurrentRent"});
  Worksheet sheet;
  RecordingProgress progress;
  ASSERT_TRUE(table.Render(sheet, 1, progress, 1));
  EXPECT_EQ(sheet.CellAt(1, 2)->Number, ISOTextToDate("2011-03-31"));
  EXPECT_EQ(sheet.StyleOf(*sheet.CellAt(1, 2)).NumberFormat, "yyyy-mm-dd");
  EXPECT_EQ(sheet.CellAt(2, 2)->Number, 12.5);
  EXPECT_EQ(CellText(sheet, 3, 2), "Acme");
  // Rendering once more starts from clean sheet columns.
  Show(table, {"Area"});
  Worksheet again;
  ASSERT_TRUE(table.Render(again, 1, progress, 1));
  // Name was column 1 in the first render; 0 marks a column that the latest one does not show. The
  // key is found whatever its case.
  EXPECT_EQ(table.FindColumn("name")->SheetColumn, 0);
}

class ExcelTableFileTest : public ::testing::Test {
 protected:
  // Members are built in the order declared: the table is made from data_, and the file name needs
  // folder_.
  ExcelTableFileTest() : data_(std::vector<Record>{}), table_(data_) {
    DefineRentColumns(table_);
    table_.FileName = folder_.PathOf("UnitAnalysis.ini");
  }

  // The stream closes at the end of the statement, so the text is on disk before the table reads
  // it.
  void WriteFile(const std::string& text) { std::ofstream(table_.FileName) << text; }
  std::vector<std::string> Keys(const ExcelTableLayout& layout) const {
    std::vector<std::string> keys;
    for (const ExcelColumn* column : layout.Columns()) keys.push_back(column->Key);
    return keys;
  }

  testing::TempFolder folder_;
  RecordData data_;
  ExcelTable table_;
};

TEST_F(ExcelTableFileTest, ALayoutKeepsItsKeyOrderThroughTheFile) {
  EXPECT_FALSE(table_.LoadFromFile());
  // This order differs from that of the definitions, so a load that followed the definitions would
  // fail the check below.
  Show(table_, {"CurrentPerc", "Name", "CurrentRent"});
  table_.Banding = false;
  table_.SaveToFile();

  ExcelTable loaded(data_);
  DefineRentColumns(loaded);
  loaded.FileName = table_.FileName;
  ASSERT_TRUE(loaded.LoadFromFile());
  EXPECT_FALSE(loaded.Banding);
  EXPECT_EQ(Keys(loaded.Layout), (std::vector<std::string>{"CurrentPerc", "Name", "CurrentRent"}));

  ExcelTableLayout other;
  EXPECT_FALSE(loaded.LoadLayout("Other", other));
  // The layout holds columns of the other table, but the file keeps just their keys, so it can be
  // saved through this one.
  loaded.SaveLayout("Other", table_.Layout);
  EXPECT_EQ(loaded.GetLayoutNames(), (std::vector<std::string>{"Default", "Other"}));
  // An empty layout leaves no section, so it is not offered again.
  loaded.SaveLayout("Other", ExcelTableLayout());
  EXPECT_EQ(loaded.GetLayoutNames(), (std::vector<std::string>{"Default"}));
}

TEST_F(ExcelTableFileTest, LayoutsAreFoundIgnoringCaseAndUnknownKeysAreSkipped) {
  // Section names and keys differ in case from those the table uses, and [Other] lacks the
  // displaycolumns prefix, so it is no layout.
  WriteFile(
      "[options]\nbanding=0\n[displaycolumns:Alpha]\ncurrentrent=\nNoSuchColumn=\nname=\n"
      "[Other]\nx=\n[DISPLAYCOLUMNS:Default]\nArea=\n");
  EXPECT_EQ(table_.GetLayoutNames(), (std::vector<std::string>{"Alpha", "Default"}));
  EXPECT_TRUE(table_.LayoutExists("ALPHA"));
  EXPECT_FALSE(table_.LayoutExists("Other"));
  ExcelTableLayout layout;
  ASSERT_TRUE(table_.LoadLayout("alpha", layout));
  EXPECT_EQ(Keys(layout), (std::vector<std::string>{"CurrentRent", "Name"}));
  ASSERT_TRUE(table_.LoadFromFile());
  EXPECT_FALSE(table_.Banding);
  // LoadFromFile takes the layout named Default along with the options.
  EXPECT_EQ(Keys(table_.Layout), (std::vector<std::string>{"Area"}));

  table_.DeleteLayout("ALPHA");
  EXPECT_EQ(table_.GetLayoutNames(), (std::vector<std::string>{"Default"}));
}

TEST_F(ExcelTableFileTest, AFileWithoutLayoutsOffersTheDefault) {
  WriteFile("[Options]\nBanding=1\n");
  EXPECT_EQ(table_.GetLayoutNames(), (std::vector<std::string>{"Default"}));
  EXPECT_TRUE(table_.LayoutExists("default"));
  // The file exists but holds no layout of the name: the layout in memory stays.
  Show(table_, {"Name"});
  EXPECT_FALSE(table_.LoadFromFile());
  EXPECT_EQ(Keys(table_.Layout), (std::vector<std::string>{"Name"}));
}

TEST(ExcelTableLayoutTest, ColumnsMoveWithinTheLayoutAndStopAtItsEnds) {
  // The layout keeps pointers to these columns, so they must outlive it.
  ExcelColumn a("A", "A", ""), b("B", "B", ""), c("C", "C", "");
  ExcelTableLayout layout;
  layout.Add(a);
  layout.Add(b);
  layout.Add(c);
  layout.MoveUp(a);
  layout.MoveDown(c);
  EXPECT_EQ(layout.Columns(), (std::vector<ExcelColumn*>{&a, &b, &c}));
  layout.MoveUp(b);
  EXPECT_EQ(layout.Columns(), (std::vector<ExcelColumn*>{&b, &a, &c}));
  layout.Remove(a);
  EXPECT_FALSE(layout.Contains(a));
  // Moving a column that the layout no longer holds changes nothing.
  layout.MoveUp(a);
  EXPECT_EQ(layout.Columns(), (std::vector<ExcelColumn*>{&b, &c}));
}

}  // namespace
}  // namespace brantor
