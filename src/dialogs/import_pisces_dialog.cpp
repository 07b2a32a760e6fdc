#include "dialogs/import_pisces_dialog.h"

#include <QFileDialog>

namespace brantor {

TImportPISCESDlgForm::TImportPISCESDlgForm(const QString& folder, QWidget* parent)
    : VPISCESFileDialog("PISCES Import", parent), folder_(folder) {}

QString TImportPISCESDlgForm::ChooseFile() {
  // Upper-case patterns too: names on Linux keep the case they were given.
  return QFileDialog::getOpenFileName(this, "Open", folder_,
                                      "PISCES Files [*.pie; *.cpi] (*.pie *.cpi *.PIE *.CPI);;"
                                      "Uncompressed PISCES Files [*.pie] (*.pie *.PIE);;"
                                      "Compressed PISCES File [*.cpi] (*.cpi *.CPI)");
}

}  // namespace brantor
