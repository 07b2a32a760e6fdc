#pragma once

#include "core/runtime/date_time.h"
#include "core/runtime/working.h"

namespace brantor {

class VCapitalIncome;
class VCurrency;
class VProgress;
class VTotalIncomeFlow;
class VValuation;
struct VModelOptions;
struct VValuationSettings;

// Values one kind of investment into a VValuation. The valuation dialog also asks a builder for
// its incomes alone when it works the yields out afresh for a gross value the user typed.
class VValuationBuilder {
 public:
  explicit VValuationBuilder(TWorking working = TWorking::Written) : Working(working) {}
  virtual ~VValuationBuilder() = default;
  VValuationBuilder(const VValuationBuilder&) = delete;
  VValuationBuilder& operator=(const VValuationBuilder&) = delete;

  // Adds the investment's income at date to income, set up by its capitalisation rules, all at
  // one rate when singleYield is set.
  virtual void AddCapitalIncome(VCapitalIncome& income, bool singleYield,
                                const VModelOptions& options, TDateTime date) = 0;
  // Adds the investment's income flows at date to totals in currency, as running yields are
  // made from them; the flows go once added.
  virtual void AddIncomeTotals(VTotalIncomeFlow& totals, const VCurrency& currency,
                               const VModelOptions& options, TDateTime date) = 0;
  // Fills valuation completely; false when the date is not valid or the run was cancelled.
  virtual bool Calculate(VValuation& valuation, const VModelOptions& options, TDateTime date) = 0;
  // Once the gross value is set: the equivalent and true equivalent yields at which the
  // investment's income is worth value, then the running yields on the valuation's basis. Each
  // step is skipped once progress is cancelled.
  void CalcYields(VValuation& valuation, const VValuationSettings& settings,
                  const VCurrency& currency, const VModelOptions& options, TDateTime date,
                  double value, VProgress& progress);

  // Whether the incomes keep the lines that explain their deductions and capitalisation. A
  // caller that reads only the figures skips them; the figures are the same either way.
  TWorking Working = TWorking::Written;
  // Whether Calculate works the yields out beside the prices. A caller that reads only the
  // prices (gross, net, net net and the costs between them) skips them: the prices are the same,
  // the yields are left as they were.
  bool WithYields = true;

 protected:
  // The gross value and the prices it gives after the costs. A gross value beyond what money
  // holds raises EVMoneyRangeError before any price is set; a price the costs take beyond it,
  // after.
  static void SetPrices(VValuation& valuation, const VValuationSettings& settings, double value);
  // CalcYields once the valuation's EquivalentYieldIncome holds the single-yield income.
  void SolveYields(VValuation& valuation, const VValuationSettings& settings,
                   const VCurrency& currency, const VModelOptions& options, TDateTime date,
                   double value, VProgress& progress);
};

}  // namespace brantor
