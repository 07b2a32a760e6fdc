#pragma once

#include "core/runtime/date_time.h"

namespace brantor {

class VProperty;
struct VModelOptions;

// Rebuilds the rent schedule and total ERV of every tenure of the property at date, from the
// capital flows of the units let under each.
void UpdateTenureSchedules(VProperty& property, const VModelOptions& options, TDateTime date);

}  // namespace brantor
