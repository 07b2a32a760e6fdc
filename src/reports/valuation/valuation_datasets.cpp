/*
 * Turns a valuation into the flat tables that report templates read. Rows in Valuation and Line
 * are tied together by IncomeID, which is handed out from a counter shared by all flows until
 * Clear resets it. AddSummary starts the summary row and SetTotals adds fields to it, so they must
 * be called in that order. The functions at the end format dates, areas, VAT and capital values as
 * text.
 */
#include "reports/valuation/valuation_datasets.h"

#include "core/model/investment/property.h"
#include "core/model/investment/totals.h"
#include "core/options/currency_format.h"
#include "core/runtime/date_format.h"
#include "core/runtime/number_format.h"
#include "engine/income/capital_income.h"
#include "engine/income/income_flow.h"
#include "engine/valuation/valuation.h"
#include "reports/engine/report.h"

namespace brantor {

namespace {

// The lines hold no reference to their layer other than incomeId, which must be the number given
// to its Valuation row.
void AddLines(MemoryDataset& lines, const VLineList& list, int incomeId) {
  for (int i = 0; i < list.GetCount(); ++i) {
    const VLine line = list.GetLine(i);
    lines.Append();
    lines.Set("IncomeID", static_cast<double>(incomeId));
    lines.Set("Text", std::string(line.Text));
    lines.Set("Amount", std::string(line.AmountText));
  }
}

// The amount is the cost as entered, already formatted as text; the value is the money it comes
// to.
void AddCostRow(MemoryDataset& costs, const std::string& name, const std::string& amount,
                double value, const std::string& currencyCode) {
  costs.Append();
  costs.Set("Name", name);
  costs.Set("Amount", amount);
  costs.Set("Value", value);
  costs.Set("CurrencyCode", currencyCode);
}

}  // namespace

void TValuationDatasets::AddTo(Report& report) {
  // Data bands name their dataset, so these strings have to agree with the ones the templates use.
  report.AddDataset("Valuation4DataSource", Valuation);
  report.AddDataset("Header4DataSource", Header);
  report.AddDataset("Title4DataSource", Title);
  report.AddDataset("Line4DataSource", Line);
  report.AddDataset("Summary4DataSource", Summary);
  report.AddDataset("PurchCosts4DataSource", PurchCosts);
  report.AddDataset("CapitalCosts4DataSource", CapitalCosts);
  report.AddDataset("SellersCosts4DataSource", SellersCosts);
}

void TValuationDatasets::Clear() {
  // The list must hold the same datasets as AddTo; one left out would carry its rows into the next
  // report.
  for (MemoryDataset* dataset :
       {&Valuation, &Header, &Title, &Line, &Summary, &PurchCosts, &CapitalCosts, &SellersCosts}) {
    dataset->Clear();
  }
  // Numbering may restart only because the Valuation and Line rows using the old numbers have just
  // been removed.
  nextIncomeId_ = 1;
}

void TValuationDatasets::AddTitle(const std::string& text) {
  Title.Append();
  Title.Set("Text", text);
}

void TValuationDatasets::AddHeader(const std::string& col1, const std::string& col2) {
  Header.Append();
  Header.Set("Col1", col1);
  Header.Set("Col2", col2);
}

// Flow numbers run on across the items: two flows in the first and one in the second give 1, 2 and
// 3. They start at 1 again on the next call, while income numbers continue.
void TValuationDatasets::AddCapitalIncome(const VCapitalIncome& income) {
  int flowId = 1;
  for (int item = 0; item < income.GetCount(); ++item) {
    const VIncomeFlowList& flows = income.GetItem(item).Flows;
    for (int flow = 0; flow < flows.GetCount(); ++flow) AddFlow(flows.GetItem(flow), flowId++);
  }
}

void TValuationDatasets::AddFlow(const VIncomeFlow& flow, int flowId) {
  for (int i = 0; i < flow.GetCount(); ++i) {
    const VIncome& layer = flow.GetItem(i);
    const int incomeId = nextIncomeId_++;
    Valuation.Append();
    Valuation.Set("FlowID", static_cast<double>(flowId));
    Valuation.Set("IncomeID", static_cast<double>(incomeId));
    Valuation.Set("Name", flow.Name);
    Valuation.Set("CurrencyCode", flow.CurrencyCode);
    Valuation.Set("Date", ReportDate(layer.Date));
    Valuation.Set("Event", layer.Event);
    Valuation.Set("Gross", layer.Rent);
    Valuation.Set("Value", layer.Value);
    // Rent lines and capitalisation lines share one table and one IncomeID, so the order of these
    // calls sets their order under the layer.
    AddLines(Line, layer.RentLines, incomeId);
    AddLines(Line, layer.CapitalisationLines, incomeId);
  }
  // An excess flow keeps the FlowID of the flow it belongs to but gets new income numbers. A first
  // flow with two layers and an excess flow of one layer gives rows 1, 2 and 3, all with FlowID 1.
  if (flow.ExcessFlow) AddFlow(*flow.ExcessFlow, flowId);
}

void TValuationDatasets::AddSummary(const VValuation& valuation, const std::string& currencyCode) {
  Summary.Append();
  Summary.Set("CurrencyCode", currencyCode);
  Summary.Set("Gross", valuation.Gross);
  Summary.Set("Net", valuation.Net);
  Summary.Set("InitialYield", valuation.InitialYield);
  Summary.Set("RevYield", valuation.ReversionaryYield);
  Summary.Set("EqYield", valuation.EquivalentYield);
  Summary.Set("TrueEqYield", valuation.TrueEquivalentYield);
  Summary.Set("NetNet", valuation.NetNet);
  Summary.Set("NetSay", valuation.NetSay);
  Summary.Set("SellersCosts", valuation.PurchaseCosts.SellersCost.Calculated);
  // Report values have no boolean type, so the flag is stored as 1 or 0.
  Summary.Set("ShowNetSay", valuation.Locked ? 1.0 : 0.0);
  // The rents are those of the earliest entry in the list; without running yields both fields stay
  // unset.
  if (valuation.RunningYields.GetCount() > 0) {
    const VRunningYield& first = valuation.RunningYields.GetItem(0);
    Summary.Set("GrossRent", first.GrossIncome);
    Summary.Set("NetRent", first.NetIncome);
  }
  const double vat = valuation.GetVATRate();
  // At a zero rate the field is left unset, so no note about VAT is supplied.
  if (vat != 0) Summary.Set("PurchCostsVAT", PurchaseCostsVATText(vat));
}

void TValuationDatasets::AddCosts(const VValuation& valuation, const std::string& currencyCode,
                                  bool withCapitalCosts) {
  for (const VValueCost& cost : valuation.PurchaseCosts.PurchasersCosts.Costs()) {
    // Costs without a description or with a zero amount get no row.
    if (cost.Description.empty() || cost.Amount == 0) continue;
    const bool percentage = cost.Type == TAmountType::Percentage;
    // A percentage of 1.8 reads "1.800%", while a fixed amount is written as a whole number with
    // thousands separators.
    AddCostRow(PurchCosts, cost.Description, FormatFloat(percentage ? "0.000%" : ",0", cost.Amount),
               cost.Calculated, currencyCode);
  }
  const VValueCost& sellers = valuation.PurchaseCosts.SellersCost;
  // The test is on the calculated sum, not the rate, so a rate that comes to nothing gives no row.
  if (sellers.Calculated != 0) {
    AddCostRow(SellersCosts, "Sellers Costs", FormatFloat("0.000%", sellers.Amount),
               sellers.Calculated, currencyCode);
  }
  if (!withCapitalCosts) return;
  for (const VCapitalCost& cost : valuation.CapitalCosts.Costs()) {
    CapitalCosts.Append();
    CapitalCosts.Set("Name", cost.Name);
    CapitalCosts.Set("CurrencyCode", currencyCode);
    CapitalCosts.Set("Amount", cost.Amount);
    CapitalCosts.Set("DiscountRate", cost.Rate);
    // A cost without a date keeps its row, with the date field unset.
    if (cost.Date > 0) CapitalCosts.Set("Date", ReportDate(cost.Date));
    CapitalCosts.Set("Value", cost.PresentValue);
  }
}

// No row is appended here, so AddSummary must have been called since the last Clear.
void TValuationDatasets::SetTotals(const VTotals& totals, TAreaUnit areaUnit) {
  const double erv = totals.ERV.ToDouble();
  Summary.Set("ERV", erv);
  Summary.Set("TotalArea", totals.Area);
  Summary.Set("TotalUnits", static_cast<double>(totals.UnitCount));
  Summary.Set("TotalVacantUnits", static_cast<double>(totals.VacantUnitCount));
  // The guard avoids dividing by zero. A vacant ERV of 25 out of 200 gives 12.5.
  if (erv != 0) Summary.Set("TotalVacantPerc", totals.VacantERV.ToDouble() / erv * 100);
  Summary.Set("AreaDesc", AreaDescription(areaUnit, totals.Area));
}

std::string ReportDate(TDateTime date) {
  return date == kEmptyDate ? std::string() : FormatDateTime("dd/mm/yyyy", date);
}

std::string AreaDescription(TAreaUnit unit, double totalArea) {
  const bool countable = unit == TAreaUnit::Acres || unit == TAreaUnit::Hectares;
  // Only acres and hectares take a plural, and only above 1: an area of 1 or 0.5 keeps the
  // singular.
  return AreaUnitText(unit) + (countable && totalArea > 1 ? "s" : "");
}

std::string PurchaseCostsVATText(double vatRate) {
  // The rate comes as a fraction, so 0.2 gives "(VAT @ 20.000% applied)"; the pattern itself does
  // not multiply by 100.
  return "(VAT @ " + FormatFloat("0.000%", vatRate * 100) + " applied)";
}

TCapitalValueText CapitalValueText(double value, double equitySharePercent,
                                   std::string_view currencyCode) {
  TCapitalValueText text{"CAPITAL VALUE", {}};
  // A full share leaves title and value alone. For a share of 40, a value of 1,000,000 becomes
  // 400,000 and the title gains " (Equity Share 40.000%)".
  if (equitySharePercent != 100) {
    text.Title += " (Equity Share " + FormatFloat("0.000%", equitySharePercent) + ")";
    value *= equitySharePercent / 100;
  }
  text.Value = FormatCurrencyAmount(currencyCode, ",0", value);
  return text;
}

}  // namespace brantor
