/*
 * Turns a date into report text, leaving the empty date blank.
 */
#include "reports/analysis/report_dates.h"

#include "reports/valuation/valuation_datasets.h"

namespace brantor {

ReportValue ReportDateAfterDayZero(TDateTime date) {
  return date > kEmptyDate ? ReportValue(ReportDate(date)) : ReportValue();
}

}  // namespace brantor
