/*
 * Ties the parts of the income analysis to one property; Calculate refreshes the summary from the
 * valuation, then fills the indicators and both age profiles.
 */
#include "engine/analysis/income_analysis.h"

#include "core/model/investment/property.h"
#include "engine/valuation/valuation.h"

namespace brantor {

// Both profiles share Iterator and Currency, which must stay declared before them to be
// initialised first.
VIncomeAnalysis::VIncomeAnalysis(VProperty& property, const VModelOptions& options)
    : Options(options),
      Property(property),
      Iterator(property.CreateUnitIterator()),
      Currency(property.CurrencyCode, &property.Converter),
      Indicators(property),
      ExpiryProfile(*Iterator, property.Date, Currency),
      BreakProfile(*Iterator, property.Date, Currency),
      Summary(property, options) {}

VIncomeAnalysis::~VIncomeAnalysis() = default;

void VIncomeAnalysis::Calculate() {
  Summary.Refresh(GetValuation(Property), Property.Date);
  Indicators.Calculate();
  ExpiryProfile.Calculate(true);
  BreakProfile.Calculate(false);
}

}  // namespace brantor
