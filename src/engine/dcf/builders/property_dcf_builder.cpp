/*
 * Lays out one property's cash flow, row by row, in the DCF it was given. The gross-rent builder
 * drives the unit and section builders. The transactions follow, then a summary gathers the
 * sections by name, and the net income and cash flow are put together from that summary. The order
 * matters: each later part reads rows or payments left by an earlier one, ending with the returns,
 * which need the finished cash flow. Building, projecting and setting a price all go through
 * WorkOutFiguresOf with the property.
 */
#include "engine/dcf/builders/property_dcf_builder.h"

#include <array>
#include <memory>
#include <string>

#include "core/model/investment/figures_in_range.h"
#include "core/model/investment/property.h"
#include "core/runtime/progress.h"
#include "engine/dcf/dcf.h"
#include "engine/dcf/exit/dcf_exit_valuation.h"
#include "engine/dcf/header_row.h"
#include "engine/dcf/rows/projection_row.h"
#include "engine/dcf/sections/cost_builder.h"
#include "engine/dcf/sections/exit_value_builder.h"
#include "engine/dcf/sections/gross_rent_builder.h"
#include "engine/dcf/sections/head_rent_builder.h"
#include "engine/dcf/sections/rental_value_builder.h"
#include "engine/dcf/sections/summary_builder.h"
#include "engine/dcf/sections/transaction_builder.h"
#include "engine/dcf/sections/transaction_dates.h"
#include "engine/totals/property_totals.h"

namespace brantor {

std::unique_ptr<VCustomDCFExitValuation> VPropertyDCFBuilder::CreateExitValuation() {
  return std::make_unique<VDCFPropertyExitValuation>(Property, Options, DCF);
}

// The row takes its column count at the moment of the call, so the DCF's columns must be laid out
// beforehand.
std::unique_ptr<VValueRow> VPropertyDCFBuilder::CreateProjectionRow() {
  return std::make_unique<VPropertyProjectionRow>(DCF.Columns.GetCount(), Property);
}

// The result is fixed, so a failure reaches the caller as an exception and not as false.
bool VPropertyDCFBuilder::Build(VProgress& /*progress*/, TDateTime startDate,
                                TDateTime /*endDate*/) {
  WorkOutFiguresOf(Property, [&] { BuildSheet(startDate); });
  return true;
}

void VPropertyDCFBuilder::BuildSheet(TDateTime startDate) {
  DCF.Clear();
  DCF.AddRow(std::make_unique<VHeaderRow>());

  const VPropertyTotals totals(Property);
  VDCFRentalValueBuilder rentalValue(Property, DCF);
  VDCFHeadRentBuilder headRent(Property, Options, DCF);
  VDCFCostBuilder costs(Property, totals, Options, DCF);
  VDCFExitValueBuilder exitValue(Property, Options, DCF);
  VDCFGrossRentBuilder grossRent(Property, Options, DCF);
  // The builders are locals handed over here and read again by the summary, so they must live
  // until the end of the method.
  grossRent.AddUnitBuilder(rentalValue);
  grossRent.AddSubBuilder(headRent);
  grossRent.AddSubBuilder(costs);
  grossRent.AddUnitBuilder(exitValue);
  // Worked out before any rows are added, because the rent rows need both dates; the sale date is
  // used again below.
  const VDCFTransactionDates dates = DCFTransactionDates(DCF, Property, Property);
  grossRent.AddRows(startDate, dates.Purchase, dates.Sale);
  DCF.FreeReplacedRows();

  DCF.AddBandRow("Purchase/Sale", 0);
  VDCFPropertyTransactionBuilder transactions(Property, Options, DCF);
  transactions.CalcPurchase();
  transactions.SaleYields = ProjectingColumns();
  transactions.CalcSale();
  // An automatic sale is the exit valuation a projection column would make.
  const bool valuedSale = Property.Sale.Method == TManualAuto::Auto;
  // A sale that is not automatic passes null. Otherwise the pointer leads into a local and is good
  // only until this method returns.
  KeepSaleValuation(valuedSale ? &transactions.SaleValuation : nullptr, dates.Sale);
  transactions.AddRows();
  PurchasePrice = transactions.PurchaseValuation.Gross;

  VDCFSummaryBuilder summary("Totals", Property.Converter, Property.CurrencyCode);
  const std::array<const VDCFSectionBuilder*, 4> sections{&grossRent, &headRent, &costs,
                                                          &transactions};
  // The caption becomes the section's name in the summary, so the literal names used further down
  // have to match the captions.
  for (const VDCFSectionBuilder* section : sections) summary.AddSection(section->Caption, *section);
  summary.AddToDCF(DCF);
  for (int i = 0; i < summary.GetCount(); ++i) {
    DCF.ExcelData.Add(summary.GetName(i), summary.GetRow(i));
  }

  auto ownedNetIncome = std::make_unique<VRow>();
  ownedNetIncome->CurrencyCode = Property.CurrencyCode;
  ownedNetIncome->SetTextCell(0, "Net Income");
  // Purchase and sale are left out here and join the cash flow alone, which keeps capital out of
  // the net income.
  for (const char* name : {"Gross Rent", "Head Rent", "Costs"}) {
    summary.AddRowTo(name, *ownedNetIncome);
  }
  // Ownership moves to the DCF, so the row is reached through this reference from here on.
  VRow& netIncome = DCF.AddRow(std::move(ownedNetIncome));
  DCF.ExcelData.Add("Net Income", netIncome);

  auto cashflow = std::make_unique<VRow>();
  cashflow->CurrencyCode = Property.CurrencyCode;
  cashflow->SetTextCell(0, "Cashflow");
  cashflow->AddPaymentsLayingOut(netIncome, DCF.Columns, kFirstValueColumn);
  summary.AddPaymentsTo("Purchase/Sale", *cashflow);

  AddFinanceSections(Property.Finance, Property.CurrencyCode, netIncome,
                     transactions.PurchaseValuation.Gross, *cashflow);

  // The payments were added source by source and so are out of date order; they are sorted before
  // the returns are worked out.
  cashflow->Payments.SortByDate();
  VPaymentList& flows = DCF.AddRow(std::move(cashflow)).Payments;
  CalcReturns(flows);
}

bool VPropertyDCFBuilder::Project(VProgress& progress, TDateTime startDate, TDateTime endDate) {
  progress.SetCaption("Projecting Property DCF");
  // The base class is named explicitly, because a plain Project call would come back to this
  // override without end.
  return WorkOutFiguresOf(Property,
                          [&] { return VDCFBuilder::Project(progress, startDate, endDate); });
}

VTransaction& VPropertyDCFBuilder::GetPurchase() {
  return Property.Purchase;
}

VTransaction& VPropertyDCFBuilder::GetSale() {
  return Property.Sale;
}

void VPropertyDCFBuilder::SetPurchasePrice(double price) {
  Property.Purchase.Method = TManualAuto::Manual;
  Property.Purchase.Gross =
      WorkOutFiguresOf(Property, [price] { return Money::FromDouble(price); });
  Property.Purchase.Date = kEmptyDate;
}

}  // namespace brantor
