#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include "core/runtime/error.h"
#include "files/container/zip_archive.h"
#include "sheet_files.h"
#include "sheets/model/workbook.h"
#include "sheets/xlsx/workbook_files.h"
#include "sheets/xlsx/workbook_reader.h"
#include "sheets/xlsx/workbook_writer.h"
#include "support/comma_locale.h"

namespace brantor {
namespace {

using testing::CsvOf;
using testing::TestPaths;

// Two sheets of every kind of cell and style the reports write.
Workbook SampleWorkbook() {
  Workbook workbook;
  Worksheet& first = workbook.AddWorksheet();
  first.SetName("Cashflow");
  first.SetText(1, 1, "Period");
  first.SetFontStyle(1, 1, kBold);
  first.SetAlignment(1, 1, THorizontalAlignment::Centre);
  first.SetNumberFormat(1, 1, "@");
  first.SetText(2, 1, "2010");  // a header that looks like a number stays text
  first.SetNumberFormat(2, 1, "@");
  first.SetNumber(2, 2, 1234.5);
  first.SetNumberFormat(2, 2, "#,##0");
  first.SetColour(2, 2, 36);
  first.SetNumber(2, 3, -0.065);
  first.SetNumberFormat(2, 3, "0.000%");
  first.SetFontStyle(2, 3, kItalic | kUnderline);
  first.SetAlignment(2, 3, THorizontalAlignment::Right);
  first.SetBorder(2, 3);
  first.SetFormula(2, 4, "=SUM(B2:B3)");
  first.SetFontStyle(2, 4, kBold);
  first.SetDate(3, 2, 40179);  // 1 January 2010
  first.SetText(3, 3, "Caf\xC3\xA9 & <Bar>");
  first.SetRangeColour(4, 5, 35, 4, 5);  // a styled empty cell
  first.SetRangeFontName(1, 1, "Gill Sans MT", 1000, 255);
  first.SetColumnWidth(1, 20);
  first.SetColumnWidth(3, 2);
  Worksheet& second = workbook.AddWorksheet();
  second.SetText(1, 1, "second");
  return workbook;
}

const SheetCell& CellOf(const Worksheet& sheet, int col, int row) {
  const SheetCell* cell = sheet.CellAt(col, row);
  if (cell == nullptr) throw std::runtime_error("no cell");
  return *cell;
}

TEST(WorkbookFileTest, AWorkbookReadsBackAsItWasWritten) {
  TestPaths paths;
  const std::string fileName = paths.PathOf("sample.xlsx");
  WriteWorkbookFile(SampleWorkbook(), fileName);
  const Workbook read = ReadWorkbookFile(fileName);
  CsvOf(fileName);

  ASSERT_EQ(read.SheetCount(), 2);
  EXPECT_EQ(read.SheetNames(), (std::vector<std::string>{"Cashflow", "Sheet2"}));
  const Worksheet& sheet = read.Sheet(0);
  const SheetCell& header = CellOf(sheet, 2, 1);
  EXPECT_EQ(header.Kind, TCellKind::Text);
  EXPECT_EQ(sheet.TextOf(header), "2010");
  EXPECT_EQ(sheet.StyleOf(header).NumberFormat, "@");
  CellStyle headerStyle{.NumberFormat = "@",
                        .FontName = "Gill Sans MT",
                        .FontStyle = kBold,
                        .Alignment = THorizontalAlignment::Centre};
  EXPECT_EQ(sheet.StyleOf(CellOf(sheet, 1, 1)), headerStyle);

  const SheetCell& amount = CellOf(sheet, 2, 2);
  EXPECT_EQ(amount.Kind, TCellKind::Number);
  EXPECT_EQ(amount.Number, 1234.5);
  EXPECT_EQ(sheet.StyleOf(amount),
            (CellStyle{.NumberFormat = "#,##0", .FontName = "Gill Sans MT", .Fill = 0xFFFF99}));
  const SheetCell& rate = CellOf(sheet, 2, 3);
  EXPECT_EQ(rate.Number, -0.065);
  EXPECT_EQ(sheet.StyleOf(rate), (CellStyle{.NumberFormat = "0.000%",
                                            .FontName = "Gill Sans MT",
                                            .FontStyle = kItalic | kUnderline,
                                            .Alignment = THorizontalAlignment::Right,
                                            .Border = true}));
  const SheetCell& total = CellOf(sheet, 2, 4);
  EXPECT_EQ(total.Kind, TCellKind::Formula);
  EXPECT_EQ(sheet.TextOf(total), "=SUM(B2:B3)");
  EXPECT_TRUE(total.HasResult);
  EXPECT_DOUBLE_EQ(total.Number, 1234.435);
  EXPECT_EQ(CellOf(sheet, 3, 2).Number, 40179);
  EXPECT_EQ(sheet.StyleOf(CellOf(sheet, 3, 2)).NumberFormat, "yyyy-mm-dd");
  EXPECT_EQ(sheet.TextOf(CellOf(sheet, 3, 3)), "Caf\xC3\xA9 & <Bar>");
  EXPECT_EQ(CellOf(sheet, 4, 5).Kind, TCellKind::Empty);
  EXPECT_EQ(sheet.StyleOf(CellOf(sheet, 4, 5)).Fill, 0xCCFFCCu);
  EXPECT_DOUBLE_EQ(sheet.ColumnWidth(1), 20);
  EXPECT_DOUBLE_EQ(sheet.ColumnWidth(3), 2);
  EXPECT_EQ(sheet.ColumnWidth(2), 0);
  EXPECT_EQ(read.Sheet(1).TextOf(CellOf(read.Sheet(1), 1, 1)), "second");
}

// A desktop whose locale writes a decimal comma gets the same workbook, and keeps its locale.
TEST(WorkbookFileTest, ACommaLocaleWritesAndReadsTheSameNumbersAndStaysAsItWas) {
  const testing::CommaLocale locale;
  if (!locale.Installed()) GTEST_SKIP() << "no decimal-comma locale on this machine";
  TestPaths paths;
  const std::string fileName = paths.PathOf("comma.xlsx");
  WriteWorkbookFile(SampleWorkbook(), fileName);
  char shown[8];
  std::snprintf(shown, sizeof shown, "%.1f", 1.5);
  EXPECT_STREQ(shown, "1,5");
  const Workbook read = ReadWorkbookFile(fileName);
  const Worksheet& sheet = read.Sheet(0);
  EXPECT_EQ(CellOf(sheet, 2, 2).Number, 1234.5);
  EXPECT_EQ(CellOf(sheet, 2, 3).Number, -0.065);
  EXPECT_DOUBLE_EQ(CellOf(sheet, 2, 4).Number, 1234.435);
  EXPECT_DOUBLE_EQ(sheet.ColumnWidth(1), 20);
  const std::string csv = CsvOf(fileName, 1);
  EXPECT_NE(csv.find("1234.5"), std::string::npos) << csv;
}

TEST(WorkbookFileTest, TheDesktopConverterReadsTextsNumbersAndCachedResults) {
  TestPaths paths;
  const std::string fileName = paths.PathOf("sample.xlsx");
  WriteWorkbookFile(SampleWorkbook(), fileName);
  const std::string csv = CsvOf(fileName, 1);
  EXPECT_NE(csv.find("Period,2010"), std::string::npos) << csv;
  EXPECT_NE(csv.find("1234.435"), std::string::npos) << csv;  // the sum, never recalculated
  EXPECT_NE(csv.find(",Caf\xC3\xA9 & <Bar>"), std::string::npos) << csv;
  EXPECT_NE(CsvOf(fileName, 2).find("second"), std::string::npos);
}

TEST(WorkbookFileTest, ASavedWorkbookReplacesTheOldFileAndLeavesNothingElse) {
  TestPaths paths;
  const std::string fileName = paths.PathOf("Saved.xlsx");
  std::ofstream(fileName) << "an older file";
  SaveWorkbook(SampleWorkbook(), fileName, paths.Paths());
  EXPECT_EQ(ReadWorkbookFile(fileName).SheetCount(), 2);
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(paths.Folder())) {
    left.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(left, std::vector<std::string>{"Saved.xlsx"});
  CsvOf(fileName);
}

TEST(WorkbookFileTest, AFailedSaveKeepsTheOldFileAndSaysWhy) {
  TestPaths paths;
  const std::string fileName = paths.PathOf("Saved.xlsx");
  std::ofstream(fileName) << "an older file";
  const auto contentOf = [&] {
    std::ifstream file(fileName);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  };
  // The temporary folder has gone: nothing can be written.
  VPaths gone({});
  gone.TempPath = paths.PathOf("gone/");
  EXPECT_THROW(SaveWorkbook(SampleWorkbook(), fileName, gone), EVError);
  EXPECT_EQ(contentOf(), "an older file");

  // The name is a folder's: the workbook is written but cannot take its place.
  const std::string folder = paths.PathOf("Folder.xlsx");
  std::filesystem::create_directory(folder);
  try {
    SaveWorkbook(SampleWorkbook(), folder, paths.Paths());
    ADD_FAILURE() << "saved over a folder";
  } catch (const EVError& error) {
    EXPECT_NE(std::string(error.what()).find(folder), std::string::npos) << error.what();
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_EQ(contentOf(), "an older file");
}

// A workbook shown on the desktop is named after what it holds, in a folder of its own.
TEST(WorkbookFileTest, AShownWorkbookIsNamedAfterWhatItHoldsAndIsTheUsersAlone) {
  TestPaths paths;
  const std::filesystem::path fileName =
      WriteShownWorkbook(SampleWorkbook(), "Unit Analysis - Unit 4, High St.", paths.Paths());
  EXPECT_EQ(fileName.filename(), "Unit Analysis - Unit 4 High St.xlsx");
  EXPECT_EQ(fileName.parent_path().parent_path(), paths.Folder());
  EXPECT_TRUE(fileName.parent_path().filename().string().starts_with("Workbook "));
  const auto others = std::filesystem::perms::group_all | std::filesystem::perms::others_all;
  for (const std::filesystem::path& path : {fileName, fileName.parent_path()}) {
    EXPECT_EQ(std::filesystem::status(path).permissions() & others, std::filesystem::perms::none)
        << path;
  }
  EXPECT_EQ(ReadWorkbookFile(fileName).SheetCount(), 2);
  CsvOf(fileName);

  // The same again is a file of its own; a title of nothing a file name holds is "Workbook".
  const std::filesystem::path again =
      WriteShownWorkbook(SampleWorkbook(), "Unit Analysis - Unit 4, High St.", paths.Paths());
  EXPECT_NE(again, fileName);
  EXPECT_TRUE(std::filesystem::exists(fileName));
  EXPECT_EQ(
      std::filesystem::path(WriteShownWorkbook(SampleWorkbook(), "?", paths.Paths())).filename(),
      "Workbook.xlsx");
}

// Workbooks shown more than a day ago, and what a save killed at work left, go the next time a
// workbook is written; newer ones and anything else stay.
TEST(WorkbookFileTest, WorkbookFoldersOlderThanADayGoWhenAWorkbookIsWritten) {
  TestPaths paths;
  namespace fs = std::filesystem;
  const fs::path shown = WriteShownWorkbook(SampleWorkbook(), "Old", paths.Paths());
  const fs::path killed = paths.Folder() / "Workbook k1ll3d";
  const fs::path recent = paths.Folder() / "Workbook recent";
  const fs::path other = paths.Folder() / "Workbooks";
  for (const fs::path& folder : {killed, recent, other}) fs::create_directory(folder);
  std::ofstream(killed / "Saved.xlsx") << "half a workbook";
  const auto twoDaysAgo = fs::file_time_type::clock::now() - std::chrono::hours(48);
  for (const fs::path& folder : {shown.parent_path(), killed, other}) {
    fs::last_write_time(folder, twoDaysAgo);
  }
  SaveWorkbook(SampleWorkbook(), paths.PathOf("Saved.xlsx"), paths.Paths());
  EXPECT_FALSE(fs::exists(shown.parent_path()));
  EXPECT_FALSE(fs::exists(killed));
  for (const fs::path& path : {recent, other}) EXPECT_TRUE(fs::exists(path)) << path;
}

std::size_t OpenDescriptors() {
  const std::filesystem::directory_iterator entries("/proc/self/fd");
  return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
}

// The library keeps each sheet's rows in a temporary file of its own while it writes.
TEST(WorkbookFileTest, WritingAWorkbookLeavesNoFileOpen) {
  TestPaths paths;
  Workbook workbook;
  workbook.AddWorksheet().SetText(1, 1, "rows");
  workbook.AddWorksheet();  // empty
  const std::string fileName = paths.PathOf("written.xlsx");
  const std::size_t before = OpenDescriptors();
  for (int i = 0; i < 100; ++i) WriteWorkbookFile(workbook, fileName);
  EXPECT_EQ(OpenDescriptors(), before);
  WriteWorkbookFile(workbook, fileName);
  EXPECT_EQ(ReadWorkbookFile(fileName).SheetCount(), 2);
}

TEST(WorkbookFileTest, ValuesASheetCannotHoldAreWrittenAsWhatTheyShow) {
  TestPaths paths;
  Workbook workbook;
  Worksheet& sheet = workbook.AddWorksheet();
  sheet.SetNumber(1, 1, std::numeric_limits<double>::infinity());
  sheet.SetText(1, 2, std::string(40000, 'x'));
  sheet.SetFormula(1, 3, "=IF(A1<>0, A2/A1,\"\")");  // a form whose result is left to the reader
  sheet.SetText(1, 4, "tab\tbell\x07 _x0041_");  // control characters, and a text like their code
  const std::string fileName = paths.PathOf("odd.xlsx");
  WriteWorkbookFile(workbook, fileName);
  const Workbook read = ReadWorkbookFile(fileName);
  const Worksheet& back = read.Sheet(0);
  EXPECT_EQ(back.TextOf(CellOf(back, 1, 1)), "#NUM!");
  EXPECT_EQ(back.TextOf(CellOf(back, 1, 2)).size(), 32767u);
  EXPECT_EQ(back.TextOf(CellOf(back, 1, 3)), "=IF(A1<>0, A2/A1,\"\")");
  EXPECT_EQ(back.TextOf(CellOf(back, 1, 4)), "tab\tbell\x07 _x0041_");
  CsvOf(fileName);
}

// A formula is stored with its result, a number or a text, so that a spreadsheet that shows
// stored results shows it; one whose result is not known, or is TRUE or FALSE, which the file
// cannot be given here, with none, so that the spreadsheet works it out: never with a false 0.
TEST(WorkbookFileTest, EachFormulaIsStoredWithItsResultOrNone) {
  TestPaths paths;
  Workbook workbook;
  workbook.AddWorksheet().SetText(1, 1, "first");
  for (int i = 0; i < 2; ++i) {
    Worksheet& sheet = workbook.AddWorksheet();
    sheet.SetNumber(1, 1, 4);
    sheet.SetNumber(1, 2, 0);
    sheet.SetFormula(2, 1, "=A1*2");                            // 8
    sheet.SetFormula(2, 2, "=IF(A2<>0, A1/A2,\"\")");           // nothing shown
    sheet.SetFormula(2, 3, "=A1/A2");                           // an error
    sheet.SetFormula(2, 4, "=IF(A1>1, \"<big>\", \"small\")");  // a text
    sheet.SetFormula(2, 5, "=A1>1");                            // TRUE
    sheet.SetFormula(2, 6, "=SUM(B1:B5)");                      // the error again
    sheet.SetText(3, 6, "after");
    sheet.SetFormula(1, 7, "=");  // nothing to work out
  }
  const std::string fileName = paths.PathOf("formulas.xlsx");
  WriteWorkbookFile(workbook, fileName);
  for (int sheet : {2, 3}) {
    SCOPED_TRACE(sheet);
    testing::ExpectStoredResults(testing::StoredFormulas(fileName, sheet),
                                 {{"B1", 8.0},
                                  {"B2", std::string()},
                                  {"B3", std::nullopt},
                                  {"B4", std::string("<big>")},
                                  {"B5", std::nullopt},
                                  {"B6", std::nullopt},
                                  {"A7", std::nullopt}});
  }
  const Workbook read = ReadWorkbookFile(fileName);
  ASSERT_EQ(read.SheetCount(), 3);
  EXPECT_EQ(read.Sheet(2).TextOf(CellOf(read.Sheet(2), 3, 6)), "after");
  EXPECT_EQ(CellOf(read.Sheet(2), 2, 1).Number, 8);
  CsvOf(fileName);
}

// A workbook as other programs write it: shared and rich strings, booleans, errors, formulas
// with text results, built-in formats, cells and rows without references, and styles that refer
// to fonts and fills the file does not have.
TEST(WorkbookFileTest, AWorkbookOfAnotherWriterIsRead) {
  const char* root = std::getenv("BRANTOR_TEST_DATA");
  const Workbook read =
      ReadWorkbookFile((std::filesystem::path(root != nullptr ? root : BRANTOR_TEST_DATA_DIR) /
                        "sheets" / "other_writer.xlsx")
                           .string());
  ASSERT_EQ(read.SheetCount(), 2);
  EXPECT_EQ(read.SheetNames(), (std::vector<std::string>{"Units", "Two"}));
  const Worksheet& sheet = read.Sheet(0);
  const auto textAt = [&](int col, int row) {
    return std::string(sheet.TextOf(CellOf(sheet, col, row)));
  };
  EXPECT_EQ(textAt(1, 1), "Ref");
  EXPECT_EQ(textAt(2, 1), "Rich text ");  // the runs joined, the phonetic reading left out
  EXPECT_EQ(sheet.StyleOf(CellOf(sheet, 2, 1)),
            (CellStyle{.NumberFormat = "0.000%",
                       .FontName = "Gill Sans MT",
                       .FontStyle = kBold | kUnderline,
                       .Fill = 0xFFFF99,
                       .Alignment = THorizontalAlignment::Centre,
                       .Border = true}));
  EXPECT_EQ(textAt(3, 1), "inline");  // the cell after the one before
  EXPECT_EQ(CellOf(sheet, 1, 3).Number, 0.25);
  EXPECT_EQ(CellOf(sheet, 2, 3).Number, 39083);
  EXPECT_EQ(sheet.StyleOf(CellOf(sheet, 2, 3)).NumberFormat, "mm-dd-yy");
  EXPECT_EQ(CellOf(sheet, 3, 3).Number, 1);  // TRUE
  EXPECT_EQ(textAt(4, 3), "#DIV/0!");
  EXPECT_EQ(textAt(5, 3), "=SUM(A3:B3)");
  EXPECT_EQ(CellOf(sheet, 5, 3).Number, 39083.25);
  EXPECT_EQ(sheet.StyleOf(CellOf(sheet, 5, 3)), (CellStyle{.NumberFormat = "@", .FontName = {}}));
  EXPECT_EQ(textAt(6, 3), "=\"a\"&\"b\"");
  EXPECT_FALSE(CellOf(sheet, 6, 3).HasResult);
  EXPECT_EQ(textAt(7, 3), " ");
  EXPECT_EQ(CellOf(sheet, 28, 4).Number, 1e300);  // AB of the row after
  EXPECT_DOUBLE_EQ(sheet.ColumnWidth(1), 20);
  EXPECT_DOUBLE_EQ(sheet.ColumnWidth(2), 20);
  EXPECT_EQ(sheet.ColumnWidth(3), 0);  // the default of every other column
  EXPECT_EQ(CellOf(read.Sheet(1), 16384, 2).Number, -1.5);
}

TEST(WorkbookFileTest, BytesThatAreNoWorkbookAreRefusedWithAReason) {
  TestPaths paths;
  const struct {
    const char* what;
    std::string bytes;
    std::string reason;
  } cases[] = {
      {"no zip archive", "plain text", "The workbook cannot be read: Not a zip archive"},
      {"an empty file", "", "The workbook cannot be read"},
  };
  for (const auto& c : cases) {
    try {
      ReadWorkbook(c.bytes);
      ADD_FAILURE() << c.what;
    } catch (const EVError& error) {
      EXPECT_TRUE(std::string(error.what()).starts_with(c.reason))
          << c.what << ": " << error.what();
    }
  }
  // A zip archive without a workbook in it.
  try {
    ReadWorkbook(ZipSingleEntry("a.txt", "x", ""));
    ADD_FAILURE() << "read a zip of text";
  } catch (const EVError& error) {
    EXPECT_EQ(std::string(error.what()),
              "The workbook cannot be read: it has no \"xl/workbook.xml\"");
  }
  EXPECT_THROW(ReadWorkbookFile(paths.PathOf("missing.xlsx")), EVError);
}

}  // namespace
}  // namespace brantor
