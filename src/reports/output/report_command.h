#pragma once

#include "reports/engine/report.h"

namespace brantor {

// Where a prepared report goes: the preview window, or a PDF file written with no dialog.
class ReportCommand {
 public:
  virtual ~ReportCommand() = default;
  virtual void Execute(Report& report) = 0;
};

}  // namespace brantor
