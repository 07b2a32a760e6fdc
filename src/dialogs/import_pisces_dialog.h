#pragma once

#include "dialogs/pisces_file_dialog.h"

namespace brantor {

// "PISCES Import": the PISCES file to import and its password.
class TImportPISCESDlgForm : public VPISCESFileDialog {
  Q_OBJECT

 public:
  // folder is where the file dialog starts.
  explicit TImportPISCESDlgForm(const QString& folder, QWidget* parent = nullptr);

 protected:
  QString ChooseFile() override;

 private:
  QString folder_;
};

}  // namespace brantor
