/*
 * Checks how TExcelAuto opens a workbook and hands its cells to the import as text. Tests write a
 * real file into the fixture's temporary folder, open it by path, then read rows of the current
 * sheet or single cells of a given one. The files come from the project's own writer, from package
 * parts written out by hand, or from plain text under a workbook's name. The current sheet is
 * state held by the reader: what ReadRow returns depends on the last selection, or on the sheet
 * current after opening.
 */
#include "sheets/import/excel_auto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime/date_time.h"
#include "core/runtime/error.h"
#include "import_workbooks.h"
#include "sheets/import/workbook_conversion.h"

namespace brantor {
namespace {

using testing::AddSheet;
using testing::SavePackage;
using testing::SaveWorkbook;
using testing::SetRow;
using Row = std::vector<std::string>;

class ExcelAutoTest : public ::testing::Test {
 protected:
  // Sheets "Properties" and "Units"; the second holds a row of every kind of value.
  std::string SampleFile() {
    // Cells are addressed column first, then row, so (3, 2) is C2. Row 2 fills columns 1 to 7 and
    // leaves column 8 empty.
    Workbook workbook;
    SetRow(AddSheet(workbook, "Properties"), 1, {"Ref"});
    Worksheet& units = AddSheet(workbook, "Units");
    units.SetNumber(1, 2, 0.25);
    units.SetNumberFormat(1, 2, "0%");
    units.SetText(2, 2, "n/a%");
    // In binary floating point 0.07 * 100 comes to slightly more than 7, so the expected "7" also
    // checks that no stray digits reach the text.
    units.SetNumber(3, 2, 0.07);
    units.SetNumberFormat(3, 2, "0.00%");
    units.SetDate(4, 2, EncodeDate(2008, 2, 1));
    units.SetText(5, 2, "  Acme  ");
    units.SetNumber(6, 2, 12500.5);
    units.SetNumber(7, 2, 0.065);
    units.SetNumberFormat(7, 2, "0.0\\%");
    // Only A6 is filled below row 2, which leaves rows 3 to 5 empty for the test of an empty row.
    units.SetText(1, 6, "after the gap");
    return SaveWorkbook(folder_, "sample.xlsx", workbook);
  }

