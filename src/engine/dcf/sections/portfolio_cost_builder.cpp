/*
 * Spreads the portfolio's costs over the units of one property. The constructor makes an item row
 * for every portfolio cost, and AddRows calculates one unit's share of each cost and adds the
 * payments to the sheet, the cost's item row and the section total.
 */
#include "engine/dcf/sections/portfolio_cost_builder.h"

#include <memory>
#include <string>
#include <utility>

#include "core/model/costs/portfolio_cost.h"
#include "core/model/investment/custom_portfolio.h"
#include "core/model/investment/property.h"
#include "core/model/settings/model_options.h"
#include "engine/dcf/dcf.h"
#include "engine/dcf/gross_rent_row.h"
#include "engine/dcf/rows/portfolio_cost_row.h"
#include "engine/totals/portfolio_totals.h"

namespace brantor {

namespace {

constexpr std::int32_t kItemLevel = 3;
constexpr std::int32_t kUnitLevel = 5;

}  // namespace

VDCFPortfolioCostBuilder::VDCFPortfolioCostBuilder(
    VCustomPortfolio& portfolio, std::string currencyCode, const VCurrencyConverter& converter,
    const VPortfolioTotals* totals, const VModelOptions& options, VDCF& dcf, VProperty& property)
    : VDCFGrossRentSubBuilder("Portfolio Costs", std::move(currencyCode), dcf),
      Portfolio(portfolio),
      Converter(converter),
      Totals(totals),
      Options(options),
      Property(property) {
  // There is no inclusion test here or in AddRows, so both loops cover the same costs and
  // FindItemRow finds a row for each, provided the list is unchanged.
  for (VPortfolioCost* cost : portfolio.Costs.Items()) {
    NewItemRow(*cost, {}, property.Name, kItemLevel).SetTextCell(0, cost->Name);
  }
}

void VDCFPortfolioCostBuilder::AddRows(VGrossRentRow& grossRentRow, TDateTime startDate,
                                       TDateTime endDate) {
  VUnit& unit = grossRentRow.Unit;
  const VRateProfile& growth = unit.Assumptions.GetGrowth().GetGrowthProfile();
  for (VPortfolioCost* cost : Portfolio.Costs.Items()) {
    const TApportionMethod method = Options.GetApportionMethod(cost->ApportionMethod);
    // Reached only when there is a cost, which is why Totals may be nullptr for a portfolio
    // without costs. Shares are measured in the portfolio's currency, while the row below is in
    // the section's.
    const double share = Totals->GetShare(unit, Portfolio.CurrencyCode, method);
    auto row = std::make_unique<VPortfolioCostRow>(grossRentRow, share, *cost, Converter,
                                                   Property.CurrencyCode);
    row->CurrencyCode = CurrencyCode;
    row->Level = kUnitLevel;
    row->SetTextCell(0, cost->Name);
    row->Calculate(&growth, startDate, endDate, DCF.Working);
    // A cost without payments leaves the loop here, before it touches the item row or the total,
    // and its row is destroyed.
    if (row->Payments.Count() == 0) continue;
    FindItemRow(*cost)->AddPayments(*row);
    TotalRow.AddRow(*row);
    DCF.AddRow(std::move(row));
  }
}

}  // namespace brantor
