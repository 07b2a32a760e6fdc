#pragma once

#include "reports/output/report_command.h"

namespace brantor {

class VFileDialogs;
class VMessageBoxes;

// Shows the prepared report in the modal preview window; returns when it is closed.
class ReportShowCommand : public ReportCommand {
 public:
  ReportShowCommand(VMessageBoxes& messageBoxes, VFileDialogs& fileDialogs)
      : messageBoxes_(messageBoxes), fileDialogs_(fileDialogs) {}

 protected:
  void Output(Report& report) override;

 private:
  VMessageBoxes& messageBoxes_;
  VFileDialogs& fileDialogs_;
};

}  // namespace brantor
