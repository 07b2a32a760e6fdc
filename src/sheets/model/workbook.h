#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sheets/model/worksheet.h"

namespace brantor {

// A workbook held in memory, sheet by sheet, until it is written out whole.
class Workbook {
 public:
  // A new last sheet, which becomes the current one. References to sheets stay valid.
  Worksheet& AddWorksheet(int maxColumns = Worksheet::kReportColumns);
  // The last sheet added; raises EVError for a workbook without sheets.
  Worksheet& Current();
  int SheetCount() const { return static_cast<int>(sheets_.size()); }
  const Worksheet& Sheet(int index) const;
  // The names the sheets are written under, in order (UniqueSheetNames).
  std::vector<std::string> SheetNames() const;

 private:
  std::vector<std::unique_ptr<Worksheet>> sheets_;
};

}  // namespace brantor
