/*
 * Prices the purchase and the sale of a property or a portfolio and turns them into dated rows of
 * a DCF. CalcPurchase and CalcSale each fill one valuation, through a valuation builder when the
 * method is automatic and from the entered figures otherwise. AddRows then reads both valuations
 * once, so pricing has to come first: a price worked out later does not reach rows already made.
 * The dates are not stored but worked out from the DCF, the buyer and the seller at each call.
 */
#include "engine/dcf/sections/transaction_builder.h"

#include <array>
#include <string_view>

#include "core/model/container/data.h"
#include "core/model/investment/custom_portfolio.h"
#include "core/model/investment/property.h"
#include "core/runtime/progress.h"
#include "engine/dcf/dcf.h"
#include "engine/dcf/exit/dcf_exit_valuation.h"
#include "engine/dcf/rows/transaction_row.h"
#include "engine/dcf/sections/transaction_dates.h"
#include "engine/valuation/portfolio_valuation_builder.h"
#include "engine/valuation/property_valuation_builder.h"

namespace brantor {

namespace {

// Amount is a plain function pointer, which lets the table below be constexpr; a lambda put there
// must capture nothing.
struct TransactionLine {
  std::string_view Caption;
  double (*Amount)(const VValuation&);
};

// The order here is the order of the rows. Amounts keep the sign the valuation gives them, and
// AddRows alone turns the purchase side negative.
constexpr std::array<TransactionLine, 5> kLines{{
    {"Gross", [](const VValuation& v) { return v.Gross; }},
    {"Purch. Costs", [](const VValuation& v) { return v.PurchaseCosts.PurchasersCosts.Total; }},
    {"Net", [](const VValuation& v) { return v.Net; }},
    {"Seller's Costs", [](const VValuation& v) { return v.PurchaseCosts.SellersCost.Calculated; }},
    {"Net Net", [](const VValuation& v) { return v.NetNet; }},
}};

// Fetched from the global model at each call, so a changed setting shows at the next manual
// pricing and not in prices already worked out.
const VValuationSettings& MasterPortfolioSettings() {
  return VData::Instance().Model.Portfolio.ValuationSettings;
}

}  // namespace

VDCFTransactionBuilder::VDCFTransactionBuilder(VInvestment& investment,
                                               const VModelOptions& options, VDCF& dcf,
                                               const VInvestment& buyer, const VInvestment& seller)
    : VDCFSectionBuilder("Purchase/Sale", investment.GetAmountCurrencyCode()),
      Investment(investment),
      Options(options),
      DCF(dcf),
      Buyer(buyer),
      Seller(seller) {}

// The purchase date needs the seller as well as the buyer, because it is capped at the sale date.
TDateTime VDCFTransactionBuilder::PurchaseDate() const {
  return DCFTransactionDates(DCF, Buyer, Seller).Purchase;
}

TDateTime VDCFTransactionBuilder::SaleDate() const {
  return DCFTransactionDates(DCF, Buyer, Seller).Sale;
}

void VDCFTransactionBuilder::SetManualPurchase(const VValuationSettings& settings) {
  const VTransaction& purchase = Investment.Purchase;
  PurchaseValuation.SetPurchaseCosts(purchase.Costs, Investment.VATElected, Investment.VATRate);
  // An entered purchase starts from the gross, the figure AddRows puts in the total row; an
  // entered sale starts from the net net, which is the total row's figure for a sale.
  PurchaseValuation.SetGross(settings, purchase.Gross.ToDouble());
}

void VDCFTransactionBuilder::SetManualSale(const VValuationSettings& settings) {
  const VTransaction& sale = Investment.Sale;
  SaleValuation.SetPurchaseCosts(sale.Costs, false, 0);
  SaleValuation.SetNetNet(settings, sale.NetNet.ToDouble());
}

// The total row is filled on its own and is not the sum of the five lines, which restate one price
// before and after costs. A purchase at 1,000 gross and a sale at 1,200 net net give a total row
// of -1,000 and +1,200, whatever the lines between them show.
void VDCFTransactionBuilder::AddRows() {
  const TDateTime purchaseDate = PurchaseDate();
  const TDateTime saleDate = SaleDate();
  for (const TransactionLine& line : kLines) {
    std::unique_ptr<VRow> row = CreateRow();
    row->SetTextCell(0, std::string(line.Caption));
    row->Payments.Reserve(2);
    row->Payments.AddPayment(purchaseDate, -line.Amount(PurchaseValuation));
    row->Payments.AddPayment(saleDate, line.Amount(SaleValuation));
    // The row is complete before it is handed over, as it must not be used here after the move.
    DCF.AddRow(std::move(row));
  }
  TotalRow.Payments.Reserve(2);
  TotalRow.Payments.AddPayment(purchaseDate, -PurchaseValuation.Gross);
  TotalRow.Payments.AddPayment(saleDate, SaleValuation.NetNet);
}

VDCFPropertyTransactionBuilder::VDCFPropertyTransactionBuilder(VProperty& property,
                                                               const VModelOptions& options,
                                                               VDCF& dcf)
    : VDCFPropertyTransactionBuilder(property, options, dcf, property, property) {}

VDCFPropertyTransactionBuilder::VDCFPropertyTransactionBuilder(VProperty& property,
                                                               const VModelOptions& options,
                                                               VDCF& dcf, const VInvestment& buyer,
                                                               const VInvestment& seller)
    : VDCFTransactionBuilder(property, options, dcf, buyer, seller), Property(property) {}

void VDCFPropertyTransactionBuilder::CalcPurchase() {
  PurchaseValuation.Clear();
  if (Property.Purchase.Method == TManualAuto::Auto) {
    // Working and yields are left out because AddRows takes nothing but amounts from this
    // valuation.
    VPropertyValuationBuilder builder(Property, TWorking::Skipped);
    builder.WithYields = false;
    // The valuation date is the DCF's purchase date, which differs from the date entered on the
    // buyer when that falls outside the term or after the sale.
    builder.Calculate(PurchaseValuation, Options, PurchaseDate());
  } else {
    SetManualPurchase(Property.GetValuationSettings());
  }
}

void VDCFPropertyTransactionBuilder::CalcSale() {
  SaleValuation.Clear();
  if (Property.Sale.Method == TManualAuto::Auto) {
    VSilentProgress silent;
    VDCFPropertyExitValuation exit(Property, Options, DCF);
    // SaleYields is read at this point, so a caller that wants no yields has to clear it before
    // CalcSale.
    exit.WithYields = SaleYields;
    exit.Calculate(SaleValuation, silent, SaleDate());
  } else {
    SetManualSale(Property.GetValuationSettings());
  }
}

// The row's type is all that differs between a property and a portfolio here; AddRows fills both
// in the same way.
std::unique_ptr<VRow> VDCFPropertyTransactionBuilder::CreateRow() {
  return std::make_unique<VPropertyTransactionRow>(Property);
}

VDCFPortfolioTransactionBuilder::VDCFPortfolioTransactionBuilder(VCustomPortfolio& portfolio,
                                                                 const VModelOptions& options,
                                                                 VDCF& dcf)
    : VDCFTransactionBuilder(portfolio, options, dcf, portfolio, portfolio), Portfolio(portfolio) {}

void VDCFPortfolioTransactionBuilder::CalcPurchase() {
  // Cleared before either path, so that a new pricing does not start from the figures of the last
  // one.
  PurchaseValuation.Clear();
  if (Portfolio.Purchase.Method == TManualAuto::Auto) {
    VSilentProgress silent;
    VPortfolioValuationBuilder builder(Portfolio, silent);
    builder.Working = TWorking::Skipped;
    builder.WithYields = false;
    builder.Calculate(PurchaseValuation, Options, PurchaseDate());
  } else {
    SetManualPurchase(MasterPortfolioSettings());
  }
}

void VDCFPortfolioTransactionBuilder::CalcSale() {
  SaleValuation.Clear();
  if (Portfolio.Sale.Method == TManualAuto::Auto) {
    VSilentProgress silent;
    VDCFPortfolioExitValuation exit(Portfolio, Options, DCF);
    exit.WithYields = SaleYields;
    exit.Calculate(SaleValuation, silent, SaleDate());
  } else {
    SetManualSale(MasterPortfolioSettings());
  }
}

std::unique_ptr<VRow> VDCFPortfolioTransactionBuilder::CreateRow() {
  return std::make_unique<VPortfolioTransactionRow>(Portfolio);
}

}  // namespace brantor
