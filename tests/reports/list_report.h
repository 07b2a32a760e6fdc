#pragma once

#include <string>

#include "reports/engine/memory_dataset.h"
#include "reports/engine/report.h"

namespace brantor::testing {

// A list of rows "Row 0" to "Row n-1" under a page header, with "Page N of M" at each foot.
class ListReport {
 public:
  explicit ListReport(int rowCount) {
    for (int i = 0; i < rowCount; ++i) {
      rows_.Append();
      rows_.Set("Name", "Row " + std::to_string(i));
    }
    report.AddDataset("Rows", rows_);
    report.LoadFromText(R"(<report name="List of rows" outline="true">
  <band kind="PageHeader" name="PageHeader1" height="10">
    <memo width="190" height="8" size="14" bold="true">List &amp; rows</memo>
  </band>
  <band kind="PageFooter" name="PageFooter1" height="6">
    <memo width="190" height="5" align="right">Page [Page] of [TotalPages]</memo>
  </band>
  <band kind="Data" name="MasterData1" dataset="Rows" height="5" outline="[Rows.Name]">
    <memo width="80" height="5">[Rows."Name"]</memo>
    <gradient x="100" width="80" height="4"/>
  </band>
</report>)",
                        "list.xml");
    report.Prepare();
  }

  Report report;

 private:
  MemoryDataset rows_{{"Name"}};
};

}  // namespace brantor::testing
