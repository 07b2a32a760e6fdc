#pragma once

#include "reports/engine/report.h"

namespace brantor {

// Where a prepared report goes: the preview window, or a PDF file written with no dialog. A
// report whose preparation the user cancelled goes nowhere.
class ReportCommand {
 public:
  virtual ~ReportCommand() = default;
  void Execute(Report& report) {
    if (!report.Prepared().cancelled) Output(report);
  }

 protected:
  virtual void Output(Report& report) = 0;
};

}  // namespace brantor