  // Members are destroyed in reverse order, so the reader goes before the folder that holds its
  // file.
  testing::TempFolder folder_;
  TExcelAuto workbook_;
};

TEST_F(ExcelAutoTest, ReadRowGivesTheTextsTheImportReads) {
  workbook_.OpenWorkbook(SampleFile());
  // A failed selection would leave the first sheet current and make the checks below read
  // "Properties", so the test stops here.
  ASSERT_TRUE(workbook_.SelectWorksheet("Units"));
  Row values;
  EXPECT_TRUE(workbook_.ReadRow(values, 2, 8));
  // A percentage reads as its percent, a date in the short date format, texts trimmed, an
  // escaped "%" in the format shows too, and the row always has one text per column.
  EXPECT_EQ(values, (Row{"25", "n/a%", "7", "01/02/2008", "Acme", "12500.5", "6.5", ""}));
  // An empty row gives false, yet the values are still refilled: four empty texts replace the
  // eight of the row before.
  EXPECT_FALSE(workbook_.ReadRow(values, 3, 4));
  EXPECT_EQ(values, Row(4, ""));
  EXPECT_TRUE(workbook_.ReadRow(values, 6, 1));
}

TEST_F(ExcelAutoTest, SheetsAreFoundIgnoringCaseAndTheFirstStandsInForAMissingOne) {
  workbook_.OpenWorkbook(SampleFile());
  EXPECT_TRUE(workbook_.SelectWorksheet("units"));
  EXPECT_EQ(workbook_.CurrentWorksheet().Name(), "Units");
  EXPECT_FALSE(workbook_.SelectWorksheet("Tenants"));
  EXPECT_EQ(workbook_.CurrentWorksheet().Name(), "Properties");
  EXPECT_EQ(workbook_.FindWorksheet("Tenants"), nullptr);
}

TEST_F(ExcelAutoTest, ClosingTwiceIsHarmlessAndReadingWithoutAWorkbookRaises) {
  workbook_.OpenWorkbook(SampleFile());
  workbook_.CloseWorkbook();
  workbook_.CloseWorkbook();
  EXPECT_FALSE(workbook_.HasWorkbook());
  Row values;
  // Reading with nothing open raises, so it can't be mistaken for an empty row, which returns
  // false.
  EXPECT_THROW(workbook_.ReadRow(values, 1, 1), EVError);
}

TEST_F(ExcelAutoTest, RowRangesRunFromColumnAToTheLastColumn) {
  EXPECT_EQ(GetRowRange(3, 6), "A3:F3");
  EXPECT_EQ(GetRowRange(3, 28), "A3:AB3");
  EXPECT_EQ(GetRowRange(12, 256), "A12:IV12");
}

TEST_F(ExcelAutoTest, RangeValuesAreReadFromACellAddressOnly) {
  workbook_.OpenWorkbook(SampleFile());
  const Worksheet& sheet = workbook_.WorksheetAt(0);
  EXPECT_EQ(workbook_.RangeValueText(sheet, "A1"), "Ref");
  EXPECT_EQ(workbook_.RangeValueText(sheet, "$A$1"), "Ref");
  // An empty cell is a valid address and reads as empty text; a range or a word is refused.
  EXPECT_EQ(workbook_.RangeValueText(sheet, "B9"), "");
  EXPECT_THROW(workbook_.RangeValueText(sheet, "A1:B2"), EVError);
  EXPECT_THROW(workbook_.RangeValueText(sheet, "Title"), EVError);
}

// Written as another program writes a workbook: shared strings with runs, inline strings,
// cells without addresses, built-in date and percent formats and dates counted from 1904.
TEST_F(ExcelAutoTest, ReadsWorkbooksPackedByOtherPrograms) {
  const std::string main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
  // The relationship types below are this prefix plus an ending such as /worksheet or /styles. The
  // sheet's r:id leads through the relationships part to worksheets/sheet1.xml.
  const std::string rels = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
  const std::string fileName = SavePackage(
      folder_, "other.xlsx",
      {{"[Content_Types].xml",
        R"(<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>)"},
       {"_rels/.rels",
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type=")" +
            rels + R"(/officeDocument" Target="xl/workbook.xml"/></Relationships>)"},
       {"xl/workbook.xml", "<workbook xmlns=\"" + main + "\" xmlns:r=\"" + rels +
                               "\"><workbookPr date1904=\"1\"/><sheets><sheet name=\"Units\" "
                               "sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
       {"xl/_rels/workbook.xml.rels",
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type=")" +
            rels + R"(/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Type=")" +
            rels + R"(/sharedStrings" Target="sharedStrings.xml"/><Relationship Id="rId3" Type=")" +
            rels + R"(/styles" Target="styles.xml"/></Relationships>)"},
       {"xl/sharedStrings.xml",
        "<sst xmlns=\"" + main +
            "\"><si><t>Ref</t></si><si><r><t>Lease</t></r><r><rPr><b/></rPr><t>Start</t></r></si>"
            "<si><t xml:space=\"preserve\">  Acme  </t></si></sst>"},
       {"xl/styles.xml",
        "<styleSheet xmlns=\"" + main +
            "\"><cellXfs count=\"3\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\" "
            "applyNumberFormat=\"1\"/><xf numFmtId=\"9\"/></cellXfs></styleSheet>"},
       {"xl/worksheets/sheet1.xml",
        "<worksheet xmlns=\"" + main +
            "\"><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" "
            "t=\"inlineStr\"><is><r><t>Ten</t></r><r><t>ant</t></r></is></c><c r=\"C1\" "
            "t=\"s\"><v>1</v></c></row><row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>U1</t></is>"
            "</c><c r=\"B2\" t=\"s\"><v>2</v></c><c r=\"C2\" s=\"1\"><v>38000</v></c></row>"
            "<row><c t=\"inlineStr\"><is><t>U2</t></is></c><c s=\"2\"><v>0.07</v></c>"
            "</row></sheetData></worksheet>"}});
  workbook_.OpenWorkbook(fileName);
  Row values;
  // No sheet is selected first, so this relies on the workbook's one sheet being current after
  // opening. "Tenant" and "LeaseStart" are each joined from two runs.
  EXPECT_TRUE(workbook_.ReadRow(values, 1, 3));
  EXPECT_EQ(values, (Row{"Ref", "Tenant", "LeaseStart"}));
  workbook_.ReadRow(values, 2, 3);
  // Style 1 carries the built-in date format 14. Day 38000 counted from 1 January 1904 is 15
  // January 2008; counted from 1900 it would fall about four years earlier.
  EXPECT_EQ(values, (Row{"U1", "Acme", "15/01/2008"}));
  workbook_.ReadRow(values, 3, 2);
  // Neither this row nor its cells carry an address, so they take the next places: row 3, columns
  // A and B. Style 2 is the built-in percent format 9, which turns 0.07 into "7".
  EXPECT_EQ(values, (Row{"U2", "7"}));
}

TEST_F(ExcelAutoTest, FilesThatAreNoWorkbookRaiseAMessage) {
  EXPECT_THROW(workbook_.OpenWorkbook(folder_.PathOf("missing.xlsx")), EVError);
  const std::string text = testing::SaveText(folder_.PathOf("text.xlsx"), "Ref,Name\n");
  EXPECT_THROW(workbook_.OpenWorkbook(text), EVError);
  EXPECT_FALSE(workbook_.HasWorkbook());
}

TEST_F(ExcelAutoTest, OlderWorkbookKindsNeedConverting) {
  EXPECT_TRUE(NeedsConversion("rent roll.XLS"));
  EXPECT_TRUE(NeedsConversion("a.ods"));
  EXPECT_FALSE(NeedsConversion("a.xlsx"));
  // A zero exit status means the soffice command was found. The message checked below can't then
  // be expected, so the test ends here, after the checks on file names have run.
  if (std::system("command -v soffice >/dev/null 2>&1") == 0) {
    GTEST_SKIP() << "LibreOffice is installed";
  }
  const std::string old = testing::SaveText(folder_.PathOf("old.xls"), "not read");
  try {
    workbook_.OpenWorkbook(old);
    FAIL() << "an .xls workbook was read without LibreOffice";
  } catch (const EVError& error) {
    EXPECT_NE(std::string(error.what()).find("only when LibreOffice is installed"),
              std::string::npos)
        << error.what();
  }
}

}  // namespace
}  // namespace brantor
