#pragma once

#include <string_view>

#include "core/runtime/date_time.h"

namespace brantor {

// The tolerant readings of workbook texts on import; each gives 0 for text it cannot read.

// "." read as "/", then "dd/mm/yyyy": 25.12.2007 and 25/12/2007 are the same day.
TDateTime ImportDate(std::string_view text);
// Without its "%" and "," signs: 12,500 gives 12500 and 6.5% gives 6.5.
double ImportNumber(std::string_view text);
// A whole number as written; 12.0 gives 0.
int ImportInteger(std::string_view text);

}  // namespace brantor
