#pragma once

#include "reports/engine/memory_dataset.h"
#include "reports/engine/report.h"
#include "reports/valuation/report_sources.h"

namespace brantor {

class ReportCommand;
class VChangeLog;

// The change log of a data-source refresh as a report: one record per line, in order, in the
// dataset "ChangeLogData" with the field "Line".
class TDataSourceChangeLogForm {
 public:
  // Fills, prepares and hands the report to output. A missing template gives an empty report.
  static void Execute(const VChangeLog& changeLog, ReportCommand& output,
                      const TReportSources& sources);

 private:
  explicit TDataSourceChangeLogForm(TReportSources sources);

  void Fill(const VChangeLog& changeLog);

  TReportSources sources_;
  MemoryDataset lines_{{"Line"}};
  Report report_;
};

}  // namespace brantor
