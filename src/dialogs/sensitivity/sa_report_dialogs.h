#pragma once

#include "dialogs/sensitivity/sa_custom_dialogs.h"
#include "reports/valuation/report_sources.h"

namespace brantor {

class ReportCommand;

// Reports a matrix on the sensitivity report of sources (with their logo) through output, the
// preview window in the program.
class TbrSACustomDialogs : public TSACustomDialogs {
 public:
  TbrSACustomDialogs(TReportSources sources, ReportCommand& output)
      : sources_(std::move(sources)), output_(output) {}

  void ShowReport(const TSAModel& model, const TSAPage& page) override;

 private:
  TReportSources sources_;
  ReportCommand& output_;
};

}  // namespace brantor
