#include "sheets/reports/dcf_worksheet.h"

#include <string>

#include "core/options/currency_format.h"
#include "core/runtime/notifier.h"
#include "core/runtime/number_format.h"
#include "core/runtime/progress_run.h"
#include "core/runtime/text_conversions.h"
#include "engine/dcf/dcf.h"
#include "sheets/model/workbook.h"
#include "sheets/reports/worksheet_report.h"

namespace brantor {

namespace {

// A percentage is shown as it is; any other amount in the row's currency.
std::string NumberFormatOf(const VCustomRow& row) {
  if (row.ExcelFormat.find('%') != std::string::npos) return row.ExcelFormat;
  return GetCurrencyExcelFormat(row.CurrencyCode, row.ExcelFormat);
}

// The value as the sheet is handed it: its decimal text of 15 significant digits, so that no
// noise of the last bits (7.000000000000001) reaches the sheet.
double DecimalValue(double value) {
  return TextToFloat(FloatToStr(value));
}

void PrepareHeaderRow(Worksheet& sheet, int columns) {
  for (int col = 1; col <= columns; ++col) {
    sheet.SetFontStyle(col, 1, kBold);
    sheet.SetAlignment(col, 1, THorizontalAlignment::Centre);
    sheet.SetNumberFormat(col, 1, "@");
  }
}

void WriteRow(Worksheet& sheet, const VDCFGrid& grid, int gridRow, int columns) {
  const VCustomRow& row = grid.GetRow(gridRow);
  const std::string format = NumberFormatOf(row);
  const int sheetRow = gridRow + 1;
  for (int k = 0; k < columns; ++k) {
    if (!grid.IsValueCell(k, gridRow)) {
      sheet.SetText(k + 1, sheetRow, grid.GetText(k, gridRow));
    } else if (sheetRow == 1) {
      // The header row is formatted as text before anything is written into it.
      sheet.SetText(k + 1, sheetRow, FloatToStr(grid.GetValue(k, gridRow)));
    } else {
      sheet.SetNumber(k + 1, sheetRow, DecimalValue(grid.GetValue(k, gridRow)));
      sheet.SetNumberFormat(k + 1, sheetRow, format);
    }
    if (row.ExcelColorIndex != 0) sheet.SetColour(k + 1, sheetRow, row.ExcelColorIndex);
  }
}

}  // namespace

bool DCFWorksheetRenderer::Render(Workbook& workbook) {
  Worksheet& sheet = workbook.Current();
  const int columns = dcf_.GetColCount();
  const int rows = dcf_.Grid.GetRowCount();
  if (columns == 0 || rows <= 1) return false;
  if (columns > sheet.MaxColumns()) {
    Notifier().Error("Cashflow is too big.\n\nExcel can only accommodate " +
                     std::to_string(sheet.MaxColumns()) + " or fewer columns.");
    return false;
  }
  const ProgressRun run(progress_, rows, "Rendering Excel worksheet",
                        "Rendering Excel worksheet.  Please wait...");
  PrepareHeaderRow(sheet, columns);
  for (int row = 0; row < rows; ++row) {
    WriteRow(sheet, dcf_.Grid, row, columns);
    progress_.Step();
    if (progress_.Cancelled()) return false;
  }
  sheet.AutoFitColumns(1, 1);
  sheet.SetName("BRANTOR Discounted Cashflow");
  return true;
}

std::string DCFWorkbookTitle(const std::string& ownerName) {
  return ShownWorkbookTitle("Discounted Cashflow", ownerName);
}

}  // namespace brantor
