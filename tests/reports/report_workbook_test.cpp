/*
 * Checks how a prepared report turns into a worksheet: a dataset fills a two-column band layout,
 * the report is prepared into pages, and the workbook built from those pages is read back cell by
 * cell.
 */
#include "reports/output/report_workbook.h"

#include <gtest/gtest.h>

#include "reports/list_report.h"

namespace brantor {
namespace {

// Takes the column first, then the row, both counted from 1. An absent cell reads as empty text,
// so a comparison fails instead of dereferencing null.
std::string CellText(const Worksheet& sheet, int col, int row) {
  const SheetCell* cell = sheet.CellAt(col, row);
  return cell == nullptr ? "" : std::string(sheet.TextOf(*cell));
}

TEST(ReportWorkbookTest, LinesBecomeRowsAndLeftEdgesColumns) {
  MemoryDataset rows({"Name", "Amount"});
  for (int i = 0; i < 60; ++i) {
    rows.Append();
    rows.Set("Name", "Row " + std::to_string(i));
    rows.Set("Amount", 1000.0 + i);
  }
  Report report;
  report.AddDataset("Rows", rows);
  report.LoadFromText(R"(<report>
    <band kind="PageHeader" name="H" height="10">
      <memo width="50" height="8">Name</memo><memo x="60" width="50" height="8">Amount</memo>
    </band>
    <band kind="Data" name="D" dataset="Rows" height="5">
      <memo width="50" height="5">[Rows.Name]</memo>
      <memo x="60" width="50" height="5">[Rows.Amount]</memo>
    </band>
  </report>)",
                      "sheet.xml");
  report.Prepare();
  ASSERT_EQ(report.Prepared().pages.size(), 2u);
  const Workbook workbook = ReportWorkbook(report.Prepared(), "Rows");
  const Worksheet& sheet = workbook.Sheet(0);
  EXPECT_EQ(sheet.Name(), "Rows");
  EXPECT_EQ(CellText(sheet, 1, 1), "Name");
  EXPECT_EQ(CellText(sheet, 2, 1), "Amount");
  EXPECT_EQ(CellText(sheet, 1, 2), "Row 0");
  ASSERT_NE(sheet.CellAt(2, 2), nullptr);
  EXPECT_EQ(sheet.CellAt(2, 2)->Number, 1000);
  // 53 rows and the header on the first page, then the second page's header and 7 rows.
  EXPECT_EQ(CellText(sheet, 1, 55), "Name");
  // The first page fills rows 1 to 54 and the repeated header takes row 55, so Row 53 to Row 59
  // land on rows 56 to 62.
  EXPECT_EQ(CellText(sheet, 1, 62), "Row 59");
  EXPECT_EQ(sheet.LastRow(), 62);
}

}  // namespace
}  // namespace brantor
