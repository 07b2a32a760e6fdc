// The update of a workbook that the user's spreadsheet program saved, with the results of its
// formulas, its list of formula cells, shared formulas and, from some programs, UTF-16 parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "../sheet_files.h"
#include "core/model/settings/excel_options.h"
#include "sheets/model/workbook.h"
#include "sheets/update/workbook_update.h"
#include "sheets/xlsx/workbook_reader.h"
#include "update_files.h"

namespace brantor {
namespace {

using testing::NamedRowsDCF;
using testing::PartsOf;
using testing::WriteZipParts;
using Parts = std::map<std::string, std::string>;

constexpr const char* kDeclaration =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr const char* kMain = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
constexpr const char* kContentType = "application/vnd.openxmlformats-officedocument.spreadsheetml.";
constexpr const char* kRelationshipType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
constexpr const char* kCalcChainRelationship =
    "<Relationship Id=\"rId6\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
    "relationships/calcChain\" Target=\"calcChain.xml\"/>";
constexpr const char* kCalcChainType =
    "<Override PartName=\"/xl/calcChain.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml\"/>";

std::string Relationship(int id, const std::string& type, const std::string& target) {
  return "<Relationship Id=\"rId" + std::to_string(id) + "\" Type=\"" + kRelationshipType + type +
         "\" Target=\"" + target + "\"/>";
}

std::string Override(const std::string& part, const std::string& type) {
  return "<Override PartName=\"/" + part + "\" ContentType=\"" + kContentType + type + "\"/>";
}

std::string WorksheetXml(const std::string& rows) {
  return std::string(kDeclaration) + "<worksheet " + kMain + "><sheetData>" + rows +
         "</sheetData></worksheet>";
}

// A workbook as the spreadsheet program saves it after an update: a summary whose formulas read
// the data sheet and hold the results last worked out (647,346 the total of the first row), one
// of them an array formula over two cells; the data sheet with the user's total filled down
// beside the DCF (G3:G6) and a difference filled across below it (C8:F8); notes without
// formulas; and the list of formula cells.
Parts SavedWorkbook() {
  Parts parts;
  parts["[Content_Types].xml"] =
      std::string(kDeclaration) +
      "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
      "<Default Extension=\"rels\" "
      "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
      "<Default Extension=\"xml\" ContentType=\"application/xml\"/>" +
      Override("xl/workbook.xml", "sheet.main+xml") +
      Override("xl/worksheets/sheet1.xml", "worksheet+xml") +
      Override("xl/worksheets/sheet2.xml", "worksheet+xml") +
      Override("xl/worksheets/sheet3.xml", "worksheet+xml") +
      Override("xl/styles.xml", "styles+xml") +
      Override("xl/sharedStrings.xml", "sharedStrings+xml") + kCalcChainType + "</Types>";
  parts["_rels/.rels"] =
      std::string(kDeclaration) +
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
      Relationship(1, "officeDocument", "xl/workbook.xml") + "</Relationships>";
  parts["xl/workbook.xml"] =
      std::string(kDeclaration) + "<workbook " + kMain +
      " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
      "<sheet name=\"Summary\" sheetId=\"1\" r:id=\"rId1\"/>"
      "<sheet name=\"ORVANE Brantor Data\" sheetId=\"2\" r:id=\"rId2\"/>"
      "<sheet name=\"Notes\" sheetId=\"3\" r:id=\"rId3\"/></sheets>"
      "<calcPr calcId=\"191029\"/></workbook>";
  parts["xl/_rels/workbook.xml.rels"] =
      std::string(kDeclaration) +
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
      Relationship(1, "worksheet", "worksheets/sheet1.xml") +
      Relationship(2, "worksheet", "worksheets/sheet2.xml") +
      Relationship(3, "worksheet", "worksheets/sheet3.xml") +
      Relationship(4, "styles", "styles.xml") +
      Relationship(5, "sharedStrings", "sharedStrings.xml") + kCalcChainRelationship +
      "</Relationships>";
  parts["xl/styles.xml"] =
      std::string(kDeclaration) + "<styleSheet " + kMain +
      "><fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
      "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill "
      "patternType=\"gray125\"/></fill></fills><borders count=\"1\"><border/></borders>"
      "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/>"
      "</cellStyleXfs><cellXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" "
      "borderId=\"0\" xfId=\"0\"/></cellXfs></styleSheet>";
  parts["xl/sharedStrings.xml"] = std::string(kDeclaration) + "<sst " + kMain +
                                  " count=\"3\" uniqueCount=\"3\"><si><t>Total of the first "
                                  "row</t></si><si><t>Gross Rent</t></si><si><t>Net "
                                  "Income</t></si></sst>";
  parts["xl/worksheets/sheet1.xml"] = WorksheetXml(
      "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\"><f>SUM('ORVANE Brantor "
      "Data'!C3:F3)</f><v>647346</v></c><c r=\"C1\" "
      "t=\"str\"><f>IF(B1&gt;500000,\"high\",\"low\")</f><v>high</v></c></row>"
      "<row r=\"2\"><c r=\"B2\"><f t=\"array\" ref=\"B2:B3\">'ORVANE Brantor "
      "Data'!C3:C4*2</f><v>200000</v></c></row>"
      "<row r=\"3\"><c r=\"B3\"><v>2001</v></c></row>");
  parts["xl/worksheets/sheet2.xml"] = WorksheetXml(
      "<row r=\"2\"><c r=\"C2\"><v>40633</v></c><c r=\"D2\"><v>40999</v></c><c "
      "r=\"E2\"><v>41364</v></c><c r=\"F2\"><v>41729</v></c></row>"
      "<row r=\"3\"><c r=\"A3\" t=\"s\"><v>1</v></c><c r=\"B3\" t=\"inlineStr\"><is><t>note "
      "1</t></is></c><c r=\"C3\"><v>100000</v></c><c r=\"D3\"><v>150000</v></c><c "
      "r=\"E3\"><v>180000</v></c><c r=\"F3\"><v>217346</v></c><c r=\"G3\"><f t=\"shared\" "
      "ref=\"G3:G6\" si=\"0\">SUM($C3:F3)+$B$2</f><v>647346</v></c></row>"
      "<row r=\"4\"><c r=\"A4\" t=\"s\"><v>2</v></c><c r=\"C4\"><v>1000.5</v></c><c "
      "r=\"D4\"><v>2001</v></c><c r=\"E4\"><v>3001.5</v></c><c r=\"F4\"><v>4002</v></c><c "
      "r=\"G4\"><f t=\"shared\" si=\"0\"/><v>10005</v></c></row>"
      "<row r=\"5\"><c r=\"A5\" t=\"inlineStr\"><is><t>Checked</t></is></c><c r=\"G5\"><f "
      "t=\"shared\" si=\"0\"/><v>0</v></c></row>"
      "<row r=\"6\"><c r=\"G6\"><f t=\"shared\" si=\"0\"/><v>0</v></c></row>"
      "<row r=\"8\"><c r=\"C8\"><f t=\"shared\" ref=\"C8:F8\" si=\"1\">C3-C4</f><v>98999.5</v>"
      "</c><c r=\"D8\"><f t=\"shared\" si=\"1\"/><v>147999</v></c><c r=\"E8\"><f t=\"shared\" "
      "si=\"1\"/><v>176998.5</v></c><c r=\"F8\"><f t=\"shared\" si=\"1\"/><v>213344</v></c>"
      "</row>");
  parts["xl/worksheets/sheet3.xml"] = WorksheetXml(
      "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Kept as it "
      "is</t></is></c><c r=\"B1\"><v>12</v></c></row>");
  parts["xl/calcChain.xml"] = std::string(kDeclaration) + "<calcChain " + kMain +
                              "><c r=\"B1\" i=\"1\"/><c r=\"C1\"/><c r=\"B2\" a=\"1\"/><c "
                              "r=\"G3\" i=\"2\"/><c r=\"G4\"/><c r=\"G5\"/><c r=\"G6\"/><c "
                              "r=\"C8\"/><c r=\"D8\"/><c r=\"E8\"/><c r=\"F8\"/></calcChain>";
  return parts;
}

std::string Inserted(std::string xml, std::string_view before, const std::string& added) {
  xml.insert(xml.rfind(before), added);
  return xml;
}

// The workbook as the spreadsheet program saves it again after working out its formulas: each
// formula holds a result, and the list of formula cells is back.
Parts SavedAgain(Parts parts) {
  for (auto& [name, xml] : parts) {
    if (!name.starts_with("xl/worksheets/")) continue;
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(xml.c_str())) << name;
    for (pugi::xpath_node c : document.select_nodes("//c[f and not(v)]")) {
      c.node().append_child("v").text() = "1";
    }
    std::ostringstream out;
    document.save(out, "", pugi::format_raw);
    xml = out.str();
  }
  const Parts saved = SavedWorkbook();
  parts["xl/calcChain.xml"] = saved.at("xl/calcChain.xml");
  parts["xl/_rels/workbook.xml.rels"] =
      Inserted(parts["xl/_rels/workbook.xml.rels"], "</Relationships>", kCalcChainRelationship);
  parts["[Content_Types].xml"] = Inserted(parts["[Content_Types].xml"], "</Types>", kCalcChainType);
  return parts;
}

// "sheet!A1" of each formula cell of the worksheets that holds a result, and of each cell of
// the summary's array formula.
std::vector<std::string> FormulaResults(const Parts& parts) {
  std::vector<std::string> results;
  for (const auto& [name, xml] : parts) {
    if (!name.starts_with("xl/worksheets/")) continue;
    pugi::xml_document document;
    EXPECT_TRUE(document.load_buffer(xml.data(), xml.size())) << name;
    for (pugi::xpath_node c : document.select_nodes("//c[f and v]")) {
      results.push_back(name + "!" + c.node().attribute("r").value());
    }
    if (name == "xl/worksheets/sheet1.xml" && document.select_node("//c[@r='B3']/v")) {
      results.push_back(name + "!B3");
    }
  }
  return results;
}

// The part named by a relationship's target from the folder of the part it belongs to.
std::string TargetPart(std::string folder, std::string_view target) {
  if (target.starts_with('/')) return std::string(target.substr(1));
  while (target.starts_with("../")) {
    target.remove_prefix(3);
    folder.erase(folder.rfind('/', folder.size() - 2) + 1);
  }
  return folder + std::string(target);
}

// What keeps the package from opening: a part that is no well-formed XML in the encoding it
// declares, a relationship to a part it does not hold, a content type of a part it does not
// hold, or a part without a content type.
std::vector<std::string> PackageProblems(const Parts& parts, const std::string& scratch) {
  std::vector<std::string> problems;
  for (const auto& [name, bytes] : parts) {
    std::ofstream(scratch, std::ios::binary) << bytes;
    // The library that reads the package takes the part's declaration at its word.
    if (std::system(("xmllint --noout '" + scratch + "' 2>/dev/null").c_str()) != 0) {
      problems.push_back(name + " is no XML");
    }
  }
  pugi::xml_document types;
  const std::string& typesXml = parts.at("[Content_Types].xml");
  types.load_buffer(typesXml.data(), typesXml.size());
  std::vector<std::string> typed;
  for (pugi::xml_node type : types.child("Types").children("Override")) {
    const std::string part = TargetPart("", type.attribute("PartName").value());
    typed.push_back(part);
    if (!parts.contains(part)) problems.push_back("a content type of no " + part);
  }
  for (const auto& [name, bytes] : parts) {
    const std::string extension = name.substr(name.rfind('.') + 1);
    const bool byDefault =
        types.select_node(("//Default[@Extension='" + extension + "']").c_str()) != nullptr;
    if (name != "[Content_Types].xml" && !byDefault &&
        std::find(typed.begin(), typed.end(), name) == typed.end()) {
      problems.push_back(name + " has no content type");
    }
    const std::size_t rels = name.find("_rels/");
    if (rels == std::string::npos) continue;
    pugi::xml_document relationships;
    relationships.load_buffer(bytes.data(), bytes.size());
    for (pugi::xml_node relationship :
         relationships.child("Relationships").children("Relationship")) {
      const std::string part =
          TargetPart(name.substr(0, rels), relationship.attribute("Target").value());
      if (!parts.contains(part)) problems.push_back(name + " names no " + part);
    }
  }
  return problems;
}

const Worksheet& DataSheet(const Workbook& workbook) {
  return workbook.Sheet(1);
}

class WorkbookUpdateFormulasTest : public ::testing::Test {
 protected:
  std::string WorkbookName() const { return paths_.PathOf("Estate.xlsx"); }
  void Update(int years) {
    TExcelUpdate(NamedRowsDCF(years, {"Gross Rent", "Net Income"}).DCF, options_)
        .Update(paths_.PathOf("Estate.brx"));
  }
  std::vector<std::string> Problems() const {
    return PackageProblems(PartsOf(WorkbookName()), paths_.PathOf("part.xml"));
  }

