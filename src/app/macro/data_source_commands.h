#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/macro/command.h"
#include "reports/output/report_command.h"

namespace brantor {

class VChangeLog;
class VDataSource;

// A dry run of the data source's refresh, then, when it logged no error, the refresh itself.
// With errors the error log goes to errorFileName, the model stays as it was and the step fails.
class TbrDataSourceRefresh : public TbrCommand {
 public:
  // folder: the model file's, ending with a delimiter, or empty. The source is not owned.
  TbrDataSourceRefresh(VDataSource& source, std::string errorFileName, std::string folder)
      : source_(source), errorFileName_(std::move(errorFileName)), folder_(std::move(folder)) {}
  bool Execute() override;

 private:
  VDataSource& source_;
  std::string errorFileName_;
  std::string folder_;
};

// The change log's report written to its output (owned); always goes on.
class TbrDataSourceChangeLog : public TbrCommand {
 public:
  // Prepares the change log's report and hands it to the output.
  using TReport = std::function<void(const VChangeLog&, ReportCommand&)>;

  TbrDataSourceChangeLog(const VChangeLog& changeLog, std::unique_ptr<ReportCommand> output,
                         TReport report)
      : changeLog_(changeLog), output_(std::move(output)), report_(std::move(report)) {}
  bool Execute() override {
    report_(changeLog_, *output_);
    return true;
  }

 private:
  const VChangeLog& changeLog_;
  std::unique_ptr<ReportCommand> output_;
  TReport report_;
};

}  // namespace brantor
