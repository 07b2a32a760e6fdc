/*
 * Runs each dialog modally over the current parent and hands its outcome back in plain types. The
 * PISCES dialogs are built here and read after exec, with text converted between std::string and
 * QString; the others go through their form's static Execute.
 */
#include "app/qt_model_dialogs.h"

#include "dialogs/export_pisces_dialog.h"
#include "dialogs/import_pisces_dialog.h"
#include "dialogs/pisces_messages_dialog.h"
#include "dialogs/set_password_dialog.h"
#include "dialogs/test_data/test_data_create_dialog.h"
#include "dialogs/test_data/test_data_update_dialog.h"

namespace brantor {

std::optional<TPISCESFileChoice> TQtModelDialogs::ImportPISCES(const std::string& folder) {
  TImportPISCESDlgForm dialog(QString::fromStdString(folder), parent_);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // Version is not set here, so it keeps the struct's default, the first export version.
  return TPISCESFileChoice{dialog.FileName().toStdString(), dialog.Password().toStdString()};
}

std::optional<TPISCESFileChoice> TQtModelDialogs::ExportPISCES(const std::string& folder,
                                                               const std::string& fileName) {
  TExportPISCESDlgForm dialog(QString::fromStdString(folder), parent_);
  // The name must be set before exec, which returns only once the user has finished.
  dialog.SetFileName(QString::fromStdString(fileName));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // The values follow the field order of TPISCESFileChoice; swapping the two strings would still
  // compile.
  return TPISCESFileChoice{dialog.FileName().toStdString(), dialog.Password().toStdString(),
                           dialog.Version()};
}

void TQtModelDialogs::ShowPISCESMessages(const std::string& caption, const std::string& message,
                                         const std::vector<std::string>& lines) {
  TPISCESMsgDlgForm::Execute(caption, message, lines, parent_);
}

bool TQtModelDialogs::SetPassword(std::string& password) {
  return TSetPasswordDlgForm::Execute(password, parent_);
}

bool TQtModelDialogs::CreateTestData(VData& data) {
  return TTestDataCreateDlgForm::Execute(data, parent_);
}

bool TQtModelDialogs::UpdateTestData(VModel& model) {
  return TTestDataUpdateDlgForm::Execute(model, parent_);
}

}  // namespace brantor
