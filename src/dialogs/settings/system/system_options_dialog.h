#pragma once

#include "dialogs/settings/system/system_options.h"
#include "ui/forms/brantor_dialog.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace brantor {

class TColourBox;
class TFolderEdit;
class VOptions;

// The installation's settings: the models and PISCES folders and whom they apply to, the report
// logo and colours, and a calculation switch, stored on OK; its buttons open the rounding,
// currency, exchange-rate, defaults and category dialogs, which save their own files at once.
class TSystemOptionsDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  explicit TSystemOptionsDlgForm(VOptions& options, QWidget* parent = nullptr);

  // Over the program's options; true on OK.
  static bool Execute(QWidget* parent = nullptr);

 protected:
  bool Validate() override;

 private:
  QWidget* NewSetupPage();
  QWidget* NewCategoriesPage();
  QWidget* NewFileLocationsPage();
  QWidget* NewReportsPage();
  QWidget* NewCalculationsPage();
  void ShowFolders();
  void BrowseFolder(std::string& folder);
  void BrowseLogo();
  void RestoreDefaultFolders();

  VOptions& options_;
  TSystemOptions kept_;
  TFolderEdit* models_ = nullptr;
  TFolderEdit* pisces_ = nullptr;
  QRadioButton* localUser_ = nullptr;
  QRadioButton* allUsers_ = nullptr;
  QLineEdit* logo_ = nullptr;
  TColourBox* startColour_ = nullptr;
  TColourBox* endColour_ = nullptr;
  QCheckBox* newEqYieldMethod_ = nullptr;
};

}  // namespace brantor
