/*
 * Copies a change log line by line into a dataset, then loads the template, prepares the report
 * and hands it to the output. Execute does all of this on a form of its own, which lasts only for
 * that call.
 */
#include "reports/data_source/change_log_form.h"

#include "core/model/data_source/change_log.h"
#include "reports/output/report_command.h"
#include "ui/guards/busy_cursor.h"

namespace brantor {

TDataSourceChangeLogForm::TDataSourceChangeLogForm(TReportSources sources)
    : sources_(std::move(sources)) {
  report_.AddDataset("ChangeLogData", lines_);
}

void TDataSourceChangeLogForm::Execute(const VChangeLog& changeLog, ReportCommand& output,
                                       const TReportSources& sources) {
  TDataSourceChangeLogForm form(sources);
  form.Fill(changeLog);
  LoadSourcedTemplate(form.report_, form.sources_, "DataSourceChangeLog.xml");
  form.report_.Prepare();
  output.Execute(form.report_);
}

void TDataSourceChangeLogForm::Fill(const VChangeLog& changeLog) {
  // The guard lasts until Fill returns, so it covers the copying but not the preparing or the
  // output.
  TBusyCursor busy;
  lines_.Clear();
  // Whole lines: a long one wraps in the report rather than losing its end.
  for (const std::string& line : changeLog.Lines) {
    lines_.Append();
    lines_.Set("Line", line);
  }
}

}  // namespace brantor
