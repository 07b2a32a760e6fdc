/*
 * Calculates a property's valuation and reads its running yield dates back; both functions reach
 * the valuation through GetValuation, so ValueProperty has to run first for the dates to come from
 * its result.
 */
#include "sheets/reports/valued_property.h"

#include "core/model/investment/property.h"
#include "engine/valuation/property_valuation_builder.h"
#include "engine/valuation/valuation.h"

namespace brantor {

bool ValueProperty(VProperty& property, const VModelOptions& options) {
  return VPropertyValuationBuilder(property).Calculate(GetValuation(property), options,
                                                       property.Date);
}

std::vector<TDateTime> RunningYieldDates(VProperty& property) {
  const VRunningYields& yields = GetValuation(property).RunningYields;
  std::vector<TDateTime> dates;
  for (int i = 0; i < yields.GetCount(); ++i) dates.push_back(yields.GetItem(i).Date);
  return dates;
}

}  // namespace brantor
