#pragma once

#include <QString>
#include <string>

#include "core/settings/category_registry.h"
#include "ui/forms/brantor_dialog.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace brantor {

class VDefaultCategories;

// Edits one category registry, its category names and each category's values, on a working
// copy. OK writes the registry's file; when it cannot be written the dialog says why and stays
// open, the registry and its file unchanged.
class TCategorySetupDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  // defaults: what the Defaults button applies (not owned).
  TCategorySetupDlgForm(VCategoryRegistry& registry, const VDefaultCategories& defaults,
                        QWidget* parent = nullptr);

  // True on OK, the registry and its file then updated.
  static bool Execute(const QString& title, VCategoryRegistry& registry,
                      const VDefaultCategories& defaults, QWidget* parent = nullptr);

 protected:
  bool Validate() override;

 private:
  // A list with its edit and its Add, Replace and Delete buttons.
  struct TListGroup {
    QListWidget* List;
    QLineEdit* Edit;
    QPushButton* Add;
    QPushButton* Replace;
    QPushButton* Delete;
  };
  QWidget* NewListGroup(TListGroup& group, const char* listName, const char* editName,
                        const char* buttonPrefix);

  void FillCategories();
  void FillValues();
  void UpdateCategoryButtons();
  void UpdateValueButtons();
  static void UpdateButtons(const TListGroup& group);
  void AddCategory();
  void ReplaceCategory();
  void DeleteCategory();
  void AddValue();
  void ReplaceValue();
  void DeleteValue();
  void ApplyDefaults();
  std::string SelectedCategory() const;

  VCategoryRegistry& registry_;
  VCategoryRegistry working_{"Temp"};
  const VDefaultCategories& defaults_;
  TListGroup categories_{};
  TListGroup values_{};
};

}  // namespace brantor
