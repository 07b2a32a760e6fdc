#pragma once

#include "ui/grid/grid_data_source.h"

namespace brantor {

// A rate in percent, "0.000%"; a whole number of months from 0 to 99.
TGridColumn RateColumn(const char* caption);
TGridColumn PeriodColumn(const char* caption);

}  // namespace brantor
