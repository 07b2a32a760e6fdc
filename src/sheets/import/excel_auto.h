#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sheets/model/workbook.h"

namespace brantor {

// The workbook an import reads, with its current sheet: opened from a file, its sheets found
// by name and read row by row as texts. No spreadsheet program needs to run.
class TExcelAuto {
 public:
  // Reads an .xlsx workbook; an .xls or .ods workbook is first converted by LibreOffice when it
  // is installed and refused with a message otherwise. The first sheet becomes current. Raises
  // EVError for a file that cannot be read.
  void OpenWorkbook(const std::string& fileName);
  // Forgets the workbook; harmless without one.
  void CloseWorkbook();
  bool HasWorkbook() const { return workbook_ != nullptr; }

  // Raise EVError without a workbook.
  const Workbook& GetWorkbook() const;
  int WorksheetCount() const { return GetWorkbook().SheetCount(); }
  // index from 0.
  const Worksheet& WorksheetAt(int index) const { return GetWorkbook().Sheet(index); }
  // The first sheet of that name, ignoring case; nullptr when none.
  const Worksheet* FindWorksheet(std::string_view name) const;
  // The sheet of that name becomes current, true; otherwise the first sheet, false.
  bool SelectWorksheet(std::string_view name);
  const Worksheet& CurrentWorksheet() const;

  // The trimmed value text of a cell of a sheet (CellValueText).
  std::string ValueText(const Worksheet& sheet, int col, int row) const;
  // The untrimmed value text of the cell at an A1 address such as "B2"; raises EVError for an
  // address that names no single cell.
  std::string RangeValueText(const Worksheet& sheet, std::string_view address) const;

  // Fills values with the trimmed value texts of columns 1 to count of the current sheet's row;
  // a cell shown with "%" whose text is a number reads as that number times 100. True when a
  // cell of the row holds a value.
  bool ReadRow(std::vector<std::string>& values, int row, int count) const;

 private:
  std::unique_ptr<Workbook> workbook_;
  const Worksheet* current_ = nullptr;
};

// "A3:F3" for row 3 and six columns (1 to 256).
std::string GetRowRange(int row, int count);

}  // namespace brantor
