/*
 * Lays out a sheet that shares a cost or head rent among units, with Rows and Block giving the
 * positions. The inputs come first because the row they answer fixes where everything below goes;
 * headings, unit rows and totals follow. WriteTotals hands back formulas that point at the grand
 * totals, and a second pass of the inputs receives them. Finish comes last because its font and
 * column fitting work on the cells written so far.
 */
#include "sheets/reports/apportionment_sheet.h"

#include <utility>

#include "core/model/investment/property.h"
#include "core/options/currency_format.h"
#include "engine/dcf/excel_names.h"
#include "engine/income/income_flow.h"
#include "engine/units/unit_valuation.h"
#include "sheets/model/worksheet.h"

namespace brantor {

namespace {

constexpr const char* kPlainFormat = "#,##0";
constexpr int kColourOfEvenBlock = 35;
constexpr int kColourOfOddBlock = 36;
constexpr double kSpacerWidth = 2;

// Where everything below the inputs lies, R being the row after the inputs.
struct Rows {
  // With r = 12 and 3 units, the date is in row 13, the headings in 14, the units in 15 to 17, the
  // totals in 18 and the grand total in 20. Without units lastUnit is one less than firstUnit,
  // which SetBoldSum relies on.
  explicit Rows(int r, int units)
      : date(r + 1),
        heading(r + 2),
        firstUnit(r + 3),
        lastUnit(r + 2 + units),
        total(r + 3 + units),
        grandTotal(r + 5 + units) {}
  int date, heading, firstUnit, lastUnit, total, grandTotal;
};

// The columns of date block k: the rent, the share and the amount.
struct Block {
  // Block 0 takes columns 3 to 5 and block 1 columns 7 to 9, leaving column 6 as a spacer.
  explicit Block(int k) : rent(4 * k + 3), share(4 * k + 4), amount(4 * k + 5) {}
  int rent, share, amount;
};

void SetBoldText(Worksheet& sheet, int col, int row, const std::string& text) {
  sheet.SetText(col, row, text);
  sheet.SetFontStyle(col, row, kBold);
}

// A bold sum of the unit rows of a column; a sheet without units has 0 there, not a formula
// that would take in its own cell.
void SetBoldSum(Worksheet& sheet, int col, int row, const Rows& rows) {
  if (rows.lastUnit >= rows.firstUnit) {
    sheet.SetFormula(col, row, ExcelSumFormula(col, rows.firstUnit, rows.lastUnit));
  } else {
    sheet.SetNumber(col, row, 0);
  }
  sheet.SetFontStyle(col, row, kBold);
}

void WriteHeadings(Worksheet& sheet, const ApportionmentLayout& layout, const Rows& rows) {
  SetBoldText(sheet, 1, rows.heading, layout.Caption);
  SetBoldText(sheet, 2, rows.heading, std::string(EnumToText(layout.Method)));
  for (std::size_t k = 0; k < layout.Dates.size(); ++k) {
    const Block block(static_cast<int>(k));
    // The first block has no spacer: the column before it is column 2, which holds the units'
    // measures.
    if (k > 0) sheet.SetColumnWidth(block.rent - 1, kSpacerWidth);
    sheet.SetDate(block.share, rows.date, layout.Dates[k]);
    sheet.SetFontStyle(block.share, rows.date, kBold);
    SetBoldText(sheet, block.rent, rows.heading, layout.RentIsERV ? "ERV" : "Passing Rent");
    SetBoldText(sheet, block.share, rows.heading, "Share");
    SetBoldText(sheet, block.amount, rows.heading, layout.AmountHeading);
  }
}

double MeasureOf(TApportionMethod method, const VUnit& unit) {
  switch (method) {
    case TApportionMethod::Number:
      // Each unit counts as 1, so the sum under the column is the number of units.
      return 1;
    case TApportionMethod::Area:
      return unit.Areas.GetTotalArea();
    default:
      return unit.ERV.Value;
  }
}

void WriteUnitRow(Worksheet& sheet, VProperty& property, const VModelOptions& options,
                  const ApportionmentLayout& layout, VUnit& unit, int row) {
  const std::string amountFormat = AmountFormat(property);
  sheet.SetText(1, row, unit.Tenant);
  sheet.SetNumber(2, row, MeasureOf(layout.Method, unit));
  sheet.SetNumberFormat(2, row,
                        layout.Method == TApportionMethod::ERV ? amountFormat : kPlainFormat);
  VIncomeFlow flow(property.CurrencyCode);
  // The income is built once per unit, and each date then looks up its layer in the same flow.
  VUnitValuation(options).BuildYieldIncome(unit, flow, property.Date);
  for (std::size_t k = 0; k < layout.Dates.size(); ++k) {
    const VIncome* layer = std::as_const(flow).FindAtDate(layout.Dates[k]);
    // A unit with no income layer at the date leaves its cells in the block blank, which the sums
    // pass over.
    if (layer == nullptr) continue;
    const Block block(static_cast<int>(k));
    sheet.SetNumber(block.rent, row, layout.RentIsERV ? unit.ERV.Value : layer->Rent);
    sheet.SetNumberFormat(block.rent, row, amountFormat);
    const VIncomeComponent& items = layout.HeadRent ? layer->HeadRents : layer->Costs;
    const VIncomeItem* item = items.FindBySource(layout.Source);
    // The rent stays on show even when this cost or head rent has no item in the layer; only share
    // and amount are blank.
    if (item == nullptr) continue;
    sheet.SetNumber(block.share, row, item->Share);
    sheet.SetNumberFormat(block.share, row, "0.0000");
    sheet.SetNumber(block.amount, row, item->Amount);
    sheet.SetNumberFormat(block.amount, row, amountFormat);
  }
}

ApportionmentTotals WriteTotals(Worksheet& sheet, const ApportionmentLayout& layout,
                                const Rows& rows) {
  SetBoldSum(sheet, 2, rows.total, rows);
  SetBoldText(sheet, 1, rows.grandTotal, layout.TotalCaption);
  ApportionmentTotals totals;
  for (std::size_t k = 0; k < layout.Dates.size(); ++k) {
    const Block block(static_cast<int>(k));
    SetBoldSum(sheet, block.rent, rows.total, rows);
    SetBoldSum(sheet, block.share, rows.total, rows);
    // The amounts are summed two rows below the rents and shares, on the line of the total
    // caption.
    SetBoldSum(sheet, block.amount, rows.grandTotal, rows);
    const std::string cell = "=" + ExcelCellName(block.amount, rows.grandTotal);
    if (k == 0) {
      totals.First = cell;
    } else {
      // Overwritten by each later date, so the last one remains. With the grand total in row 20
      // and two dates, First is "=E20" and Last is "=I20"; with one date Last stays empty.
      totals.Last = cell;
    }
  }
  return totals;
}

void Finish(Worksheet& sheet, const ApportionmentLayout& layout, const Rows& rows) {
  for (std::size_t k = 0; k < layout.Dates.size(); ++k) {
    const Block block(static_cast<int>(k));
    const int colour = k % 2 == 0 ? kColourOfEvenBlock : kColourOfOddBlock;
    // The colour runs one row past the totals, and the grand total is coloured as a single cell
    // below it. For 3 units with the date in row 13, block 0 covers C13 to E19, then E20.
    sheet.SetRangeColour(block.rent, rows.date, colour, rows.total + 1, block.amount);
    sheet.SetColour(block.amount, rows.grandTotal, colour);
  }
  sheet.SetRangeFontName(1, 1, "Gill Sans MT", 1000, 255);
  sheet.AutoFitColumns(1, 2);
  for (std::size_t k = 0; k < layout.Dates.size(); ++k) {
    const Block block(static_cast<int>(k));
    // Fitting block by block keeps the spacers at their set width. A block reaching past the
    // sheet's last column is not fitted at all: with 256 columns, block 63 would need 255 to 257.
    sheet.AutoFitColumns(block.rent, block.amount);
  }
}

}  // namespace

std::string AmountFormat(const VProperty& property) {
  return GetCurrencyExcelFormat(property.CurrencyCode, kPlainFormat);
}

void WriteApportionmentSheet(Worksheet& sheet, VProperty& property, const VModelOptions& options,
                             const ApportionmentLayout& layout, const InputsWriter& writeInputs) {
  SetBoldText(sheet, 1, 2, "Requirement");
  sheet.SetText(1, 3, layout.Requirement);
  sheet.SetText(1, 5, property.Name);
  // The totals are not known yet, so the inputs get empty ones; this pass is needed for the row it
  // answers.
  const Rows rows(writeInputs(sheet, {}), static_cast<int>(layout.Units.size()));
  if (layout.Units.empty() && !layout.NoUnits.empty()) {
    SetBoldText(sheet, 1, rows.heading, layout.NoUnits);
    // The empty layout has no dates, so nothing is coloured and only the font and the first two
    // columns are seen to.
    Finish(sheet, {}, rows);
    return;
  }
  WriteHeadings(sheet, layout, rows);
  for (std::size_t i = 0; i < layout.Units.size(); ++i) {
    WriteUnitRow(sheet, property, options, layout, *layout.Units[i],
                 rows.firstUnit + static_cast<int>(i));
  }
  // WriteTotals runs before the inputs are written again. The row answered this time is ignored,
  // so writeInputs must fill the same rows with or without totals, or it would run into the
  // headings.
  writeInputs(sheet, WriteTotals(sheet, layout, rows));
  Finish(sheet, layout, rows);
}

}  // namespace brantor
