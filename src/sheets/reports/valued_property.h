#pragma once

#include <vector>

#include "core/runtime/date_time.h"

namespace brantor {

class VProperty;
struct VModelOptions;

// Values the property at its own date into its valuation, as the worksheets that read the
// valuation's incomes first do; false when it cannot be valued.
bool ValueProperty(VProperty& property, const VModelOptions& options);
// The dates of the running yields of the property's valuation, in order.
std::vector<TDateTime> RunningYieldDates(VProperty& property);

}  // namespace brantor