  testing::TestPaths paths_;
  VExcelOptions options_;
};

TEST_F(WorkbookUpdateFormulasTest, LeavesNoFormulaResultNorListOfFormulaCellsThroughUpdates) {
  WriteZipParts(WorkbookName(), SavedWorkbook());
  ASSERT_EQ(Problems(), std::vector<std::string>{});
  // Four years, then five, which writes over the first cell of the filled total.
  for (const int years : {4, 5}) {
    SCOPED_TRACE(years);
    if (years == 5) WriteZipParts(WorkbookName(), SavedAgain(PartsOf(WorkbookName())));
    ASSERT_EQ(FormulaResults(PartsOf(WorkbookName())).empty(), false);
    Update(years);
    const Parts parts = PartsOf(WorkbookName());
    EXPECT_EQ(FormulaResults(parts), std::vector<std::string>{});
    EXPECT_FALSE(parts.contains("xl/calcChain.xml"));
    EXPECT_EQ(parts.at("xl/_rels/workbook.xml.rels").find("calcChain"), std::string::npos);
    EXPECT_EQ(parts.at("[Content_Types].xml").find("calcChain"), std::string::npos);
    EXPECT_EQ(Problems(), std::vector<std::string>{});
    // The formulas stay, to be worked out by whatever opens the workbook.
    const Workbook workbook = ReadWorkbookFile(WorkbookName());
    const Worksheet& summary = workbook.Sheet(0);
    EXPECT_EQ(summary.TextOf(*summary.CellAt(2, 1)), "=SUM('ORVANE Brantor Data'!C3:F3)");
    EXPECT_EQ(summary.TextOf(*summary.CellAt(3, 1)), "=IF(B1>500000,\"high\",\"low\")");
    EXPECT_EQ(summary.TextOf(*summary.CellAt(2, 2)), "='ORVANE Brantor Data'!C3:C4*2");
  }
  // Another program reads the workbook.
  EXPECT_NE(testing::CsvOf(WorkbookName(), 3).find("Kept as it is,12"), std::string::npos);
}

TEST_F(WorkbookUpdateFormulasTest, CellsFilledFromACellTheDCFWritesOverKeepTheirFormulas) {
  WriteZipParts(WorkbookName(), SavedWorkbook());
  // Five years: the DCF reaches column G, over the total filled down from G3 in its rows.
  Update(5);
  const Workbook workbook = ReadWorkbookFile(WorkbookName());
  const Worksheet& sheet = DataSheet(workbook);
  // Gross Rent and Net Income of the fifth year: 1 and 2 times 1000.5 times 5.
  EXPECT_EQ(sheet.CellAt(7, 3)->Number, 5002.5);
  EXPECT_EQ(sheet.CellAt(7, 4)->Number, 10005);
  // G5 and G6, below the DCF, were G3's formula two and three rows down.
  for (const int row : {5, 6}) {
    const SheetCell* total = sheet.CellAt(7, row);
    ASSERT_NE(total, nullptr) << row;
    EXPECT_EQ(total->Kind, TCellKind::Formula);
    const std::string r = std::to_string(row);
    EXPECT_EQ(sheet.TextOf(*total), "=SUM($C" + r + ":F" + r + ")+$B$2");
  }
  EXPECT_EQ(sheet.TextOf(*sheet.CellAt(1, 5)), "Checked");
  // The difference filled across from C8, whose first cell stays, is still shared, and the
  // total's group is no more.
  const std::string xml = PartsOf(WorkbookName()).at("xl/worksheets/sheet2.xml");
  EXPECT_NE(xml.find("<f t=\"shared\" ref=\"C8:F8\" si=\"1\">C3-C4</f>"), std::string::npos);
  for (const char* dependent : {"D8", "E8", "F8"}) {
    EXPECT_NE(xml.find("<c r=\"" + std::string(dependent) + "\"><f t=\"shared\" si=\"1\"/></c>"),
              std::string::npos)
        << dependent;
  }
  EXPECT_EQ(xml.find("si=\"0\""), std::string::npos);
  EXPECT_EQ(Problems(), std::vector<std::string>{});
}

TEST_F(WorkbookUpdateFormulasTest, AListOfFormulaCellsThatNamesAnotherPartLeavesThatPart) {
  // The relationship of the list names the notes, and the list's content type the package's
  // relationships: both stay, and only the list goes.
  Parts parts = SavedWorkbook();
  std::string& relationships = parts["xl/_rels/workbook.xml.rels"];
  const std::string chain = "Target=\"calcChain.xml\"";
  relationships.replace(relationships.find(chain), chain.size(),
                        "Target=\"worksheets/sheet3.xml\"");
  parts["[Content_Types].xml"] =
      Inserted(parts["[Content_Types].xml"], "</Types>",
               "<Override PartName=\"/_rels/.rels\" ContentType=\"application/"
               "vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml\"/>");
  WriteZipParts(WorkbookName(), parts);
  Update(4);
  const Parts updated = PartsOf(WorkbookName());
  EXPECT_FALSE(updated.contains("xl/calcChain.xml"));
  EXPECT_EQ(updated.at("xl/worksheets/sheet3.xml"), parts.at("xl/worksheets/sheet3.xml"));
  EXPECT_EQ(updated.at("_rels/.rels"), parts.at("_rels/.rels"));
  EXPECT_EQ(Problems(), std::vector<std::string>{});
}

// The XML as UTF-16, least significant byte first, after its byte order mark, its declaration
// saying so; the text is ASCII.
std::string Utf16(const std::string& xml) {
  std::string declared = xml;
  const std::size_t encoding = declared.find("encoding=\"UTF-8\"");
  if (encoding != std::string::npos) declared.replace(encoding, 16, "encoding=\"UTF-16\"");
  std::string wide = "\xFF\xFE";
  for (const char c : declared) {
    wide += c;
    wide += '\0';
  }
  return wide;
}

TEST_F(WorkbookUpdateFormulasTest, WritesTheUTF16PartsItChangesAsWellFormedXml) {
  Parts parts = SavedWorkbook();
  for (auto& [name, xml] : parts) xml = Utf16(xml);
  WriteZipParts(WorkbookName(), parts);
  ASSERT_EQ(Problems(), std::vector<std::string>{});
  Update(4);
  EXPECT_EQ(Problems(), std::vector<std::string>{});
  const Workbook workbook = ReadWorkbookFile(WorkbookName());
  EXPECT_EQ(workbook.SheetNames(),
            (std::vector<std::string>{"Summary", "ORVANE Brantor Data", "Notes"}));
  EXPECT_EQ(DataSheet(workbook).TextOf(*DataSheet(workbook).CellAt(1, 4)), "Net Income");
  EXPECT_EQ(DataSheet(workbook).CellAt(6, 4)->Number, 8004);
  // The parts it had no need to change are as they were.
  const Parts updated = PartsOf(WorkbookName());
  for (const char* part : {"xl/worksheets/sheet3.xml", "xl/sharedStrings.xml", "_rels/.rels"}) {
    EXPECT_EQ(updated.at(part), parts.at(part)) << part;
  }
}

}  // namespace
}  // namespace brantor
