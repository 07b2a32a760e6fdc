/*
 * Defines the columns the analysis tables share and puts a table on its sheet. Rate and share
 * columns read other columns by key, so the amount passed to them must be the key of a summed
 * column, and rates also need one keyed "Area". WriteAnalysisSheet applies the font and name only
 * after the table is rendered.
 */
#include "sheets/reports/analysis_sheet.h"

#include "sheets/model/worksheet.h"
#include "sheets/reports/analysis_formats.h"
#include "sheets/tables/excel_table.h"

namespace brantor {

namespace {

// An amount summed in the totals row.
void DefineSummed(ExcelTable& table, const char* key, const char* caption,
                  const std::string& format) {
  ExcelColumn& column = table.DefineColumn(key, caption, format);
  column.AlignRight();
  column.SetSumTotal();
}

// An amount per area, in the rows and the totals row alike.
void DefineRate(ExcelTable& table, const char* key, const char* caption, const char* amount,
                const AnalysisFormats& formats) {
  ExcelColumn& column = table.DefineColumn(key, caption, formats.Money2);
  column.AlignRight();
  // The total is a quotient too, not a sum of rates: rents of 100 and 300 on areas of 10 each give
  // 400 / 20 = 20, not 40.
  column.SetTotalExpression(amount, "Area", "/");
  column.SetRowExpression(amount, "Area", "/");
}

// Each row's part of the amount's total.
void DefineShare(ExcelTable& table, const char* key, const char* caption, const char* amount,
                 const AnalysisFormats& formats) {
  DefineSummed(table, key, caption, formats.Percent);
  // For "ERV" the divisor is "total:ERV", so 25 out of 100 shows as 25.000%.
  table.FindColumn(key)->SetRowExpression(amount, std::string("total:") + amount, "/");
}

}  // namespace

void DefineRentColumns(ExcelTable& table, const AnalysisFormats& formats) {
  DefineSummed(table, "Area", "Area", formats.Plain2);
  DefineSummed(table, "CurrentRent", "Rent", formats.Money0);
  DefineRate(table, "CurrentRate", "Rent Rate", "CurrentRent", formats);
  DefineShare(table, "CurrentPerc", "Rent %", "CurrentRent", formats);
  DefineSummed(table, "ERV", "ERV", formats.Money0);
  DefineRate(table, "ERVRate", "ERV Rate", "ERV", formats);
  DefineShare(table, "ERVPerc", "ERV %", "ERV", formats);
}

void DefineValueColumns(ExcelTable& table, const AnalysisFormats& formats) {
  DefineSummed(table, "GrossValue", "Gross Value", formats.Money0);
  DefineSummed(table, "PurchCosts", "Purch Costs", formats.Money0);
  DefineSummed(table, "CapEx", "CapEx", formats.Money0);
  DefineSummed(table, "NetValue", "Net Value", formats.Money0);
}

bool WriteAnalysisSheet(Worksheet& sheet, ExcelTable& table, VProgress& progress,
                        const std::string& name) {
  sheet.SetText(1, 2, name);
  if (!table.Render(sheet, 2, progress, 4)) return false;
  // The font reaches only cells already written, so this must follow Render.
  sheet.SetRangeFontName(1, 1, "Gill Sans MT", 1000, 255);
  if (!name.empty()) sheet.SetName(name);
  return true;
}

}  // namespace brantor
