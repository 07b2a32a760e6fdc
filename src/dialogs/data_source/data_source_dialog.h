#pragma once

#include <string>

#include "core/model/data_source/data_source.h"
#include "dialogs/data_source/data_file_source.h"
#include "ui/forms/brantor_dialog.h"

class QComboBox;
class QListWidget;

namespace brantor {

class TGridView;

// Edits the PISCES files a model's data source reads and how a refresh matches and updates
// them, on a working copy: the source changes only on OK, when entries left without a file name
// are dropped.
class TDataSourceDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  // modelFolder is the open model file's folder, empty while the model was never saved.
  TDataSourceDlgForm(VDataSource& source, std::string modelFolder, QWidget* parent = nullptr);

  // True when the user confirmed with OK and source was updated.
  static bool Execute(VDataSource& source, const std::string& modelFolder,
                      QWidget* parent = nullptr);

 protected:
  bool Validate() override;

 private:
  QWidget* NewFilesPage();
  QWidget* NewSetupPage();
  void Load();
  void DressEditor(QWidget& editor, const QModelIndex& index);
  // The chosen file's name as the entry keeps it, or empty when the user cancelled.
  std::string ChooseFile(const std::string& currentName) const;
  void AddFile();
  void BrowseFile(int record);
  void DeleteFile();
  void TickUnitFields(bool ticked);

  VDataSource& source_;
  std::string modelFolder_;
  VDataSource working_;
  TdsDataFile files_;
  TGridView* grid_;
  QListWidget* unitAttributes_;
  QComboBox* cbPropertyRef_;
  QComboBox* cbUnitRef_;
};

}  // namespace brantor
