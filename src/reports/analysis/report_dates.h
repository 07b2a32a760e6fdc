#pragma once

#include "core/runtime/date_time.h"
#include "reports/template/report_value.h"

namespace brantor {

// "dd/mm/yyyy" for a date after day 0; nothing otherwise.
ReportValue ReportDateAfterDayZero(TDateTime date);

}  // namespace brantor
