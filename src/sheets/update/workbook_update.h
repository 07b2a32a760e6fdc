#pragma once

#include <string>
#include <utility>

#include "sheets/update/workbook_lock.h"

namespace brantor {

class VDCF;
class Worksheet;
struct VExcelOptions;

// The workbook the options link to the model file: the options' name, in the model's folder
// when it names no folder; without a name, the model's own name ending ".xlsx", which the
// options then keep. Raises EVError, storing nothing, when neither the options nor the model
// file give a name.
std::string LinkedWorkbookName(VExcelOptions& options, const std::string& modelFileName);

// Writes the key rows of a calculated DCF, period by period, into the sheet "ORVANE Brantor
// Data" of the workbook the user keeps beside the model, so that the user's own formulas can
// read them. The workbook file is changed in place: on that sheet (added when missing) row 1 and
// the cells the last update wrote are cleared and the DCF is written; what the user put beside
// or below it, formulas anywhere, and the rest of the workbook stay as they were.
class TExcelUpdate {
 public:
  // Neither is owned; both outlive the update. A lock beside the workbook is told stale by the
  // processes listed in the folder processes.
  TExcelUpdate(const VDCF& dcf, VExcelOptions& options, std::string processes = kRunningProcesses)
      : dcf_(dcf), options_(options), processes_(std::move(processes)) {}

  // Updates the linked workbook and answers its name. Options without start or exit dates
  // take the DCF's, and its interval, for good. Raises EVError with the reason for the user
  // when the workbook is missing, is no .xlsx workbook, is open in another program, has a lock
  // file that is no regular file, or cannot be written, or when the DCF has no rows; the file
  // is then left as it was. A lock that a spreadsheet program no longer running left beside
  // the workbook is removed, and Notice says so.
  std::string Update(const std::string& modelFileName);
  // What the last update did that the user should know of besides; empty for nothing.
  const std::string& Notice() const { return notice_; }
  // The sheet as the update writes it: the period dates in row 2 from column C, then the
  // named rows that the DCF has, one after the other from row 3, captions in A and B.
  Worksheet DataSheet() const;

 private:
  // Raises EVError when a program holds the workbook; removes a lock left by one that no
  // longer runs.
  void CheckNotOpenElsewhere(const std::string& name);
  // The workbook's bytes with the DCF in its data sheet.
  std::string WriteDataSheet(const std::string& workbookBytes) const;

  const VDCF& dcf_;
  VExcelOptions& options_;
  std::string processes_;
  std::string notice_;
};

}  // namespace brantor
