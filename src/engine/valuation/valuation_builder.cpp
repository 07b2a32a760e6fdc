/*
 * Works out the yields of a valuation and sets its prices from a gross value. The prices come
 * first, as the yields are solved for a gross value already set. The derived builder supplies the
 * investment's income through two virtual methods: one feeds the equivalent yields, the other the
 * running yields. Both steps report to the same progress, which can stop the work before either.
 */
#include "engine/valuation/valuation_builder.h"

#include "core/model/investment/figures_in_range.h"
#include "core/runtime/progress.h"
#include "engine/income/total_income_flow.h"
#include "engine/valuation/valuation.h"

namespace brantor {

void VValuationBuilder::SetPrices(VValuation& valuation, const VValuationSettings& settings,
                                  double value) {
  RequireMoney({value});
  valuation.SetGross(settings, value);
  RequireMoney({valuation.Net, valuation.NetNet});
}

void VValuationBuilder::CalcYields(VValuation& valuation, const VValuationSettings& settings,
                                   const VCurrency& currency, const VModelOptions& options,
                                   TDateTime date, double value, VProgress& progress) {
  // Emptied first because AddCapitalIncome adds to what is there: a second run on the same
  // valuation would count the income twice.
  valuation.EquivalentYieldIncome.Clear();
  AddCapitalIncome(valuation.EquivalentYieldIncome, true, options, date);
  SolveYields(valuation, settings, currency, options, date, value, progress);
}

void VValuationBuilder::SolveYields(VValuation& valuation, const VValuationSettings& settings,
                                    const VCurrency& currency, const VModelOptions& options,
                                    TDateTime date, double value, VProgress& progress) {
  if (progress.Cancelled()) return;
  progress.SetMessage("Calculating Equivalent Yield...");
  valuation.CalcEquivalentYields(currency, date, value, progress, Working);
  progress.Step();
  // Asked again since a cancel may arrive during the solve; the running yields are then left as
  // they were.
  if (progress.Cancelled()) return;
  progress.SetMessage("Calculating Running Yields...");
  VTotalIncomeFlow totals(progress);
  AddIncomeTotals(totals, currency, options, date);
  totals.Close();
  valuation.CalcRunningYields(totals, settings);
  progress.Step();
}

}  // namespace brantor
