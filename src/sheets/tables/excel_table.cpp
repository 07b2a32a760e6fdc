/*
 * Writes a table into a worksheet: headings, one row per record, a totals row and bands. Render
 * gives each shown column its sheet column, then WriteRows walks the records and asks the column's
 * formula, or else the data, for the cell's text. Formulas look up columns and rows in the table
 * itself, so these must be set before a formula is evaluated. Columns that read the totals row are
 * written a second time once it is known.
 */
#include "sheets/tables/excel_table.h"

#include "core/runtime/progress_run.h"
#include "core/runtime/text_compare.h"
#include "core/runtime/text_conversions.h"
#include "sheets/model/worksheet.h"
#include "sheets/tables/excel_table_data.h"

namespace brantor {

namespace {

// A value as the spreadsheet takes typed text: a formula, a number, a "yyyy-mm-dd" date, else
// text.
void WriteValue(Worksheet& sheet, int col, int row, std::string_view text) {
  // The number is tried before the date, so ten digits such as 1234567890 become a number.
  double number = 0;
  if (text.starts_with('=')) {
    sheet.SetFormula(col, row, text);
  } else if (TryTextToFloat(text, number)) {
    sheet.SetNumber(col, row, number);
  } else if (const TDateTime date = text.size() == 10 ? ISOTextToDate(text) : kEmptyDate;
             !IsEmptyDate(date)) {
    sheet.SetDate(col, row, date);
  } else {
    sheet.SetText(col, row, text);
  }
}

void WriteFormat(Worksheet& sheet, const ExcelColumn& column, int row) {
  if (!column.NumberFormat.empty()) {
    sheet.SetNumberFormat(column.SheetColumn, row, column.NumberFormat);
  }
  sheet.SetAlignment(column.SheetColumn, row, column.Alignment);
}

}  // namespace

ExcelColumn& ExcelTable::DefineColumn(std::string key, std::string caption,
                                      std::string numberFormat) {
  // Each column has its own allocation, so the reference and the layouts' pointers stay good when
  // the vector grows.
  return *columns_.emplace_back(
      std::make_unique<ExcelColumn>(std::move(key), std::move(caption), std::move(numberFormat)));
}

ExcelColumn* ExcelTable::FindColumn(std::string_view key) const {
  for (const auto& column : columns_) {
    if (SameText(column->Key, key)) return column.get();
  }
  return nullptr;
}

void ExcelTable::AddLayoutColumn(std::string_view key) {
  if (ExcelColumn* column = FindColumn(key)) Layout.Add(*column);
}

bool ExcelTable::Render(Worksheet& sheet, int startColumn, VProgress& progress, int headerRow) {
  // Formulas take a nonzero SheetColumn as shown, so a column dropped since an earlier rendering
  // must not keep its old place.
  for (const auto& column : columns_) column->SheetColumn = 0;
  const std::vector<ExcelColumn*>& shown = Layout.Columns();
  for (std::size_t i = 0; i < shown.size(); ++i) {
    ExcelColumn& column = *shown[i];
    column.SheetColumn = startColumn + static_cast<int>(i);
    sheet.SetText(column.SheetColumn, headerRow, column.Caption);
    sheet.SetFontStyle(column.SheetColumn, headerRow, kBold);
    sheet.SetAlignment(column.SheetColumn, headerRow, column.HeaderAlignment);
  }
  firstDataRow_ = headerRow + 1;
  // While totalRow_ is 0, an operand with the totals prefix yields no formula, and the first pass
  // writes the record's own value instead.
  lastDataRow_ = totalRow_ = 0;
  data_.Prepare();
  const std::vector<ExcelColumn*> secondPass = Layout.SecondPass();
  // WriteRows steps once per record in each pass: 40 records make 80 steps when there is a second
  // pass.
  const ProgressRun run(progress, data_.GetCount() * (secondPass.empty() ? 1 : 2),
                        "Rendering worksheet", "Rendering worksheet.  Please wait...");
  // With headings in row 1 and three records, end is 5: data in rows 2 to 4, totals in 5. Without
  // records lastDataRow_ falls below firstDataRow_, which leaves sums empty.
  const int end = WriteRows(sheet, shown, progress);
  lastDataRow_ = end - 1;
  totalRow_ = end;
  WriteTotals(sheet);
  bool done = !progress.Cancelled();
  // Only the cells that could not be built before the totals row was known are written again.
  if (done && !secondPass.empty()) {
    WriteRows(sheet, secondPass, progress);
    done = !progress.Cancelled();
  }
  if (done) sheet.AutoFitColumns(startColumn, startColumn + static_cast<int>(columns_.size()));
  // After a cancel the bands still cover the rows written, as lastDataRow_ stops there.
  if (Banding) WriteBands(sheet);
  return done;
}

int ExcelTable::WriteRows(Worksheet& sheet, const std::vector<ExcelColumn*>& columns,
                          VProgress& progress) {
  int row = firstDataRow_;
  for (data_.First(); !data_.Eof(); data_.Next(), ++row) {
    progress.Step();
    // Leaving here skips the increment, so row is still the first one not written.
    if (progress.Cancelled()) break;
    // Worked out only when a cell needs the record's own value rather than a formula.
    bool prepared = false;
    for (const ExcelColumn* column : columns) {
      std::string text =
          column->RowFormula ? column->RowFormula->Evaluate(*this, column->SheetColumn, row) : "";
      if (text.empty()) {
        if (!prepared) data_.PrepareCurrent();
        prepared = true;
        text = data_.GetValue(column->Key);
      }
      WriteValue(sheet, column->SheetColumn, row, text);
      WriteFormat(sheet, *column, row);
    }
  }
  return row;
}

void ExcelTable::WriteTotals(Worksheet& sheet) const {
  for (const ExcelColumn* column : Layout.Columns()) {
    const std::string total =
        column->Total ? column->Total->Evaluate(*this, column->SheetColumn, totalRow_) : "";
    WriteValue(sheet, column->SheetColumn, totalRow_, total);
    sheet.SetFontStyle(column->SheetColumn, totalRow_, kBold);
    WriteFormat(sheet, *column, totalRow_);
  }
}

void ExcelTable::WriteBands(Worksheet& sheet) const {
  const std::vector<ExcelColumn*>& shown = Layout.Columns();
  if (shown.empty()) return;
  const int first = shown.front()->SheetColumn;
  const int last = shown.back()->SheetColumn;
  for (int row = firstDataRow_; row <= lastDataRow_; ++row) {
    // The colour follows the sheet row, not the record: row 2 takes BandColour1, row 3
    // BandColour2.
    sheet.SetRangeColour(first, row, row % 2 == 1 ? BandColour2 : BandColour1, row, last);
  }
}

}  // namespace brantor
