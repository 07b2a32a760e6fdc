/*
 * Tests the two halves of a sheet description. TXMLFileReader loads an XML template, decides
 * whether a worksheet fits one of its descriptions and then answers for that description's layout
 * and fields; TExcelWorksheetTemplate reads a sheet's headings, ties keys to them and fetches
 * values from a row by key. The order matters in both: load and identify before asking for the
 * layout, read the headings before asking for values. The first fixture opens one workbook for its
 * tests, the second lets a test build its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/runtime/error.h"
#include "core/settings/category_list.h"
#include "import_workbooks.h"
#include "sheets/import/excel_auto.h"
#include "sheets/import/import_template_file.h"
#include "sheets/import/worksheet_template.h"

namespace brantor {
namespace {

using testing::AddSheet;
using testing::SaveText;
using testing::SaveWorkbook;
using testing::SetRow;
using Fields = std::vector<std::pair<std::string, std::string>>;

class ImportTemplateFileTest : public ::testing::Test {
 protected:
  // The three sheets differ only where matching could go wrong: sheet 0 holds the exact text in A1
  // and the number 2007 in B1, sheet 1 differs in case, sheet 2 by a trailing blank.
  ImportTemplateFileTest() {
    Workbook workbook;
    Worksheet& roll = AddSheet(workbook, "Roll");
    roll.SetText(1, 1, "Rent Roll");
    roll.SetNumber(2, 1, 2007);
    SetRow(AddSheet(workbook, "Lower"), 1, {"rent roll"});
    SetRow(AddSheet(workbook, "Blank"), 1, {"Rent Roll "});
    workbook_.OpenWorkbook(SaveWorkbook(folder_, "book.xlsx", workbook));
  }

  std::string TemplateFile(const std::string& xml) {
    return SaveText(folder_.PathOf("template.xml"), xml);
  }
  // Each call overwrites template.xml and uses a new reader, so no description carries over. The
  // error list is shared and gathers across the calls of a test.
  bool Identifies(const std::string& xml, int sheet) {
    TXMLFileReader reader(errors_);
    return reader.IdentifyFile(TemplateFile(xml), workbook_, workbook_.WorksheetAt(sheet));
  }

  testing::TempFolder folder_;
  TExcelAuto workbook_;
  std::vector<std::string> errors_;
};

TEST_F(ImportTemplateFileTest, ASheetMatchesItsIdentifyingTextExactly) {
  const std::string xml =
      R"(<config><worksheet><identify><add text="Rent Roll" cell="A1"/></identify></worksheet></config>)";
  EXPECT_TRUE(Identifies(xml, 0));
  EXPECT_FALSE(Identifies(xml, 1));
  EXPECT_FALSE(Identifies(xml, 2));
  // One matching entry is enough: C3 is empty and fails, B1 matches. The number there is compared
  // as its text "2007".
  EXPECT_TRUE(Identifies(
      R"(<config><worksheet><identify><add text="x" cell="C3"/><add text="2007" cell="B1"/></identify></worksheet></config>)",
      0));
  // Without an identification a description never matches; a root of another name, or of
  // another case, is no template.
  EXPECT_FALSE(
      Identifies(R"(<config><worksheet><layout DataStartRow="2"/></worksheet></config>)", 0));
  EXPECT_FALSE(Identifies(
      R"(<Config><worksheet><identify><add text="Rent Roll" cell="A1"/></identify></worksheet></Config>)",
      0));
  // A sheet or file that doesn't match is an ordinary answer and leaves no message.
  EXPECT_TRUE(errors_.empty());
}

TEST_F(ImportTemplateFileTest, TheFirstMatchingDescriptionIsRead) {
  TXMLFileReader reader(errors_);
  ASSERT_TRUE(reader.LoadFile(TemplateFile(R"(<config>
      <worksheet master="true"><identify><add text="Rent Roll" cell="A1"/></identify>
        <layout DataStartRow="4" HeaderRowCount="2" HeaderStartRow="2"/>
        <ignoreRows><add text="Total"/><add text="Sub-total"/></ignoreRows>
        <map>
          <record name="property"><field name="Ref" header="Property Ref"/><field name="Town" header=""/></record>
          <record name="Property"><field name="Name" header="Name"/></record>
          <record name="tenant"><field name="Ref" header="Unit"/><field name="Tenant" header="Lessee"/></record>
          <record name="tenant"><field name="Ref" header="Unit Ref"/><field name="Tenant" header=""/></record>
        </map></worksheet>
      <worksheet><identify><add text="Rent Roll" cell="A1"/></identify><layout DataStartRow="9"/></worksheet>
    </config>)")));
  // Both descriptions fit this sheet. A data start row of 4, not 9, shows that the first one is
  // used.
  ASSERT_TRUE(reader.IdentifyWorksheet(workbook_, workbook_.WorksheetAt(0)));
  EXPECT_EQ(reader.GetDataStartRow(), 4);
  EXPECT_EQ(reader.GetHeaderRowCount(), 2);
  EXPECT_EQ(reader.GetHeaderStartRow(), 2);
  EXPECT_TRUE(reader.IsMaster());
  EXPECT_EQ(reader.ReadIgnoreRows(), (std::vector<std::string>{"Total", "Sub-total"}));
  // Town is dropped for its empty heading. Record names are matched by case, so the "Property"
  // record adds no Name here.
  EXPECT_EQ(reader.ReadRecordFields("property"), (Fields{{"Ref", "Property Ref"}}));
  // The later tenant record stands: Ref moves from "Unit" to "Unit Ref", and the earlier "Lessee"
  // does not survive the later empty heading.
  EXPECT_EQ(reader.ReadRecordFields("tenant"), (Fields{{"Ref", "Unit Ref"}}));
}

TEST_F(ImportTemplateFileTest, MissingLayoutsReadAsRowZero) {
  TXMLFileReader reader(errors_);
  ASSERT_TRUE(reader.LoadFile(TemplateFile(
      R"(<config><worksheet><identify><add text="Rent Roll" cell="A1"/></identify><layout DataStartRow="many"/></worksheet></config>)")));
  ASSERT_TRUE(reader.IdentifyWorksheet(workbook_, workbook_.WorksheetAt(0)));
  // Text that is no number reads as 0, just as a missing attribute does. Sheet rows count from 1,
  // so 0 can't be a real row.
  EXPECT_EQ(reader.GetDataStartRow(), 0);
  EXPECT_EQ(reader.GetHeaderStartRow(), 0);
  EXPECT_FALSE(reader.IsMaster());
}

TEST_F(ImportTemplateFileTest, UnreadableFilesAreToldAndBadCellsRaise) {
  // An unreadable file gives false and one message naming it, whereas an identifying cell that is
  // no address raises.
  EXPECT_FALSE(Identifies("<config><worksheet>", 0));
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("template.xml"), std::string::npos) << errors_[0];
  TXMLFileReader reader(errors_);
  EXPECT_FALSE(reader.LoadFile(folder_.PathOf("none.xml")));
  EXPECT_THROW(
      Identifies(
          R"(<config><worksheet><identify><add text="x" cell="Title"/></identify></worksheet></config>)",
          0),
      EVError);
  TXMLFileReader unloaded(errors_);
  // Identifying before any file was loaded raises instead of answering that nothing matched.
  EXPECT_THROW(unloaded.IdentifyWorksheet(workbook_, workbook_.WorksheetAt(0)), EVError);
}

class WorksheetTemplateTest : public ::testing::Test {
 protected:
  // Returns the first sheet of the copy read back from disk, not the sheet the test filled, so
  // headings are read as a user's file would give them.
  const Worksheet& Open(const Workbook& workbook) {
    workbook_.OpenWorkbook(SaveWorkbook(folder_, "book.xlsx", workbook));
    return workbook_.WorksheetAt(0);
  }

  testing::TempFolder folder_;
  TExcelAuto workbook_;
  TExcelWorksheetTemplate template_{"Units"};
};

TEST_F(WorksheetTemplateTest, HeadingsOfSeveralRowsAreJoinedAndEndAtTheFirstGap) {
  Workbook workbook;
  Worksheet& sheet = AddSheet(workbook, "Units");
  SetRow(sheet, 1, {"", "", "Unit", "", "Lease"});
  SetRow(sheet, 2, {"", "", "Ref", "Tenant", "Start"});
  // Column 7 lies beyond the gap in column 6 and must not be read as a heading.
  sheet.SetText(7, 2, "Unseen");
  template_.ReadHeaders(workbook_, Open(workbook), 1, 2);
  EXPECT_EQ(template_.Header(0), " ");
  EXPECT_EQ(template_.Header(1), " ");
  // The separator is a backslash followed by the letter n, two characters and not a line break, as
  // template files write it. A column with text in only one of the rows gets no separator.
  EXPECT_EQ(template_.Header(2), "Unit\\nRef");
  EXPECT_EQ(template_.Header(3), "Tenant");
  EXPECT_EQ(template_.Header(4), "Lease\\nStart");
  // Empty columns before the first heading don't end the headings. The count takes in the gap that
  // does: two blanks, three headings and column 6. An index past it reads as a blank heading.
  EXPECT_EQ(template_.ColumnCount(), 6);
  EXPECT_EQ(template_.Header(6), " ");
}

TEST_F(WorksheetTemplateTest, HeadingsWithoutAGapBeforeTheLastColumnGiveNoColumns) {
  Workbook workbook;
  Worksheet& sheet = AddSheet(workbook, "Units");
  // All 256 columns are filled, so no gap is found and the result is 0 columns, not 256.
  for (int col = 1; col <= 256; ++col) sheet.SetText(col, 1, "H" + std::to_string(col));
  template_.ReadHeaders(workbook_, Open(workbook), 1, 1);
  EXPECT_EQ(template_.ColumnCount(), 0);
}

TEST_F(WorksheetTemplateTest, ValuesAreFoundThroughTheirKeysHeading) {
  Workbook workbook;
  SetRow(AddSheet(workbook, "Units"), 1,
         {"PropertyRef", "Unit Ref", "#category(Use)", "#Tag(X)", "#Cat", "#Category(Region)"});
  template_.ReadHeaders(workbook_, Open(workbook), 1, 1);
  template_.AddColumn("UnitRef", " Unit Ref ");
  template_.AddColumn("PropertyRef", "PropertyRef");
  // A key can be tied to one heading only; a second attempt raises even though the heading
  // differs.
  EXPECT_THROW(template_.AddColumn("UnitRef", "Ref"), EVError);
  const std::vector<std::string> row{"P1", "U1", "Retail", "x", "y", "North", ""};
  EXPECT_EQ(template_.GetValue("UnitRef", row), "U1");
  // A key that was never added gives empty text, so optional columns need no check by the caller.
  EXPECT_EQ(template_.GetValue("UnitTenant", row), "");
  EXPECT_EQ(template_.GetValueByHeader("propertyref", row), "P1");
  EXPECT_EQ(template_.GetValueByHeader("Tenant", row), "");

  VCategoryList categories;
  template_.ReadCategories(categories, row);
  EXPECT_EQ(categories.GetValue("Use"), "Retail");
  EXPECT_EQ(categories.GetValue("Region"), "North");
  EXPECT_EQ(categories.GetValue("X"), "");
  // Only "#Category(...)" headings count, in either case. "#Tag(X)" and "#Cat" are passed over,
  // which leaves Use and Region.
  EXPECT_EQ(categories.Count(), 2);
}

TEST_F(WorksheetTemplateTest, IgnoredRowsAndKeyChanges) {
  template_.IgnoreTexts = {"Total"};
  EXPECT_TRUE(template_.IsIgnoredRow({"", "TOTAL", "12"}));
  // The whole cell has to equal the text, ignoring case: "TOTAL" in any column marks the row,
  // "Totals" does not.
  EXPECT_FALSE(template_.IsIgnoredRow({"Totals", "12"}));

  Workbook workbook;
  SetRow(AddSheet(workbook, "Properties"), 1, {"Ref"});
  template_.SetPropertyDefaults(workbook_, Open(workbook));
  template_.KeyField = "PropertyRef";
  std::string last;
  // The last key is passed in and updated on a change: it starts empty, and "P1" replaces it. A
  // blank key after "P1" counts as a change too.
  EXPECT_TRUE(template_.KeyChanged({"P1"}, last));
  EXPECT_EQ(last, "P1");
  // Keys compare as detail rows find their property: ignoring case.
  EXPECT_FALSE(template_.KeyChanged({"p1"}, last));
  EXPECT_TRUE(template_.KeyChanged({""}, last));
  EXPECT_TRUE(template_.KeyChanged({"P2"}, last));
}

TEST_F(WorksheetTemplateTest, BuiltInLayoutsMapTheirHeadings) {
  Workbook workbook;
  SetRow(AddSheet(workbook, "Units"), 1, {"Ref", "Tenant", "CurrentRent"});
  template_.SetUnitDefaults(workbook_, Open(workbook));
  EXPECT_FALSE(template_.MasterData);
  EXPECT_EQ(template_.DataStartRow, 2);
  // Three headings plus the gap that ends them.
  EXPECT_EQ(template_.ColumnCount(), 4);
  EXPECT_EQ(template_.GetHeaderOfKey("UnitCurrentRent"), "CurrentRent");
  // The built-in mapping doesn't depend on the sheet: AreaITZA is mapped although this sheet has
  // no such heading. PropertyRef has no mapping in the unit layout.
  EXPECT_EQ(template_.GetHeaderOfKey("UnitAreaITZA"), "AreaITZA");
  EXPECT_EQ(template_.GetHeaderOfKey("PropertyRef"), "");
  EXPECT_TRUE(HasHeader(workbook_, workbook_.WorksheetAt(0), 1, "tenant"));
  EXPECT_FALSE(HasHeader(workbook_, workbook_.WorksheetAt(0), 2, "Tenant"));
}

}  // namespace
}  // namespace brantor
