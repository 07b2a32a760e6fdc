#pragma once

#include <vector>

#include "dialogs/pisces_file_dialog.h"
#include "files/pisces/pisces_export_versions.h"

class QRadioButton;

namespace brantor {

// "PISCES Export": the PISCES file to write, its password and, where more than one is written,
// the version.
class TExportPISCESDlgForm : public VPISCESFileDialog {
  Q_OBJECT

 public:
  // folder is where the file dialog starts when no name is typed.
  explicit TExportPISCESDlgForm(const QString& folder, QWidget* parent = nullptr);

  TPISCESVersion Version() const;

 protected:
  QString ChooseFile() override;

 private:
  QString folder_;
  std::vector<QRadioButton*> versions_;  // in the order of PISCESExportVersions
};

}  // namespace brantor
