#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sheets/tables/excel_column.h"
#include "sheets/tables/excel_table_layout.h"

namespace brantor {

class ExcelTableData;
class VProgress;
class Worksheet;

// A table of records whose columns the user chooses: every column it can show, the layout in
// use and the banding option, named layouts kept in an ini file (one per kind of table), and
// the rendering of heading row, one row per record, totals row and bands into a sheet.
class ExcelTable {
 public:
  // The data is not owned and outlives the table.
  explicit ExcelTable(ExcelTableData& data) : data_(data) {}
  ExcelTable(const ExcelTable&) = delete;
  ExcelTable& operator=(const ExcelTable&) = delete;

  // Appended to the columns the table can show.
  ExcelColumn& DefineColumn(std::string key, std::string caption, std::string numberFormat);
  // The first column whose key matches ignoring case; nullptr when none does.
  ExcelColumn* FindColumn(std::string_view key) const;
  // Every column the table can show, in definition order.
  const std::vector<std::unique_ptr<ExcelColumn>>& Columns() const { return columns_; }
  // Appends the column of the key to the layout; a key of no column is ignored.
  void AddLayoutColumn(std::string_view key);

  // False when the layout file does not exist (the caller then builds the default layout);
  // else reads the banding and the layout named LayoutName, answering whether it was found.
  bool LoadFromFile();
  // Writes the banding and the layout in use under LayoutName.
  void SaveToFile() const;
  // Replaces the layout by the one named, keys in file order (keys of no column skipped); false,
  // the layout unchanged, when the file holds no layout of that name.
  bool LoadLayout(std::string_view name, ExcelTableLayout& layout) const;
  // An empty layout leaves no trace in the file.
  void SaveLayout(std::string_view name, const ExcelTableLayout& layout) const;
  void DeleteLayout(std::string_view name) const;
  // The layouts of the file in file order; "Default" alone when it holds none.
  std::vector<std::string> GetLayoutNames() const;
  bool LayoutExists(std::string_view name) const;

  // Writes the table with its headings in headerRow from startColumn on; false when the
  // progress was cancelled (the rows written so far and their totals stay).
  bool Render(Worksheet& sheet, int startColumn, VProgress& progress, int headerRow);

  // Set while rendering: the sheet rows of the records and of the totals.
  int FirstDataRow() const { return firstDataRow_; }
  int LastDataRow() const { return lastDataRow_; }
  int TotalRow() const { return totalRow_; }

  ExcelTableLayout Layout;
  std::string LayoutName = "Default";
  std::string FileName;
  bool Banding = true;
  int BandColour1 = 35;
  int BandColour2 = 36;

 private:
  // Writes the cells of the columns for every record until a cancel; answers the row after the
  // last one written.
  int WriteRows(Worksheet& sheet, const std::vector<ExcelColumn*>& columns, VProgress& progress);
  void WriteTotals(Worksheet& sheet) const;
  void WriteBands(Worksheet& sheet) const;

  ExcelTableData& data_;
  std::vector<std::unique_ptr<ExcelColumn>> columns_;
  int firstDataRow_ = 0;
  int lastDataRow_ = 0;
  int totalRow_ = 0;
};

}  // namespace brantor
