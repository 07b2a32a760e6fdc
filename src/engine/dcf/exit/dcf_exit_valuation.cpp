/*
 * Values a property or a portfolio at an exit date by setting up the matching builder and passing
 * it the caller's valuation, the options and the date.
 */
#include "engine/dcf/exit/dcf_exit_valuation.h"

#include "engine/valuation/portfolio_valuation_builder.h"
#include "engine/valuation/property_valuation_builder.h"

namespace brantor {

void VDCFPropertyExitValuation::Calculate(VValuation& valuation, VProgress& /*progress*/,
                                          TDateTime date) {
  VPropertyExitValuationBuilder builder(DCF, Property, TWorking::Skipped);
  builder.WithYields = WithYields;
  builder.Calculate(valuation, Options, date);
}

void VDCFPortfolioExitValuation::Calculate(VValuation& valuation, VProgress& progress,
                                           TDateTime date) {
  VPortfolioExitValuationBuilder builder(DCF, Portfolio, progress);
  // The property's builder takes this in its constructor; here it is a field, so it is set before
  // Calculate runs.
  builder.Working = TWorking::Skipped;
  builder.WithYields = WithYields;
  builder.Calculate(valuation, Options, date);
}

}  // namespace brantor
