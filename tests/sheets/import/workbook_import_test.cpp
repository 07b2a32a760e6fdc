/*
 * Runs whole imports: a workbook is saved to disk, TExcelImport analyses it, and Import fills the
 * fixture's model. The analysis comes first because it chooses the master and detail sheets, from
 * XML templates in the program and system folders or else from sheet names and headings. Import
 * then makes properties from master rows and units from detail rows, or both from one sheet when
 * there is no other. A refused import shows as a false result with messages, or as an exception
 * from the analysis, and in either case the model must still hold what it held before.
 */
#include "sheets/import/workbook_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/model/areas/area.h"
#include "core/model/container/model.h"
#include "core/runtime/clock.h"
#include "core/runtime/error.h"
#include "core/runtime/guid.h"
#include "engine/valuation/valuation.h"
#include "import_workbooks.h"
#include "sheets/export/workbook_export.h"
#include "sheets/sheet_files.h"

namespace brantor {
namespace {

using testing::AddSheet;
using testing::SaveText;
using testing::SaveWorkbook;
using testing::SetRow;

constexpr const char* kUnrecognised = "Unable to read data, as it is not in a recognised format.";

class WorkbookImportTest : public ::testing::Test {
 protected:
  // The folders start without templates, so a test that writes none has its sheets recognised by
  // names and headings.
  WorkbookImportTest() {
    std::filesystem::create_directories(ProgramFolder());
    std::filesystem::create_directories(SystemFolder());
    // A model the import must replace only when it succeeds.
    model_.Portfolio.Properties.AddProperty().Ref = "Before";
  }

  std::string ProgramFolder() const { return folder_.PathOf("program/ExcelImport"); }
  std::string SystemFolder() const { return folder_.PathOf("system/ExcelImport"); }
  std::string Save(const Workbook& workbook) {
    return SaveWorkbook(folder_, "import.xlsx", workbook);
  }
  // Analyses and imports the workbook.
  bool Import(const Workbook& workbook) {
    // The analysis picks the layout, so a test must have its template files in place before this
    // call.
    import_.AnalyseWorkbook(Save(workbook));
    return import_.Import();
  }
  VPropertyList& Properties() { return model_.Portfolio.Properties; }
  VProperty& Property(int index) { return *Properties().GetItem(index); }
  // Gives the texts alone; whether a message is information or an error has to be checked on the
  // message itself.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const TImportMessage& message : import_.Messages()) texts.push_back(message.Text);
    return texts;
  }
  void ExpectModelUntouched() {
    ASSERT_EQ(Properties().GetCount(), 1);
    EXPECT_EQ(Property(0).Ref, "Before");
  }

