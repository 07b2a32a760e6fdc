#pragma once

#include <memory>

#include "engine/dcf/builders/dcf_builder.h"

namespace brantor {

class VCurrencyConverter;
class VCustomPortfolio;
class VDCFPortfolioTransactionBuilder;
class VDCFSummaryBuilder;
class VPortfolioTotals;
class VProperty;

// Fills the DCF of a portfolio: each included property's sections with the portfolio's costs
// shared to its units, the properties' or the portfolio's own purchase and sale, the totals in
// the currency its amounts are shown in, the net income, the portfolio's loans and the net cash
// flow with its returns.
class VPortfolioDCFBuilder : public VDCFBuilder {
 public:
  // None is owned; dcf is normally the portfolio's own.
  VPortfolioDCFBuilder(VCustomPortfolio& portfolio, const VModelOptions& options, VDCF& dcf)
      : VDCFBuilder(dcf, options), Portfolio(portfolio) {}

  std::unique_ptr<VCustomDCFExitValuation> CreateExitValuation() override;
  std::unique_ptr<VValueRow> CreateProjectionRow() override;
  // Reports a step per property, included or not, and stops after the property at which a
  // cancel is asked for: false then, with the properties done so far in the sheet.
  bool Build(VProgress& progress, TDateTime startDate, TDateTime endDate) override;
  bool Project(VProgress& progress, TDateTime startDate, TDateTime endDate) override;
  VTransaction& GetPurchase() override;
  VTransaction& GetSale() override;
  // A manual purchase at price, to four decimals, dated so that the DCF buys on its start,
  // made for the whole portfolio in place of its properties' purchases. The model keeps it.
  void SetPurchasePrice(double price) override;

  VCustomPortfolio& Portfolio;

 private:
  // Build, with figures beyond what money holds raising EVMoneyRangeError.
  bool BuildSheet(VProgress& progress, TDateTime startDate);
  // The property's sections under its sub-band, its own totals, and its sections added to the
  // portfolio's summary. Returns what the property's own purchase costs in the summary's
  // currency, 0 when the portfolio buys as a whole. totals is nullptr when the portfolio has no
  // costs of its own.
  double AddProperty(VProperty& property, const VCurrencyConverter& converter,
                     const VPortfolioTotals* totals, VDCFSummaryBuilder& summary,
                     TDateTime startDate);
  // The portfolio's own purchase and sale, where they replace the properties'; nullptr when
  // neither does.
  std::unique_ptr<VDCFPortfolioTransactionBuilder> AddPortfolioTransactions(
      VDCFSummaryBuilder& summary);
  // Net income, the loans and the net cash flow with its returns, after the totals.
  void AddTotals(VDCFSummaryBuilder& summary, double loanBaseValue);
};

}  // namespace brantor
