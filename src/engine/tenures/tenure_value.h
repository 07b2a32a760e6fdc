#pragma once

#include "core/runtime/date_time.h"

namespace brantor {

class VIncomeFlow;
class VTenure;
struct VModelOptions;

// The capital value at date of a leasehold tenure's head rent, its rent schedule and total ERV
// rebuilt first, leaving the capitalised layers in flow. The tenure must belong to a property;
// a freehold tenure raises.
double CalcTenureValue(VTenure& tenure, VIncomeFlow& flow, const VModelOptions& options,
                       TDateTime date);

}  // namespace brantor
