#pragma once

#include <string>

#include "ui/forms/brantor_dialog.h"

class QLineEdit;
class QVBoxLayout;

namespace brantor {

class VFileDialogs;

// The frame of the spreadsheet import and export dialogs: a line of instructions, the
// workbook's file name with a "..." button that asks for it, what the dialog adds, then "OK"
// and "Cancel".
class TWorkbookFileDialog : public TBrantorDialog {
  Q_OBJECT

 public:
  // The name typed or chosen, without surrounding blanks.
  std::string FileName() const;
  void SetFileName(const std::string& fileName);

 protected:
  // save: the file is one to write, else one to read.
  TWorkbookFileDialog(const QString& caption, const QString& instructions, bool save,
                      VFileDialogs& fileDialogs, QWidget* parent);

  // Widgets placed below the file name.
  void AddBelow(QWidget* widget);

 private:
  void Browse();

  VFileDialogs& fileDialogs_;
  bool save_;
  QVBoxLayout* layout_;
  QLineEdit* fileName_;
};

}  // namespace brantor
