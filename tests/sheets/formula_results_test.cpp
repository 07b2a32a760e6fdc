#include "sheets/xlsx/formula_results.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <string>
#include <vector>

namespace brantor {
namespace {

// The cells of a sheet's data that still hold a value, in the order the data lists them.
std::vector<std::string> CellsWithValues(pugi::xml_node sheetData) {
  std::vector<std::string> cells;
  for (pugi::xpath_node c : sheetData.select_nodes("row/c[v or is]")) {
    cells.push_back(c.node().attribute("r").value());
  }
  return cells;
}

TEST(DropFormulaResultsTest, TakesTheResultsOfFormulasAndOfTheCellsTheyFillAndNoOtherValue) {
  // Around C3:D4 (written corner last to first) and the data table E2:E3 stand figures above,
  // below, left and right of them, each to stay; B6 is a one-cell array formula; D4's text, put
  // in by hand, is no result.
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(
      "<sheetData>"
      "<row r=\"1\"><c r=\"C1\"><v>1</v></c><c r=\"E1\"><v>1</v></c></row>"
      "<row r=\"2\"><c r=\"C2\"><v>2</v></c><c r=\"E2\"><f t=\"dataTable\" ref=\"E2:E3\" "
      "dt2D=\"0\" dtr=\"0\" r1=\"A1\"/><v>20</v></c><c r=\"F2\"><v>2</v></c></row>"
      "<row r=\"3\"><c r=\"B3\"><v>3</v></c><c r=\"C3\" t=\"str\"><f t=\"array\" "
      "ref=\"D4:C3\">A1:B2&amp;\"\"</f><v>x</v></c><c r=\"D3\" t=\"str\"><v>y</v></c>"
      "<c r=\"E3\"><v>30</v></c><c r=\"F3\"><v>3</v></c></row>"
      "<row r=\"4\"><c r=\"B4\"><v>4</v></c><c r=\"C4\" vm=\"1\"><v>40</v></c>"
      "<c r=\"D4\" t=\"inlineStr\"><is><t>typed</t></is></c><c r=\"E4\"><v>4</v></c></row>"
      "<row r=\"5\"><c r=\"C5\"><v>5</v></c><c r=\"D5\"><v>5</v></c></row>"
      "<row r=\"6\"><c r=\"B6\"><f t=\"array\" ref=\"B6\">SUM(B3:B4*2)</f><v>14</v></c>"
      "<c r=\"C6\"><v>6</v></c></row>"
      "</sheetData>"));
  const pugi::xml_node sheetData = document.child("sheetData");
  EXPECT_TRUE(DropFormulaResults(sheetData));
  EXPECT_EQ(CellsWithValues(sheetData),
            (std::vector<std::string>{"C1", "E1", "C2", "F2", "B3", "F3", "B4", "D4", "E4", "C5",
                                      "D5", "C6"}));
  // The type and metadata of a result go with it.
  EXPECT_FALSE(sheetData.select_node("row/c[@r='C3']/@t"));
  EXPECT_FALSE(sheetData.select_node("row/c[@r='D3']/@t"));
  EXPECT_FALSE(sheetData.select_node("row/c[@r='C4']/@vm"));
  // Nothing left to take.
  EXPECT_FALSE(DropFormulaResults(sheetData));
}

}  // namespace
}  // namespace brantor
