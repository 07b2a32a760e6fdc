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

  // Date numbers count days from 1 January 1904, as some workbook files hold them, instead of
  // from the end of 1899.
  bool Date1904() const { return date1904_; }
  void SetDate1904(bool value) { date1904_ = value; }

 private:
  std::vector<std::unique_ptr<Worksheet>> sheets_;
  bool date1904_ = false;
};

}  // namespace brantor
