#pragma once

#include <functional>
#include <string>

#include "ui/forms/brantor_dialog.h"

namespace brantor {

class VChangeLog;

// Shows what a refresh would change and asks whether to go on with it; the log can be saved as
// a PDF file on the way, with the dialog left open.
class TDataSourceChangeLogDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  // Writes the change log to a PDF file of that name; what fails is raised and shown.
  using TPdfWriter = std::function<void(const VChangeLog& changeLog, const std::string& fileName)>;

  TDataSourceChangeLogDlgForm(const VChangeLog& changeLog, TPdfWriter writePdf,
                              QWidget* parent = nullptr);

  // True when the user answered "&Yes".
  static bool Execute(const VChangeLog& changeLog, const TPdfWriter& writePdf,
                      QWidget* parent = nullptr);

 private:
  void SavePdf();

  const VChangeLog& changeLog_;
  TPdfWriter writePdf_;
};

}  // namespace brantor
