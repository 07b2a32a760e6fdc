#pragma once

#include <string>

#include "reports/output/report_command.h"

namespace brantor {

// Writes the prepared pages to a PDF file, with the system's document texts and the template's
// name as the title; no dialog and no message on success.
class ReportPdfCommand : public ReportCommand {
 public:
  explicit ReportPdfCommand(std::string fileName) : fileName_(std::move(fileName)) {}

 protected:
  void Output(Report& report) override;

 private:
  std::string fileName_;
};

}  // namespace brantor
