/*
 * Builds the let unit's discounted cashflow, renders it to an Excel workbook and reads the saved
 * file back to compare it with the grid it came from. The fixture keeps one DCF for each test:
 * Build sets its interval and exit date and fills it, and Save renders whatever it then holds, so
 * a test builds before it saves unless it wants the empty case. Later tests cover the renderings
 * that must give no file: too wide, empty, cancelled or without a usable temporary folder. Those
 * look at the return value, the disk and the messages recorded by the notifier.
 */
#include "sheets/reports/dcf_worksheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "core/runtime/date_time.h"
#include "core/runtime/number_format.h"
#include "core/runtime/progress.h"
#include "core/runtime/text_conversions.h"
#include "engine/dcf/builders/property_dcf_builder.h"
#include "engine/dcf/dcf.h"
#include "sheet_files.h"
#include "sheets/reports/worksheet_report.h"
#include "support/let_unit_model.h"
#include "support/recording_notifier.h"
#include "support/recording_progress.h"

namespace brantor {
namespace {

using testing::CsvOf;
using testing::Day;

// Pounds as the installation's currency codes lay them out for a spreadsheet.
const std::string kPounds = "\"\xC2\xA3\"#,##0_);[Red](\"\xC2\xA3\"#,##0)";

// The let unit's DCF in pounds from 1/1/2008, its columns as many as the exit gives.
class DCFWorksheetTest : public ::testing::Test, protected testing::LetUnitModel {
 protected:
  DCFWorksheetTest() {
    Property.CurrencyCode = "GBP";
    settings_.StartDate = Day(1, 1, 2008);
    settings_.DiscountRate = 8;
  }

  // A DCF of periods of interval months, count of them; a projection has rows of yields.
  void Build(int interval, int periods, bool projection = false) {
    // The exit date sets the number of columns: 12 periods of 3 months are 36 months, so a DCF
    // from 1/1/2008 ends on 1/1/2011 and has twelve quarters.
    settings_.Interval = interval;
    settings_.ExitDate = IncMonth(settings_.StartDate, interval * periods);
    VPropertyDCFBuilder builder(Property, Options, dcf_);
    VSilentProgress progress;
    // A failed ASSERT_TRUE returns from Build alone; the calling test still runs on with the DCF
    // as it was left.
    ASSERT_TRUE(projection ? dcf_.Project(builder, progress) : dcf_.Build(builder, progress));
  }

  // Saves the DCF's worksheet as name; true when the renderer wrote it.
  bool Save(const std::string& name, VProgress& progress) {
    DCFWorksheetRenderer renderer(dcf_, progress);
    const bool saved = WorksheetReport(renderer, paths_.Paths()).SaveToFile(paths_.PathOf(name));
    if (saved) CsvOf(paths_.PathOf(name));
    return saved;
  }
  bool Save(const std::string& name) {
    VSilentProgress progress;
    return Save(name, progress);
  }

