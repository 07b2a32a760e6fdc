/*
 * Checks that the XML text of a report template becomes a tree of bands and objects, and that a
 * bad template is refused with a message a person can act on. The reader is given the text itself,
 * and the file name beside it serves the messages. One test reads a template with nested bands and
 * looks at the values in the tree; the other runs through faults one at a time and compares the
 * message for each.
 */
#include "reports/template/template_reader.h"

#include <gtest/gtest.h>

#include "support/expect_error.h"

namespace brantor {
namespace {

TEST(ReportTemplateReaderTest, ReadsBandsObjectsAndPage) {
  const ReportTemplate report = ReadReportTemplate(R"(<report name="List" outline="true">
  <page width="297" height="210" left="15"/>
  <band kind="PageHeader" name="PageHeader1" height="8">
    <memo name="Title" x="0" y="0" width="100" height="6" size="14" bold="true" align="centre"
          rotation="90" colour="#FF0000" format="#,##0">Rows [Count]</memo>
    <gradient name="Back" width="50" height="4" begin-colour="#FFFFFF" end-colour="#00FF00"/>
  </band>
  <band kind="Group" name="GroupHeader1" condition="Rows.Flow" height="5">
    <band kind="Footer" name="GroupFooter1" height="5"/>
    <band kind="Data" name="MasterData1" dataset="Rows" height="5" outline="[Rows.Name]">
      <picture name="Logo" width="20" height="10" file="logo.png"/>
      <band kind="Data" name="DetailData1" dataset="Lines" master-field="Id" detail-field="RowId"
            height="4"/>
    </band>
  </band>
</report>)",
                                                   "List.xml");
  EXPECT_EQ(report.name, "List");
  EXPECT_TRUE(report.showOutline);
  EXPECT_EQ(report.page.width, 297);
  EXPECT_EQ(report.page.leftMargin, 15);
  // The page element gives no top margin, so this is the reader's default, while the left margin
  // of 15 comes from the template.
  EXPECT_EQ(report.page.topMargin, 10);
  ASSERT_EQ(report.bands.size(), 2u);
  const ReportObject& title = report.bands[0].objects[0];
  EXPECT_EQ(title.font.size, 14);
  EXPECT_TRUE(title.font.bold);
  EXPECT_EQ(title.align, HorizontalAlign::Centre);
  EXPECT_EQ(title.rotation, 90);
  // Colours are held as 0xRRGGBB, so the digits after the # keep their order.
  EXPECT_EQ(title.textColour, 0xFF0000u);
  EXPECT_EQ(title.format, "#,##0");
  EXPECT_EQ(report.bands[0].objects[1].endColour, 0x00FF00u);
  // Bands keep the order of the template: the group's footer comes first, so its data band is at
  // index 1.
  const Band& data = report.bands[1].bands[1];
  EXPECT_EQ(data.dataset, "Rows");
  EXPECT_TRUE(data.outline.has_value());
  EXPECT_EQ(data.bands[0].masterField, "Id");
  EXPECT_EQ(data.bands[0].detailField, "RowId");
  // Objects and child bands are kept in separate lists, so the picture and the detail band are
  // both at index 0.
  EXPECT_EQ(data.objects[0].pictureFile, "logo.png");
}

// What a person reads must name the file and the line of the fault.
TEST(ReportTemplateReaderTest, FaultsNameFileAndLine) {
  const struct {
    const char* xml;
    const char* message;
  } cases[] = {
      {"<report>\n<band kind=\"Data\" height=\"5\"/>\n</report>",
       "a data band names no dataset at line 2"},
      {"<report>\n\n<band kind=\"Nonsense\"/></report>",
       "unknown band kind \"Nonsense\" at line 3"},
      {"<report>\n<band kind=\"Summary\">\n<memo x=\"wide\"/></band></report>",
       "\"x\" is not a number from 0 to 10000 at line 3"},
      {"<report>\n<band kind=\"Summary\">\n<memo>[1 +]</memo></band></report>",
       "Invalid expression \"1 +\": a value expected at position 4 at line 3"},
      {"<report>\n<band kind=\"Footer\"/></report>",
       "a band of this kind belongs inside a data or group band at line 2"},
      {"<report>\n<page width=\"20\" left=\"10\" right=\"10\"/></report>",
       "the margins leave no room on the page at line 2"},
      {"<report>\n<band kind=\"Summary\"><memo colour=\"red\"/></band></report>",
       "\"colour\" is not a colour written #RRGGBB at line 2"},
      {"<report>\n<band kind=\"Summary\"><memo rotation=\"45\"/></band></report>",
       "\"rotation\" is none of 0, 90, 180 and 270 at line 2"},
      {"<report>\n<band kind=\"Summary\"><table/></band></report>",
       "unknown element \"table\" at line 2"},
      {"<layout/>", "the root element is not \"report\" at line 1"},
      {"<report>\n<band", "Error parsing start element tag at line 2, column 5"},
  };
  for (const auto& c : cases) {
    testing::ExpectError([&] { ReadReportTemplate(c.xml, "Bad.xml"); },
                         std::string("Error reading Bad.xml: ") + c.message);
  }
}

}  // namespace
}  // namespace brantor
