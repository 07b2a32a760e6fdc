#pragma once

#include "core/runtime/date_time.h"
#include "engine/valuation/valuation_builder.h"

namespace brantor {

class VCustomPortfolio;
class VDCF;
class VProgress;

// Values a portfolio at a date as one investment: the incomes of its included properties are
// capitalised together in the portfolio's currency, so its yields are the portfolio's own, not
// an average of its properties'. Runs under progress and can be cancelled; a cancelled run
// leaves the valuation as it was.
class VPortfolioValuationBuilder : public VValuationBuilder {
 public:
  VPortfolioValuationBuilder(VCustomPortfolio& portfolio, VProgress& progress)
      : Portfolio(portfolio), Progress(progress) {}

  void AddCapitalIncome(VCapitalIncome& income, bool singleYield, const VModelOptions& options,
                        TDateTime date) override;
  // The portfolio's income into result's Income, capitalised at the properties' own rates or
  // the portfolio's single yield, and into its EquivalentYieldIncome at a single yield, the
  // flows built once for both. Returns the capital value.
  double AddCapitalisedIncomes(VValuation& result, const VCurrency& currency,
                               const VModelOptions& options, TDateTime date);
  void AddIncomeTotals(VTotalIncomeFlow& totals, const VCurrency& currency,
                       const VModelOptions& options, TDateTime date) override;
  bool Calculate(VValuation& valuation, const VModelOptions& options, TDateTime date) override;

  VCustomPortfolio& Portfolio;
  VProgress& Progress;

 private:
  // Calculate, with figures beyond what money holds raising EVMoneyRangeError.
  bool Value(VValuation& valuation, const VModelOptions& options, TDateTime date);
};

// Values a portfolio at the exit of its cash flow, for its sale: the properties' exit
// valuations gathered as one, less the portfolio's sale costs.
class VPortfolioExitValuationBuilder : public VValuationBuilder {
 public:
  VPortfolioExitValuationBuilder(const VDCF& dcf, VCustomPortfolio& portfolio, VProgress& progress)
      : DCF(dcf), Portfolio(portfolio), Progress(progress) {}

  void AddCapitalIncome(VCapitalIncome& income, bool singleYield, const VModelOptions& options,
                        TDateTime date) override;
  void AddIncomeTotals(VTotalIncomeFlow& totals, const VCurrency& currency,
                       const VModelOptions& options, TDateTime date) override;
  // date is the exit date.
  bool Calculate(VValuation& valuation, const VModelOptions& options, TDateTime date) override;

  const VDCF& DCF;
  VCustomPortfolio& Portfolio;
  VProgress& Progress;

 private:
  // As the portfolio valuation's.
  bool Value(VValuation& valuation, const VModelOptions& options, TDateTime date);
  // The portfolio's income into income at the properties' own rates and into singleYieldIncome
  // at a single yield, each unit projected once for both.
  void AddCapitalIncomes(VCapitalIncome& income, VCapitalIncome& singleYieldIncome,
                         const VModelOptions& options, TDateTime date);
};

}  // namespace brantor
