/*
 * Writes one sheet per valuation cost of the property, by describing each cost in an
 * ApportionmentLayout and leaving the drawing to WriteApportionmentSheet. The selector supplies
 * the costs and the units each applies to, and WriteSheets passes the index of the cost for each
 * sheet. WriteCostInputs supplies the block of terms above the date columns.
 */
#include "sheets/reports/cost_worksheet.h"

#include "core/model/investment/property.h"
#include "core/model/settings/model_options.h"
#include "sheets/model/worksheet.h"
#include "sheets/reports/apportionment_sheet.h"
#include "sheets/reports/model_selector.h"
#include "sheets/reports/valued_property.h"

namespace brantor {

namespace {

std::string BasisText(TCostBasis basis) {
  switch (basis) {
    case TCostBasis::Amount:
      return "Amount";
    case TCostBasis::PassingRent:
      return "% of Passing Rent";
    case TCostBasis::ERV:
      return "% of Rental Value";
    case TCostBasis::Rate:
      return "Area Rate";
  }
  return "";
}

// Writes the cost's terms from row 8; answers the row after them. The sheet has no totals in
// its inputs.
int WriteCostInputs(Worksheet& sheet, const VCost& cost, const std::string& amountFormat) {
  sheet.SetText(1, 8, "Inputs");
  sheet.SetFontStyle(1, 8, kBold);
  sheet.SetText(1, 9, "Amount");
  switch (cost.Basis) {
    case TCostBasis::Amount:
      sheet.SetNumber(2, 9, cost.Amount);
      sheet.SetNumberFormat(2, 9, amountFormat);
      break;
    case TCostBasis::Rate:
      sheet.SetNumber(2, 9, cost.Amount);
      sheet.SetNumberFormat(2, 9, "#,0.00");
      break;
    case TCostBasis::PassingRent:
    case TCostBasis::ERV:
      // The amount is held in percent while a % format multiplies by 100, so 5 is written as 0.05
      // and shows as 5.000%.
      sheet.SetNumber(2, 9, cost.Amount / 100);
      sheet.SetNumberFormat(2, 9, "#0.000%");
      break;
  }
  sheet.SetText(1, 10, "Basis");
  sheet.SetText(2, 10, BasisText(cost.Basis));
  // Only a recurring cost uses row 11, which moves everything below down by one: the dates stand
  // in row 13 instead of 12.
  if (cost.Schedule != TCostSchedule::Recurring) return 11;
  sheet.SetText(1, 11, "Recurrence");
  sheet.SetText(2, 11, cost.Recurrence.GetDescription());
  return 12;
}

}  // namespace

bool CostWorksheetRenderer::Render(Workbook& workbook) {
  const ModelSelector selector(property_);
  const std::vector<VCost*> costs = selector.ValuationCosts();
  const std::string amountFormat = AmountFormat(property_);
  return WriteSheets(
      workbook, costs.size(), "Property has no valuation costs.",
      [&](Worksheet& sheet, std::size_t i) {
        VCost& cost = *costs[i];
        sheet.SetName(cost.Name);
        // The rent in force is shown only for a cost based on passing rent; the other bases show
        // each unit's ERV. Source is the cost itself, by which each unit row finds its share and
        // amount.
        const ApportionmentLayout layout{
            .Requirement = "To see all costs paid, the apportionment to each unit and the total.",
            .Caption = cost.Name,
            .Method = options_.GetApportionMethod(cost.ApportionMethod),
            .RentIsERV = cost.Basis != TCostBasis::PassingRent,
            .AmountHeading = "Cost",
            .TotalCaption = "Total Cost",
            .Dates = RunningYieldDates(property_),
            .Units = selector.CostUnits(cost),
            .Source = &cost,
            .HeadRent = false};
        // The inputs are written twice, and ignoring the totals makes the second pass repeat the
        // same cells.
        WriteApportionmentSheet(sheet, property_, options_, layout,
                                [&](Worksheet& target, const ApportionmentTotals&) {
                                  return WriteCostInputs(target, cost, amountFormat);
                                });
      });
}

}  // namespace brantor
