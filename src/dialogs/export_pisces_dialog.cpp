/*
 * Offers a radio button for each PISCES version that can be written and asks for the file to save.
 * Buttons and version list share one order, so the checked button's index is also the index of its
 * version.
 */
#include "dialogs/export_pisces_dialog.h"

#include <QFileDialog>
#include <QRadioButton>

namespace brantor {

TExportPISCESDlgForm::TExportPISCESDlgForm(const QString& folder, QWidget* parent)
    : VPISCESFileDialog("PISCES Export", parent), folder_(folder) {
  const std::vector<TPISCESVersion>& versions = PISCESExportVersions();
  for (TPISCESVersion version : versions) {
    auto* button = new QRadioButton(QString::fromStdString(PISCESVersionCaption(version)));
    button->setObjectName(button->text());
    // A choice of one is no choice.
    button->setVisible(versions.size() > 1);
    AddBelow(button);
    versions_.push_back(button);
  }
  // Needs a list with at least one version. The first is the default, and it is checked even when
  // its lone button is hidden.
  versions_.front()->setChecked(true);
}

TPISCESVersion TExportPISCESDlgForm::Version() const {
  for (size_t i = 0; i < versions_.size(); ++i)
    if (versions_[i]->isChecked()) return PISCESExportVersions()[i];
  return PISCESExportVersions().front();
}

QString TExportPISCESDlgForm::ChooseFile() {
  QFileDialog dialog(this, "Save As", FileName().isEmpty() ? folder_ : FileName(),
                     "PISCES Files [*.pie; *.cpi] (*.pie *.cpi *.PIE *.CPI)");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // A name typed without an extension gets this one: "plan" comes back as "plan.pie".
  dialog.setDefaultSuffix("pie");
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

}  // namespace brantor