  // Stands before dcf_ because members are initialised in the order of their declaration and dcf_
  // is constructed from it. Build changes it only afterwards, so the column counts expected below
  // also depend on the DCF seeing those later changes.
  VDCFSettings settings_;
  VDCF dcf_{settings_};
  testing::TestPaths paths_;
  // Passed to no one, yet the tests read the renderer's messages from it, so it has to live as
  // long as the fixture does.
  testing::RecordingNotifier notifier_;
};

TEST_F(DCFWorksheetTest, EveryGridCellIsWrittenWithTheHeaderAsTextAndValuesAsNumbers) {
  Build(3, 12);
  ASSERT_TRUE(Save("d.xlsx"));
  const std::string fileName = paths_.PathOf("d.xlsx");
  const Workbook workbook = ReadWorkbookFile(fileName);
  ASSERT_EQ(workbook.SheetCount(), 1);
  EXPECT_EQ(workbook.SheetNames()[0], "BRANTOR Discounted Cashflow");
  const Worksheet& sheet = workbook.Sheet(0);
  const VDCFGrid& grid = dcf_.Grid;
  const int columns = dcf_.GetColCount();
  ASSERT_EQ(columns, 14);  // two captions and twelve quarters

  // The grid counts its columns and rows from 0 and the sheet from 1, so grid column 0 of header
  // row 0 is the sheet's cell (1, 1).
  for (int col = 1; col <= columns; ++col) {
    const SheetCell* cell = sheet.CellAt(col, 1);
    ASSERT_NE(cell, nullptr) << col;
    // A heading without text still has a cell, of kind Empty, because the header's style is
    // expected on every column.
    EXPECT_EQ(cell->Kind, grid.GetText(col - 1, 0).empty() ? TCellKind::Empty : TCellKind::Text);
    EXPECT_EQ(sheet.TextOf(*cell), grid.GetText(col - 1, 0)) << col;
    const CellStyle& style = sheet.StyleOf(*cell);
    EXPECT_EQ(style.NumberFormat, "@");
    EXPECT_EQ(style.FontStyle, kBold);
    EXPECT_EQ(style.Alignment, THorizontalAlignment::Centre);
  }
  EXPECT_EQ(sheet.TextOf(*sheet.CellAt(3, 1)), grid.GetText(2, 0));

  int values = 0, bands = 0;
  for (int row = 1; row < grid.GetRowCount(); ++row) {
    const VCustomRow& gridRow = grid.GetRow(row);
    if (gridRow.ExcelColorIndex == 36) ++bands;
    for (int k = 0; k < columns; ++k) {
      const SheetCell* cell = sheet.CellAt(k + 1, row + 1);
      // A banded row needs a cell in each column, even where the grid has no text, or the fill
      // would have gaps.
      if (gridRow.ExcelColorIndex == 36) {
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(sheet.StyleOf(*cell).Fill, 0xFFFF99u) << row << "," << k;
      }
      // For a caption or blank, a cell that was never written counts the same as one with empty
      // text.
      if (!grid.IsValueCell(k, row)) {
        EXPECT_EQ(cell == nullptr ? "" : sheet.TextOf(*cell), grid.GetText(k, row));
        continue;
      }
      ++values;
      ASSERT_NE(cell, nullptr);
      EXPECT_EQ(cell->Kind, TCellKind::Number);
      // The value as its text of 15 significant digits gives it.
      EXPECT_EQ(cell->Number, TextToFloat(FloatToStr(grid.GetValue(k, row)))) << row << "," << k;
      // The tolerance grows with the value: for 25,000 it is 0.000025, while a value of zero must
      // come back as exactly zero.
      EXPECT_NEAR(cell->Number, grid.GetValue(k, row), 1e-9 * std::fabs(grid.GetValue(k, row)));
      // Only a format with a percent sign reaches the sheet as the row has it; any other gives way
      // to the pounds format.
      const std::string& format = gridRow.ExcelFormat;
      EXPECT_EQ(sheet.StyleOf(*cell).NumberFormat,
                format.find('%') != std::string::npos ? format : kPounds)
          << gridRow.GetCellText(0);
    }
  }
  // Without these two counts the loop would also pass on a grid that had no values or no banded
  // rows to check.
  EXPECT_GT(values, 0);
  EXPECT_GT(bands, 0);
  EXPECT_GT(sheet.ColumnWidth(1), 0);  // the captions fitted
  EXPECT_EQ(sheet.ColumnWidth(2), 0);

  const std::string csv = CsvOf(fileName);
  EXPECT_NE(csv.find(grid.GetText(2, 0)), std::string::npos) << csv;
  EXPECT_NE(csv.find(grid.GetRow(1).GetCellText(0)), std::string::npos) << csv;
}

TEST_F(DCFWorksheetTest, APercentageRowKeepsItsFormatAndAnAmountRowTakesItsCurrency) {
  // Built as a projection for its rows of yields; the loop below makes sure of a percentage row
  // before the sheet is judged.
  Build(12, 3, true);
  bool percentRow = false;
  for (int row = 1; row < dcf_.Grid.GetRowCount(); ++row) {
    percentRow |= dcf_.Grid.GetRow(row).ExcelFormat.find('%') != std::string::npos;
  }
  ASSERT_TRUE(percentRow) << "the DCF has a row of rates";
  ASSERT_TRUE(Save("d.xlsx"));
  const Workbook workbook = ReadWorkbookFile(paths_.PathOf("d.xlsx"));
  std::set<std::string> formats;
  workbook.Sheet(0).ForEachCell([&](int row, const SheetCell& cell) {
    if (row > 1 && cell.Kind == TCellKind::Number) {
      formats.insert(workbook.Sheet(0).StyleOf(cell).NumberFormat);
    }
  });
  EXPECT_TRUE(formats.contains(kPounds));
  EXPECT_TRUE(std::any_of(formats.begin(), formats.end(), [](const std::string& format) {
    return format != kPounds && format.find('%') != std::string::npos;
  }));
}

TEST_F(DCFWorksheetTest, TheWidestSheetIs256ColumnsAndAWiderCashflowIsRefused) {
  // Two caption columns and 254 months make exactly 256; one month more makes 257 and is refused.
  Build(1, 254);
  ASSERT_EQ(dcf_.GetColCount(), 256);
  EXPECT_TRUE(Save("wide.xlsx"));
  const Workbook workbook = ReadWorkbookFile(paths_.PathOf("wide.xlsx"));
  EXPECT_NE(workbook.Sheet(0).CellAt(256, 1), nullptr);
  EXPECT_TRUE(notifier_.errors.empty());

  Build(1, 255);
  ASSERT_EQ(dcf_.GetColCount(), 257);
  EXPECT_FALSE(Save("too wide.xlsx"));
  EXPECT_EQ(notifier_.errors,
            (std::vector<std::string>{"Cashflow is too big.\n\nExcel can only accommodate 256 or "
                                      "fewer columns."}));
  EXPECT_FALSE(std::filesystem::exists(paths_.PathOf("too wide.xlsx")));
}

TEST_F(DCFWorksheetTest, ADCFWithoutRowsOrColumnsWritesNothingAndSaysNothing) {
  // Never built: no columns, the header row alone.
  EXPECT_FALSE(Save("empty.xlsx"));
  // Unlike the too wide cashflow, this one is refused without a message.
  EXPECT_FALSE(std::filesystem::exists(paths_.PathOf("empty.xlsx")));
  EXPECT_TRUE(notifier_.errors.empty());
  EXPECT_TRUE(notifier_.informations.empty());
}

TEST_F(DCFWorksheetTest, ACancelledRenderingWritesNoFileAndEndsTheProgress) {
  Build(3, 12);
  testing::RecordingProgress progress(2);
  EXPECT_FALSE(Save("cancelled.xlsx", progress));
  EXPECT_FALSE(std::filesystem::exists(paths_.PathOf("cancelled.xlsx")));
  // The maximum is the grid's row count, header included. Two steps are taken before the
  // cancellation, and Finish must still follow them.
  const std::vector<std::string> expected = {"SetMax " + std::to_string(dcf_.Grid.GetRowCount()),
                                             "Caption Rendering Excel worksheet",
                                             "Message Rendering Excel worksheet.  Please wait...",
                                             "Start",
                                             "Step",
                                             "Step",
                                             "Finish"};
  EXPECT_EQ(progress.calls, expected);
}

TEST_F(DCFWorksheetTest, ShowingWritesAPrivateTemporaryWorkbookNamedAfterItsOwner) {
  Build(3, 4);
  VSilentProgress progress;
  DCFWorksheetRenderer renderer(dcf_, progress);
  const std::optional<std::string> shown =
      WorksheetReport(renderer, paths_.Paths()).Show(DCFWorkbookTitle("Unit 4"));
  ASSERT_TRUE(shown.has_value());
  EXPECT_TRUE(shown->starts_with(paths_.Paths().TempPath));
  EXPECT_TRUE(shown->ends_with("/Discounted Cashflow - Unit 4.xlsx")) << *shown;
  EXPECT_EQ(ReadWorkbookFile(*shown).SheetNames()[0], "BRANTOR Discounted Cashflow");
  CsvOf(*shown);

  // A folder that cannot be written to is reported, and nothing is shown.
  paths_.Paths().TempPath = paths_.PathOf("gone/");
  // The new report is given the changed paths, while the same renderer is used a second time.
  EXPECT_FALSE(WorksheetReport(renderer, paths_.Paths()).Show("DCF").has_value());
  ASSERT_EQ(notifier_.errors.size(), 1u);
  EXPECT_NE(notifier_.errors[0].find("gone"), std::string::npos) << notifier_.errors[0];
}

TEST_F(DCFWorksheetTest, AFailedSaveKeepsTheOldFileAndTellsTheUser) {
  Build(3, 4);
  const std::string fileName = paths_.PathOf("DCF.xlsx");
  ASSERT_TRUE(Save("DCF.xlsx"));
  const auto before = std::filesystem::file_size(fileName);
  // Only the temporary folder is changed; the target's own folder still takes files. The save must
  // therefore fail before it touches the workbook already there, which keeps its size and can
  // still be read.
  paths_.Paths().TempPath = paths_.PathOf("gone/");
  EXPECT_FALSE(Save("DCF.xlsx"));
  EXPECT_EQ(std::filesystem::file_size(fileName), before);
  EXPECT_EQ(ReadWorkbookFile(fileName).SheetCount(), 1);
  EXPECT_EQ(notifier_.errors.size(), 1u);
}

}  // namespace
}  // namespace brantor
