/*
 * Builds a portfolio's cash flow sheet from its properties upwards. Build runs BuildSheet, which
 * adds the included properties one at a time, feeding the same section builders to a property
 * summary and to the portfolio's summary. The portfolio's own purchase and sale follow, and
 * AddTotals then draws net income, loans and cash flow from that summary. The Aggregate flags on
 * Purchase and Sale decide, separately, whether the properties or the portfolio trade. Project
 * drives repeated builds through the base class, which may reuse the sale valuation a build keeps.
 */
#include "engine/dcf/builders/portfolio_dcf_builder.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/currencies/currency_converter.h"
#include "core/model/investment/custom_portfolio.h"
#include "core/model/investment/figures_in_range.h"
#include "core/model/investment/property.h"
#include "core/runtime/date_time.h"
#include "core/runtime/progress.h"
#include "engine/dcf/dcf.h"
#include "engine/dcf/exit/dcf_exit_valuation.h"
#include "engine/dcf/header_row.h"
#include "engine/dcf/multi_currency_row.h"
#include "engine/dcf/rows/projection_row.h"
#include "engine/dcf/sections/cost_builder.h"
#include "engine/dcf/sections/gross_rent_builder.h"
#include "engine/dcf/sections/head_rent_builder.h"
#include "engine/dcf/sections/portfolio_cost_builder.h"
#include "engine/dcf/sections/rental_value_builder.h"
#include "engine/dcf/sections/summary_builder.h"
#include "engine/dcf/sections/transaction_builder.h"
#include "engine/dcf/sections/transaction_dates.h"
#include "engine/totals/portfolio_totals.h"
#include "engine/totals/property_totals.h"

