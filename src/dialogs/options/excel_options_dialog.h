#pragma once

#include <string>

#include "ui/forms/brantor_dialog.h"

class QLineEdit;

namespace brantor {

struct VExcelOptions;

// "Excel Options": the workbook the spreadsheet update writes the DCF into, and the cash-flow
// settings it is written with.
class TExcelOptionsDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  // options: the working copy; modelFileName: the open model's file, empty when never saved.
  TExcelOptionsDlgForm(VExcelOptions& options, const std::string& modelFileName,
                       QWidget* parent = nullptr);

  // Edits a copy of options, given back only on OK. True on OK.
  static bool Execute(VExcelOptions& options, const std::string& modelFileName,
                      QWidget* parent = nullptr);

 private:
  void Browse();

  std::string modelFileName_;
  QLineEdit* fileName_;
};

}  // namespace brantor
