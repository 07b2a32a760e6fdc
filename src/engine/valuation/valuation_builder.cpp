#include "engine/valuation/valuation_builder.h"

#include "core/runtime/progress.h"
#include "engine/income/income_flow_list.h"
#include "engine/valuation/valuation.h"

namespace brantor {

void VValuationBuilder::CalcYields(VValuation& valuation, const VValuationSettings& settings,
                                   const VCurrency& currency, const VModelOptions& options,
                                   TDateTime date, double value, VProgress& progress) {
  valuation.EquivalentYieldIncome.Clear();
  AddCapitalIncome(valuation.EquivalentYieldIncome, true, options, date);
  // Both solves start from the same single-yield income, built once.
  valuation.TrueEquivalentYieldIncome.Assign(valuation.EquivalentYieldIncome);
  if (progress.Cancelled()) return;
  progress.SetMessage("Calculating Equivalent Yield...");
  valuation.CalcEquivalentYield(valuation.EquivalentYieldIncome, currency, date, value, progress);
  valuation.CalcTrueEquivalentYield(valuation.TrueEquivalentYieldIncome, currency, date, value,
                                    progress);
  progress.Step();
  if (progress.Cancelled()) return;
  progress.SetMessage("Calculating Running Yields...");
  VIncomeFlowList flows;
  AddIncomeFlows(flows, options, date);
  valuation.CalcRunningYields(flows, settings, currency, progress);
  progress.Step();
}

}  // namespace brantor
