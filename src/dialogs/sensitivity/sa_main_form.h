#pragma once

#include <memory>

#include "ui/forms/brantor_dialog.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace brantor {

class TdsSAVariables;
class TFrozenTableView;
class TGridView;
class TSACategory;
class TSACustomDialogs;
class TSAFloatPanelForm;
class TSAModel;
class TSAPage;
class TSAPageModel;
class TSASetup;
class TVerticalLabel;

// "Sensitivity Analysis": a setup page choosing one or two categories of the model, their steps
// and items, and the results; a results page showing the matrix computed from that choice under
// the program's progress window; and its report. The model puts back every value it moves, so
// the window never changes the property.
class TSAMainForm : public TBrantorDialog {
  Q_OBJECT

 public:
  // model and callback are not owned; without a callback nothing is reported.
  TSAMainForm(TSAModel& model, TSACustomDialogs* callback, QWidget* parent = nullptr);
  ~TSAMainForm() override;

  // The matrix last computed, or null.
  const TSAPage* Page() const { return page_.get(); }

  // "Setup", "Calculate" and "Report".
  void ShowSetup();
  // Checks the choice and computes the matrix, then shows it; false, staying on the setup page,
  // when the choice is refused or the run cancelled.
  bool ShowResults();
  void Report();

 private:
  QWidget* NewSetupPage();
  QWidget* NewResultsPage();
  void FillCategories();
  void FillResults();
  void CategoryChosen(int row);
  void CategoryChecked(QListWidgetItem* item);
  void ShowCategory(TSACategory& category);
  // The panel's step and the grid's flags into the category being edited.
  void StoreCategory();
  void UpdateSetupControls();
  bool CheckSelection();
  bool Calculate();
  void DisplayPage();
  void Inform(const std::string& text);

  TSAModel& model_;
  TSACustomDialogs* callback_;
  std::unique_ptr<TSASetup> setup_;
  std::unique_ptr<TSAPage> page_;
  TSACategory* current_ = nullptr;

  QToolButton* setupButton_;
  QToolButton* resultsButton_;
  QStackedWidget* pages_;
  QListWidget* categories_;
  QLabel* variablesLabel_;
  TGridView* varGrid_;
  TdsSAVariables* variables_;
  TSAFloatPanelForm* floatPanel_;
  QCheckBox* swapAxes_;
  QCheckBox* adjustAll_;
  QPushButton* all_;
  QPushButton* none_;
  QListWidget* results_;
  TFrozenTableView* grid_;
  TSAPageModel* pageModel_;
  QLabel* colHeader_;
  TVerticalLabel* rowHeader_;
  QLabel* resultCaption_;
  QLabel* message_;
  QPushButton* close_;
  QPushButton* report_;
};

}  // namespace brantor