  // The order of these members matters: import_ is built from model_ and from paths that folder_
  // gives, so both must exist before it and outlive it.
  testing::TempFolder folder_;
  VModel model_;
  // The program folder is listed before the system folder, and its templates win when both
  // recognise a sheet.
  TExcelImport import_{model_, {ProgramFolder(), SystemFolder()}};
};

// Sheets "Properties" and "Units", as a valuer lays them out without a template.
Workbook PropertiesAndUnits() {
  Workbook workbook;
  Worksheet& properties = AddSheet(workbook, "Properties");
  SetRow(properties, 1, {"Ref", "Name", "ValuationDate", "#Category(Region)"});
  // The date is written with dots and without leading zeros, and is expected as day, month, year:
  // 1 February 2008.
  SetRow(properties, 2, {"P1", "Alpha", "1.2.2008", "North"});
  Worksheet& units = AddSheet(workbook, "Units");
  SetRow(units, 1,
         {"PropertyRef", "Ref", "Tenant", "LeaseStartDate", "LeaseExpiryDate", "CurrentRent",
          "InitialVoidPeriod", "BreakDate", "BreakOption"});
  // The reference is in lower case on purpose: "p1" has to find the property "P1". The rent
  // carries a thousands separator.
  SetRow(units, 2,
         {"p1", "U1", "Acme", "25/03/2005", "24/03/2020", "12,500.50", "0", "31/03/2010",
          "Tenant only"});
  // A vacant unit: no tenant, no lease dates and six months' void, so its lease has to be worked
  // out by the import. The row also ends before the break columns.
  SetRow(units, 3, {"P1", "U2", "", "", "", "0", "6"});
  return workbook;
}

TEST_F(WorkbookImportTest, PropertiesAndUnitsComeFromTheirSheets) {
  ASSERT_TRUE(Import(PropertiesAndUnits()));
  EXPECT_TRUE(import_.Success);
  ASSERT_EQ(Properties().GetCount(), 1);
  VProperty& property = Property(0);
  EXPECT_EQ(property.Ref, "P1");
  EXPECT_EQ(property.Name, "Alpha");
  EXPECT_EQ(property.Date, EncodeDate(2008, 2, 1));
  EXPECT_EQ(property.Categories.GetValue("Region"), "North");
  ASSERT_EQ(property.Units.GetCount(), 2);

  const VUnit& let = *property.Units.GetItem(0);
  EXPECT_EQ(let.Tenant, "Acme");
  EXPECT_EQ(let.Lease.StartDate, EncodeDate(2005, 3, 25));
  EXPECT_EQ(let.Lease.ExpiryDate, EncodeDate(2020, 3, 24));
  // The raw figure counts ten-thousandths: 12,500.50 * 10,000 = 125,005,000.
  EXPECT_EQ(let.CurrentRent.Raw(), 125005000);
  ASSERT_EQ(let.Breaks.GetCount(), 1);
  EXPECT_EQ(let.Breaks.GetBreak(0).Date, EncodeDate(2010, 3, 31));
  // "Tenant only" sets the tenant's side of the break and leaves the landlord's unset.
  EXPECT_TRUE(let.Breaks.GetBreak(0).Tenant);
  EXPECT_FALSE(let.Breaks.GetBreak(0).Landlord);
  EXPECT_EQ(let.Breaks.GetActiveBreakIndex(), 0);

  VUnit& vacant = *property.Units.GetItem(1);
  EXPECT_EQ(vacant.InitialVoidPeriod, 6);
  // With no lease dates given, the start is the valuation date plus the void: 1 February 2008 plus
  // 6 months is 1 August 2008. The expiry is 25 years later less a day, 31 July 2033.
  EXPECT_EQ(vacant.Lease.StartDate, EncodeDate(2008, 8, 1));
  EXPECT_EQ(vacant.Lease.ExpiryDate, EncodeDate(2033, 7, 31));
  EXPECT_EQ(vacant.Breaks.GetCount(), 0);
  // The sheet gives no areas, yet the unit gets one of size 0, so a unit from a bare row still has
  // an area to work with.
  ASSERT_EQ(vacant.Areas.GetCount(), 1);
  EXPECT_EQ(vacant.Areas.GetArea(0).Area, 0);
  EXPECT_TRUE(vacant.CapProfileRef.UsesLocal());
  EXPECT_TRUE(vacant.GrowthProfileRef.UsesLocal());
  EXPECT_TRUE(vacant.IndexationProfileRef.UsesLocal());
}

TEST_F(WorkbookImportTest, MasterRowsWithoutDetailSheetsAreUnitsToo) {
  Workbook workbook;
  Worksheet& sheet = AddSheet(workbook, "Properties");
  SetRow(sheet, 1, {"Ref", "County", "Name"});
  SetRow(sheet, 2, {"P1", "Kent", "A"});
  SetRow(sheet, 3, {"P1", "Kent", "B"});
  SetRow(sheet, 4, {"P2", "Kent", "C"});
  ASSERT_TRUE(Import(workbook));
  ASSERT_EQ(Properties().GetCount(), 2);
  // With no detail sheet each master row also stands for a unit. The two P1 rows share one
  // property and give it two units.
  EXPECT_EQ(Property(0).Units.GetCount(), 2);
  EXPECT_EQ(Property(1).Units.GetCount(), 1);
  // The last row of a property stands.
  EXPECT_EQ(Property(0).Name, "B");
}

TEST_F(WorkbookImportTest, ALoneUnitSheetFillsOneProperty) {
  Workbook workbook;
  Worksheet& sheet = AddSheet(workbook, "Units");
  SetRow(sheet, 1, {"Ref", "Tenant"});
  SetRow(sheet, 2, {"U1", "T1"});
  SetRow(sheet, 3, {"U2", "T2"});
  ASSERT_TRUE(Import(workbook));
  // Its layout maps no property reference, so every row goes into one property.
  ASSERT_EQ(Properties().GetCount(), 1);
  ASSERT_EQ(Property(0).Units.GetCount(), 2);
  // The second row becomes a second unit; it neither starts a property nor overwrites the first
  // unit.
  EXPECT_EQ(Property(0).Units.GetItem(1)->Tenant, "T2");
}

TEST_F(WorkbookImportTest, AChangeOfKeyStartsAPropertyAndThreeEmptyRowsEndTheSheet) {
  Workbook workbook;
  Worksheet& sheet = AddSheet(workbook, "Properties");
  SetRow(sheet, 1, {"Ref", "County", "Name"});
  SetRow(sheet, 2, {"P1", "", "first"});
  // A blank key between two keys is a change in itself, so rows 2, 3 and 4 each start a property.
  // The "p1" of row 4 does not go back to the "P1" of row 2.
  SetRow(sheet, 3, {"", "", "second"});
  SetRow(sheet, 4, {"p1", "", "third"});
  // Rows 5 to 7 are the three empty rows that end the sheet, so this one is never read and the
  // count stays at 3.
  SetRow(sheet, 8, {"P9", "", "after the gap"});
  ASSERT_TRUE(Import(workbook));
  ASSERT_EQ(Properties().GetCount(), 3);
  EXPECT_EQ(Property(2).Name, "third");
}

TEST_F(WorkbookImportTest, IgnoredRowsAreSkippedButKeepTheSheetGoing) {
  SaveText(ProgramFolder() + "/roll.xml", R"(<config><worksheet master="1">
      <identify><add text="Ref" cell="A1"/></identify>
      <layout DataStartRow="2" HeaderRowCount="1" HeaderStartRow="1"/>
      <ignoreRows><add text="Total"/></ignoreRows>
      <map><record name="property"><field name="Ref" header="Ref"/><field name="ValuationDate" header="Dated"/></record></map>
    </worksheet></config>)");
  Workbook workbook;
  Worksheet& sheet = AddSheet(workbook, "Roll");
  SetRow(sheet, 1, {"Ref", "Dated"});
  SetRow(sheet, 2, {"P1"});
  // Rows 3 and 5 are empty around the ignored row. Were row 4 counted as empty too, there would be
  // three in succession and P2 in row 6 would be lost.
  SetRow(sheet, 4, {"TOTAL"});
  SetRow(sheet, 6, {"P2", "31.12.2009"});
  ASSERT_TRUE(Import(workbook));
  ASSERT_EQ(Properties().GetCount(), 2);
  // A property without a valuation date is valued today.
  EXPECT_EQ(Property(0).Date, Today());
  EXPECT_EQ(Property(1).Date, EncodeDate(2009, 12, 31));
}

TEST_F(WorkbookImportTest, AnUnknownPropertyRefLeavesTheModelAsItWas) {
  Workbook workbook = PropertiesAndUnits();
  // The row has to land on Units, the sheet added last, where its first column is PropertyRef. The
  // rest of the workbook is valid, so this one row is what makes the import fail.
  SetRow(workbook.Current(), 4, {"P7", "U3"});
  EXPECT_FALSE(Import(workbook));
  EXPECT_FALSE(import_.Success);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Internal Error: Property Ref (P7 not found!"});
  // The workbook's property P1 and its good units must not have reached the model either.
  ExpectModelUntouched();
}

TEST_F(WorkbookImportTest, AWorkbookOfNoKnownShapeIsToldAndImportsNothing) {
  Workbook workbook;
  SetRow(AddSheet(workbook, "Summary"), 1, {"Total value"});
  SetRow(AddSheet(workbook, "Notes"), 1, {"Prepared by"});
  // An unrecognised workbook doesn't raise: the analysis returns a template without a master
  // sheet, and Import can still be called and gives false.
  EXPECT_EQ(import_.AnalyseWorkbook(Save(workbook)).Master, nullptr);
  EXPECT_FALSE(import_.Import());
  // One message after both calls shows that Import does not repeat what the analysis already told.
  // It is marked as information, not as an error.
  ASSERT_EQ(import_.Messages().size(), 1u);
  EXPECT_TRUE(import_.Messages()[0].Information);
  EXPECT_EQ(import_.Messages()[0].Text, kUnrecognised);
  ExpectModelUntouched();
}

TEST_F(WorkbookImportTest, TheAnalyserGuessesSheetsFromTheirNamesAndHeadings) {
  Workbook workbook = PropertiesAndUnits();
  SetRow(AddSheet(workbook, "Summary"), 1, {"Total"});
  const TExcelImportTemplate& read = import_.AnalyseWorkbook(Save(workbook));
  // The workbook has three sheets; Summary fits neither kind and is left out of the template.
  ASSERT_EQ(read.WorksheetCount(), 2);
  ASSERT_NE(read.Master, nullptr);
  EXPECT_EQ(read.Master->Name(), "Properties");
  // The key field is the import's own key, not the heading: the column is headed "Ref" on this
  // sheet.
  EXPECT_EQ(read.Master->KeyField, "PropertyRef");
  ASSERT_EQ(read.Details().size(), 1u);
  EXPECT_EQ(read.Details()[0]->Name(), "Units");
  EXPECT_EQ(read.Details()[0]->GetHeaderOfKey("UnitTenant"), "Tenant");
}

TEST_F(WorkbookImportTest, TheProgramFoldersTemplateComesFirst) {
  // Two heading rows from row 1, so the data starts in row 3. Both templates share this layout and
  // the same identifying text, and differ only in the heading they give for Ref.
  const std::string layout = R"(<layout DataStartRow="3" HeaderRowCount="2" HeaderStartRow="1"/>)";
  SaveText(
      SystemFolder() + "/a.xml",
      R"(<config><worksheet master="true"><identify><add text="Schedule" cell="A1"/></identify>)" +
          layout +
          R"(<map><record name="property"><field name="Ref" header="System"/></record></map></worksheet></config>)");
  // In the raw string \n stays a backslash and an n, the form in which headings of several rows
  // are joined. "Schedule" above "Code" therefore gives exactly the heading named here.
  SaveText(
      ProgramFolder() + "/b.xml",
      R"(<config><worksheet master="true"><identify><add text="Schedule" cell="A1"/></identify>)" +
          layout +
          R"(<map><record name="property"><field name="Ref" header="Schedule\nCode"/></record></map></worksheet></config>)");
  Workbook workbook;
  // Notes comes first in the workbook, so the import has to find the sheet by its identifying text
  // and not by position.
  SetRow(AddSheet(workbook, "Notes"), 1, {"Prepared by"});
  Worksheet& sheet = AddSheet(workbook, "Data");
  SetRow(sheet, 1, {"Schedule"});
  SetRow(sheet, 2, {"Code", "Name"});
  SetRow(sheet, 3, {"S1", "Alpha"});
  ASSERT_TRUE(Import(workbook));
  // Only the recognised sheet is read; alone, it carries the properties.
  ASSERT_EQ(Properties().GetCount(), 1);
  // The system template's heading "System" is nowhere on the sheet, so "S1" can only have come
  // through the program folder's template.
  EXPECT_EQ(Property(0).Ref, "S1");
}

TEST_F(WorkbookImportTest, TwoMasterSheetsRaiseAndImportNothing) {
  // A1 of Properties holds "Ref" and A1 of Units holds "PropertyRef", so each sheet fits its own
  // description and both claim to be master.
  SaveText(ProgramFolder() + "/two.xml", R"(<config>
      <worksheet master="true"><identify><add text="Ref" cell="A1"/></identify></worksheet>
      <worksheet master="true"><identify><add text="PropertyRef" cell="A1"/></identify></worksheet>
    </config>)");
  try {
    // The clash is raised by the analysis itself, so Import is never reached. An exception of
    // another type would not be caught here and would fail the test.
    import_.AnalyseWorkbook(Save(PropertiesAndUnits()));
    FAIL() << "two master sheets were accepted";
  } catch (const EVError& error) {
    EXPECT_STREQ(error.what(), "More than one worksheet assigned master data");
  }
  ExpectModelUntouched();
}

TEST_F(WorkbookImportTest, DetailRowsFindTheirPropertyThroughTheTemplatesHeading) {
  // On the detail sheet the record "property" with its field "Ref" names the column that points to
  // the owner. It makes no property there: "Building" says where a letting belongs, "Occupier"
  // fills the unit.
  SaveText(ProgramFolder() + "/mapped.xml", R"(<config>
      <worksheet master="true"><identify><add text="Code" cell="A1"/></identify>
        <layout DataStartRow="2" HeaderRowCount="1" HeaderStartRow="1"/>
        <map><record name="property"><field name="Ref" header="Code"/></record></map></worksheet>
      <worksheet><identify><add text="Building" cell="A1"/></identify>
        <layout DataStartRow="2" HeaderRowCount="1" HeaderStartRow="1"/>
        <map><record name="property"><field name="Ref" header="Building"/></record>
          <record name="tenant"><field name="Tenant" header="Occupier"/></record></map></worksheet>
    </config>)");
  Workbook workbook;
  Worksheet& properties = AddSheet(workbook, "Buildings");
  SetRow(properties, 1, {"Code"});
  SetRow(properties, 2, {"B1"});
  Worksheet& units = AddSheet(workbook, "Lettings");
  SetRow(units, 1, {"Building", "Occupier"});
  // The reference differs in case from "B1" on the other sheet and must still find it.
  SetRow(units, 2, {"b1", "Acme"});
  ASSERT_TRUE(Import(workbook)) << ::testing::PrintToString(Messages());
  ASSERT_EQ(Property(0).Units.GetCount(), 1);
  EXPECT_EQ(Property(0).Units.GetItem(0)->Tenant, "Acme");
}

TEST_F(WorkbookImportTest, FiguresAndIdentitiesAreRead) {
  const TGUID id = NewGUID();
  Workbook workbook;
  Worksheet& sheet = AddSheet(workbook, "Units");
  SetRow(sheet, 1, {"ID", "Ref", "TotalArea", "ZoneARate", "CapRate1", "GrowthRate", "ERV"});
  // The figures are written as a user types them: with thousands separators, with a percent sign
  // and without one.
  SetRow(sheet, 2, {GUIDToText(id), "U1", "1,000", "25.5", "6.5%", "3", "25,500"});
  ASSERT_TRUE(Import(workbook));
  VProperty& property = Property(0);
  // The sheet stands alone, so its one row makes the property as well as the unit, and the
  // property takes the identity given.
  EXPECT_EQ(property.GetID(), id);
  // The row is the property's and the unit's: the unit meets the identity the property holds
  // already and keeps its own.
  ASSERT_EQ(property.Units.GetCount(), 1);
  VUnit& unit = *property.Units.GetItem(0);
  EXPECT_NE(unit.GetID(), id);
  ASSERT_EQ(unit.Areas.GetCount(), 1);
  EXPECT_EQ(unit.Areas.GetArea(0).Area, 1000);
  // ZoneARate alone decides the kind of area: the import describes it as Zone A and makes it
  // retail, with the total area as its size and 25.5 as its rate.
  EXPECT_EQ(unit.Areas.GetArea(0).Description, "Zone A");
  EXPECT_EQ(unit.Areas.GetArea(0).Type, TAreaType::Retail);
  EXPECT_EQ(unit.Areas.GetArea(0).Rate, 25.5);
  // "6.5%" is kept in percent, as 6.5 and not 0.065, so it agrees with a rate written without the
  // sign, such as the growth rate of 3.
  EXPECT_EQ(unit.LocalCapProfile.Rate1.Value, 6.5);
  EXPECT_EQ(unit.LocalGrowthProfile.GetRate(0), 3);
}

TEST_F(WorkbookImportTest, AnIDThatIsNoGUIDFailsTheImport) {
  Workbook workbook;
  Worksheet& sheet = AddSheet(workbook, "Properties");
  SetRow(sheet, 1, {"ID", "Ref"});
  SetRow(sheet, 2, {"not a guid", "P1"});
  // Import turns the bad identity into a message and returns false instead of raising. The message
  // quotes the text, which lets a user find the cell.
  EXPECT_FALSE(Import(workbook));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find("not a guid"), std::string::npos);
  ExpectModelUntouched();
}

// What came back: each property's name with the Refs of its units, in order.
std::vector<std::string> PropertiesWithUnits(VPropertyList& properties) {
  std::vector<std::string> found;
  for (const VProperty* property : properties.Items()) {
    // The result reads like "Shop: S1 S2"; a property without units ends at the colon, as in
    // "Before:".
    std::string text = property->Name + ":";
    for (const VUnit* unit : property->Units.Items()) text += " " + unit->Ref;
    found.push_back(text);
  }
  return found;
}

// Master rows whose key tells nothing, as new properties (every one with a blank Ref) or two
// properties given one Ref leave them: each row that shows another property is one, and a
// unit the sheets cannot place is named, with nothing imported, never filed under another.
TEST_F(WorkbookImportTest, RowsWithoutTheirOwnKeyNeverFileAUnitUnderAnotherProperty) {
  const std::string shop = "{6F9619FF-8B86-D011-B42D-00C04FC964FF}";
  const std::string bureau = "{0E984725-C51C-4BF4-9960-E1C80E27ABA0}";
  // Each case fills a new workbook but runs on the fixture's one model and importer, in this
  // order. The functions capture the two identities by reference, which holds as long as the table
  // stays in this test.
  const struct {
    const char* name;
    std::function<void(Workbook&)> fill;
    std::vector<std::string> properties;  // empty: refused with the message
    const char* message;
  } cases[] = {
      {"blank Refs, units told apart by the identities of an export",
       [&](Workbook& workbook) {
         Worksheet& properties = AddSheet(workbook, "Properties");
         SetRow(properties, 1, {"ID", "Ref", "Name", "CurrencyCode"});
         SetRow(properties, 2, {shop, "", "Shop", "GBP"});
         SetRow(properties, 3, {bureau, "", "Bureau", "EUR"});
         Worksheet& units = AddSheet(workbook, "Units");
         SetRow(units, 1, {"PropertyID", "PropertyRef", "Ref"});
         // PropertyRef is blank on each unit row and matches both properties, so PropertyID alone
         // places the units.
         SetRow(units, 2, {shop, "", "S1"});
         SetRow(units, 3, {shop, "", "S2"});
         SetRow(units, 4, {bureau, "", "B1"});
       },
       {"Shop: S1 S2", "Bureau: B1"},
       ""},
      {"blank Refs, units without identities",
       [&](Workbook& workbook) {
         Worksheet& properties = AddSheet(workbook, "Properties");
         SetRow(properties, 1, {"Ref", "Name", "CurrencyCode"});
         SetRow(properties, 2, {"", "Shop", "GBP"});
         SetRow(properties, 3, {"", "Bureau", "EUR"});
         SetRow(properties, 4, {"P3", "Yard", "GBP"});
         Worksheet& units = AddSheet(workbook, "Units");
         SetRow(units, 1, {"PropertyRef", "Ref"});
         SetRow(units, 2, {"", "S1"});
         SetRow(units, 3, {"", "S2"});
         // This unit names a Ref that one property holds, so it can be placed and is missing from
         // the message, which lists rows 2-3 and 5. It is still not imported, as one unplaced row
         // refuses the whole workbook.
         SetRow(units, 4, {"P3", "Y1"});
         SetRow(units, 5, {"", "B1"});
       },
       {},
       "Nothing was imported: these rows do not say which of several properties they belong "
       "to, and no unit is filed under another property.\n"
       "Units rows 2-3, 5: a blank PropertyRef, held by the properties of Properties rows 2-3.\n"
       "Give each property its own Ref, or export the workbook with IDs, and import again."},
      {"one Ref given to two different properties",
       [&](Workbook& workbook) {
         Worksheet& properties = AddSheet(workbook, "Properties");
         SetRow(properties, 1, {"Ref", "Name"});
         SetRow(properties, 2, {"A", "Shop"});
         // The same Ref with another name counts as a second property, so a unit that gives "a"
         // could belong to either. The message quotes the unit's own spelling, not that of the
         // property sheet.
         SetRow(properties, 3, {"A", "Bureau"});
         Worksheet& units = AddSheet(workbook, "Units");
         SetRow(units, 1, {"PropertyRef", "Ref"});
         SetRow(units, 2, {"a", "S1"});
       },
       {},
       "Nothing was imported: these rows do not say which of several properties they belong "
       "to, and no unit is filed under another property.\n"
       "Units row 2: the PropertyRef \"a\", held by the properties of Properties rows 2-3.\n"
       "Give each property its own Ref, or export the workbook with IDs, and import again."},
      {"a property row repeated",
       [&](Workbook& workbook) {
         Worksheet& properties = AddSheet(workbook, "Properties");
         SetRow(properties, 1, {"Ref", "Name"});
         SetRow(properties, 2, {"A", "Shop"});
         // Nothing on this row differs from the one above, so both are one property and the unit's
         // Ref is no longer in doubt.
         SetRow(properties, 3, {"A", "Shop"});
         Worksheet& units = AddSheet(workbook, "Units");
         SetRow(units, 1, {"PropertyRef", "Ref"});
         SetRow(units, 2, {"A", "S1"});
       },
       {"Shop: S1"},
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Workbook workbook;
    c.fill(workbook);
    // Taken anew for each case because an import that succeeds replaces the model: the second case
    // starts from the Shop and Bureau of the first, not from the fixture's "Before".
    const std::vector<std::string> before = PropertiesWithUnits(Properties());
    const bool imported = Import(workbook);
    if (c.properties.empty()) {
      EXPECT_FALSE(imported);
      // Exactly one message is expected although the importer is used again, so messages of an
      // earlier case must not linger.
      EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
      EXPECT_EQ(PropertiesWithUnits(Properties()), before);
      continue;
    }
    ASSERT_TRUE(imported) << ::testing::PrintToString(Messages());
    EXPECT_EQ(PropertiesWithUnits(Properties()), c.properties);
  }
}

// Unit counts of the rows that carry their units: the shop's two rows are one property.
TEST_F(WorkbookImportTest, UnitsOnPropertyRowsWithBlankRefsStayWithTheirProperty) {
  Workbook workbook;
  Worksheet& sheet = AddSheet(workbook, "Properties");
  SetRow(sheet, 1, {"Ref", "Name", "CurrencyCode"});
  SetRow(sheet, 2, {"", "Shop", "GBP"});
  // Row 3 repeats row 2 in full and adds a second unit to the shop. Row 4 has the same blank Ref
  // but another name and currency, which is enough to start a property.
  SetRow(sheet, 3, {"", "Shop", "GBP"});
  SetRow(sheet, 4, {"", "Bureau", "EUR"});
  ASSERT_TRUE(Import(workbook));
  ASSERT_EQ(Properties().GetCount(), 2);
  EXPECT_EQ(Property(0).Units.GetCount(), 2);
  EXPECT_EQ(Property(1).Units.GetCount(), 1);
  EXPECT_EQ(Property(1).CurrencyCode, "EUR");
}

// A model's own export, with identities, read back into it: each property keeps its units,
// and what was left out of the portfolio stays out, which the workbook does not carry.
TEST_F(WorkbookImportTest, AModelExportedWithIDsComesBackWholeAndKeepsWhatItExcluded) {
  // The fixture's property is reused with a blank Ref, and the second one gets none either, so
  // Refs can't tell the two apart when the units come back.
  Properties().GetItem(0)->Ref = "";
  Property(0).Name = "Shop";
  Property(0).CurrencyCode = "GBP";
  VProperty& bureau = Properties().AddProperty();
  bureau.Name = "Bureau";
  bureau.CurrencyCode = "EUR";
  bureau.Include = false;
  const auto addUnit = [](VProperty& property, const std::string& ref, bool include) {
    std::unique_ptr<VUnit> unit = property.Units.NewUnit();
    unit->Ref = ref;
    unit->Include = include;
    // The list takes a raw pointer, so the unit is released to it and must not be used through the
    // smart pointer afterwards.
    property.Units.Add(unit.release());
  };
  addUnit(Property(0), "S1", true);
  // One excluded unit in an included property and, below, an included unit in an excluded
  // property: the two flags have to come back independently of each other.
  addUnit(Property(0), "S2", false);
  addUnit(bureau, "B1", true);
  testing::TestPaths paths;
  const std::string fileName = paths.PathOf("Model.xlsx");
  TExcelExport exporter(model_);
  // Has to be set before saving. Without identities the units of two properties with blank Refs
  // can't be placed, and the import would refuse the workbook.
  exporter.ExportIDs = true;
  exporter.SaveToFile(fileName, paths.Paths());

  // The file is read back into the model it came from. That is needed here, since the Include
  // flags can only be carried over from the properties and units the model already holds.
  import_.AnalyseWorkbook(fileName);
  ASSERT_TRUE(import_.Import()) << ::testing::PrintToString(Messages());
  EXPECT_EQ(PropertiesWithUnits(Properties()),
            (std::vector<std::string>{"Shop: S1 S2", "Bureau: B1"}));
  // The checks fetch everything afresh by index, because the reference taken above belongs to the
  // model as it was before the import.
  EXPECT_TRUE(Property(0).Include);
  EXPECT_FALSE(Property(1).Include);
  EXPECT_TRUE(Property(0).Units.GetItem(0)->Include);
  EXPECT_FALSE(Property(0).Units.GetItem(1)->Include);
  EXPECT_TRUE(Property(1).Units.GetItem(0)->Include);
}

}  // namespace
}  // namespace brantor
