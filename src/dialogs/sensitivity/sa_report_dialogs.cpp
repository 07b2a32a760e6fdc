/*
 * Builds a report form from the stored sources for each call and shows it through output_.
 */
#include "dialogs/sensitivity/sa_report_dialogs.h"

#include "reports/sensitivity/sa_report_form.h"

namespace brantor {

void TbrSACustomDialogs::ShowReport(const TSAModel& model, const TSAPage& page) {
  TSAReportForm form(sources_);
  form.Show(model, page, output_);
}

}  // namespace brantor