namespace brantor {

namespace {

// Names the summary section that AddPortfolioTransactions fills and AddTotals reads into the cash
// flow, so both must use the same text.
const std::string kPurchaseSale = "Purchase/Sale";

// A row in the currency of the summary captioned caption.
std::unique_ptr<VMultiCurrencyRow> NewTotalRow(const VDCFSummaryBuilder& summary,
                                               const std::string& caption) {
  auto row = std::make_unique<VMultiCurrencyRow>(summary.CurrencyCode, summary.Converter);
  row->SetTextCell(0, caption);
  return row;
}

}  // namespace

// A projection asks for this once and reuses it for its columns.
std::unique_ptr<VCustomDCFExitValuation> VPortfolioDCFBuilder::CreateExitValuation() {
  return std::make_unique<VDCFPortfolioExitValuation>(Portfolio, Options, DCF);
}

// The row is sized by the columns present now, so the sheet's columns must be set before Project
// asks for its rows.
std::unique_ptr<VValueRow> VPortfolioDCFBuilder::CreateProjectionRow() {
  return std::make_unique<VPortfolioProjectionRow>(DCF.Columns.GetCount(), Portfolio);
}

bool VPortfolioDCFBuilder::Build(VProgress& progress, TDateTime startDate, TDateTime /*endDate*/) {
  return WorkOutFiguresOf(Portfolio, [&] { return BuildSheet(progress, startDate); });
}

bool VPortfolioDCFBuilder::BuildSheet(VProgress& progress, TDateTime startDate) {
  progress.SetCaption("Calculating Portfolio DCF");
  progress.SetMax(Portfolio.GetProperties().GetCount());
  progress.Start();
  DCF.Clear();
  DCF.AddRow(std::make_unique<VHeaderRow>());
  // Forgets the previous build's sale, so that ValueExit cannot answer with its figures when this
  // build keeps none.
  KeepSaleValuation(nullptr, kEmptyDate);

  const VCurrencyConverter& converter = Portfolio.RequireCurrencyConverter();
  VDCFSummaryBuilder summary(Portfolio.NameTotals("Portfolio Totals"), converter,
                             Portfolio.GetAmountCurrencyCode());
  // The cash flow walks the whole fund's payments in day order once every property is added.
  summary.CountDaysOfSections();
  // The totals share out the fund's own costs; they are a walk over every unit, made only when
  // there is a cost to share.
  std::optional<VPortfolioTotals> totals;
  if (Portfolio.Costs.GetCount() > 0) totals.emplace(Portfolio);
  double propertiesPurchase = 0;
  bool cancelled = false;
  for (VProperty* property : Portfolio.IncludedProperties()) {
    progress.SetMessage("Calculating " + property->Name + "...");
    propertiesPurchase += WorkOutFiguresOf(*property, [&] {
      return AddProperty(*property, converter, totals ? &*totals : nullptr, summary, startDate);
    });
    progress.Step();
    cancelled = progress.Cancelled();
    // Leaving here skips the totals and the returns, and PurchasePrice keeps its earlier value.
    if (cancelled) break;
  }
  if (!cancelled) {
    DCF.FreeReplacedRows();
    // Null when the properties both buy and sell for themselves. The price below reads it only
    // when the portfolio buys as a whole, and then it exists.
    const std::unique_ptr<VDCFPortfolioTransactionBuilder> transactions =
        AddPortfolioTransactions(summary);
    // Loans bought with the portfolio as a whole are measured on its price, otherwise on what
    // its properties cost together.
    PurchasePrice =
        Portfolio.Purchase.Aggregate ? transactions->PurchaseValuation.Gross : propertiesPurchase;
    AddTotals(summary, PurchasePrice);
  }
  progress.Finish();
  return !cancelled;
}

double VPortfolioDCFBuilder::AddProperty(VProperty& property, const VCurrencyConverter& converter,
                                         const VPortfolioTotals* totals,
                                         VDCFSummaryBuilder& summary, TDateTime startDate) {
  DCF.AddSubBandRow(property.Name, 0);
  const VPropertyTotals propertyTotals(property);
  VDCFHeadRentBuilder headRent(property, Options, DCF);
  VDCFCostBuilder costs(property, propertyTotals, Options, DCF);
  VDCFGrossRentBuilder grossRent(property, Options, DCF);
  VDCFPortfolioCostBuilder portfolioCosts(Portfolio, summary.CurrencyCode, converter, totals,
                                          Options, DCF, property);
  VDCFRentalValueBuilder rentalValue(property, DCF);
  // Nothing else in this method asks the attached builders for their rows, so they must be
  // attached before AddRows is called.
  grossRent.AddUnitBuilder(rentalValue);
  grossRent.AddSubBuilder(headRent);
  grossRent.AddSubBuilder(costs);
  grossRent.AddSubBuilder(portfolioCosts);

  // Buyer and seller are chosen independently: with only Sale.Aggregate set, the property buys for
  // itself and the portfolio sells. The casts give both branches a common type.
  const VInvestment& buyer = Portfolio.Purchase.Aggregate ? static_cast<VInvestment&>(Portfolio)
                                                          : static_cast<VInvestment&>(property);
  const VInvestment& seller = Portfolio.Sale.Aggregate ? static_cast<VInvestment&>(Portfolio)
                                                       : static_cast<VInvestment&>(property);
  const VDCFTransactionDates dates = DCFTransactionDates(DCF, buyer, seller);
  grossRent.AddRows(startDate, dates.Purchase, dates.Sale);

  // Rental value is not among the sections, so it enters neither summary.
  std::vector<const VDCFSectionBuilder*> sections{&grossRent, &headRent, &costs, &portfolioCosts};
  std::unique_ptr<VDCFPropertyTransactionBuilder> transactions;
  // Needed when the property handles at least one end of the deal; the end the portfolio handles
  // is not calculated here.
  if (!Portfolio.Purchase.Aggregate || !Portfolio.Sale.Aggregate) {
    DCF.AddBandRow(kPurchaseSale, 0);
    transactions =
        std::make_unique<VDCFPropertyTransactionBuilder>(property, Options, DCF, buyer, seller);
    if (!Portfolio.Purchase.Aggregate) transactions->CalcPurchase();
    // Only the portfolio's own sale can be read by a projection.
    transactions->SaleYields = false;
    if (!Portfolio.Sale.Aggregate) transactions->CalcSale();
    transactions->AddRows();
    sections.push_back(transactions.get());
  }

  VDCFSummaryBuilder propertySummary("Property Totals", converter, property.CurrencyCode);
  for (const VDCFSectionBuilder* section : sections) {
    propertySummary.AddSection(section->Caption, *section);
    summary.AddSection(section->Caption, *section);
  }
  propertySummary.AddToDCF(DCF);
  if (!transactions) return 0;
  // Properties may be held in different currencies, so each price is converted before BuildSheet
  // sums them into the base for the loans.
  return converter.Convert(property.CurrencyCode, summary.CurrencyCode,
                           transactions->PurchaseValuation.Gross);
}

std::unique_ptr<VDCFPortfolioTransactionBuilder> VPortfolioDCFBuilder::AddPortfolioTransactions(
    VDCFSummaryBuilder& summary) {
  if (!Portfolio.Purchase.Aggregate && !Portfolio.Sale.Aggregate) return nullptr;
  DCF.AddBandRow("Portfolio Purchase/Sale", 0);
  auto transactions = std::make_unique<VDCFPortfolioTransactionBuilder>(Portfolio, Options, DCF);
  if (Portfolio.Purchase.Aggregate) transactions->CalcPurchase();
  if (Portfolio.Sale.Aggregate) {
    transactions->SaleYields = ProjectingColumns();
    transactions->CalcSale();
    // An automatic sale of the whole is the exit valuation a projection column would make.
    if (Portfolio.Sale.Method == TManualAuto::Auto) {
      // The figures are copied with their date, because the valuation goes when BuildSheet
      // releases its transaction builder. ValueExit uses them only for exactly the same date.
      KeepSaleValuation(&transactions->SaleValuation,
                        DCFTransactionDates(DCF, Portfolio, Portfolio).Sale);
    }
  }
  transactions->AddRows();
  summary.AddSection(kPurchaseSale, *transactions);
  return transactions;
}

void VPortfolioDCFBuilder::AddTotals(VDCFSummaryBuilder& summary, double loanBaseValue) {
  // Drops the entries of the build before. Project adds its projection rows only after its final
  // build, so this does not remove them.
  DCF.ExcelData.Clear();
  std::unique_ptr<VMultiCurrencyRow> netIncome = NewTotalRow(summary, "Net Income");
  // Sections were added to the summary under their builders' captions, so these names must agree
  // with those captions.
  const std::initializer_list<std::string_view> incomeSections = {"Gross Rent", "Head Rent",
                                                                  "Costs", "Portfolio Costs"};
  for (const std::string_view name : incomeSections) summary.AddRowTo(name, *netIncome);
  std::unique_ptr<VMultiCurrencyRow> cashflow = NewTotalRow(summary, "Net Cashflow");
  // The cash flow takes a whole fund's payments: room is made for them at once.
  cashflow->Payments.Reserve(netIncome->PaymentCount() + summary.PaymentCount({kPurchaseSale}));
  // Net income is taken into the cash flow while its row is still owned here; further down it
  // moves into the sheet.
  cashflow->AddPaymentsLayingOut(*netIncome, DCF.Columns, kFirstValueColumn);
  summary.AddPaymentsTo(kPurchaseSale, *cashflow);
  for (int i = 0; i < summary.GetCount(); ++i) {
    DCF.ExcelData.Add(summary.GetName(i), summary.GetRow(i));
  }
  summary.AddToDCF(DCF);

  // The move leaves the local pointer null, so the row is read through the returned reference from
  // here on.
  const VRow& addedNetIncome = DCF.AddRow(std::move(netIncome));
  DCF.ExcelData.Add("Net Income", addedNetIncome);
  AddFinanceSections(Portfolio.Finance, summary.CurrencyCode, addedNetIncome, loanBaseValue,
                     *cashflow);

  // Sorting waits until income, purchases, sales and loan repayments are in, since a later
  // addition could break the date order the returns are worked out on.
  cashflow->Payments.SortByDate();
  VPaymentList& flows = DCF.AddRow(std::move(cashflow)).Payments;
  CalcReturns(flows);
}

bool VPortfolioDCFBuilder::Project(VProgress& progress, TDateTime startDate, TDateTime endDate) {
  progress.SetCaption("Projecting Portfolio DCF");
  // The base run calls back into Build for each column dated after startDate and once more for the
  // whole term: ten such columns make eleven builds if none fails or is cancelled.
  return WorkOutFiguresOf(Portfolio,
                          [&] { return VDCFBuilder::Project(progress, startDate, endDate); });
}

VTransaction& VPortfolioDCFBuilder::GetPurchase() {
  return Portfolio.Purchase;
}

// The base run blanks and later restores the sale date through this reference, so it must be the
// portfolio's own transaction, not a copy.
VTransaction& VPortfolioDCFBuilder::GetSale() {
  return Portfolio.Sale;
}

void VPortfolioDCFBuilder::SetPurchasePrice(double price) {
  Portfolio.Purchase.Method = TManualAuto::Manual;
  Portfolio.Purchase.Gross =
      WorkOutFiguresOf(Portfolio, [price] { return Money::FromDouble(price); });
  Portfolio.Purchase.Date = kEmptyDate;
  // With this set, AddProperty skips the properties' purchases and BuildSheet measures the loans
  // on the portfolio's own price.
  Portfolio.Purchase.Aggregate = true;
}

}  // namespace brantor
