#pragma once

#include <QString>

#include "ui/grid/grid_actions.h"
#include "ui/system/view_form.h"

class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QToolButton;

namespace brantor {

class TBrantorCustomController;
class TGridDataSource;
class TGridView;

// A lower-panel view over one grid data source: a captioned panel with its hint, the Quick Edit
// toggle and the Add button above the grid, the grid's add, edit and delete actions, and edits
// in the grid marking the model changed. A view adds its own controls to the button bar.
class TGridViewForm : public TViewForm {
  Q_OBJECT

 public:
  struct TTexts {
    QString Caption;
    QString Hint;
    QString AddHint;
    QString NewItemPrompt;
  };

  void SetQuickEdit(bool on) override;
  void SetGridFont(const QString& fontName, int fontSize) override;

  TGridView& Grid() const { return *grid_; }
  TGridActions& Actions() const { return *actions_; }
  QMenu& PopupMenu() const { return actions_->PopupMenu(); }

 protected:
  // source: owned by the view from here on.
  TGridViewForm(QWidget* owner, TGridDataSource* source, const TTexts& texts);

  // The grid's commands: what Add and Edit open; Modified is filled in here.
  void SetCommands(TGridActions::TCommands commands);
  QHBoxLayout& ButtonBar() const { return *bar_; }
  QGroupBox& Panel() const { return *panel_; }
  // Reads the bound list again and focuses its first record.
  void Rebind();
  // Whether the grid may show its new-item row in quick edit.
  virtual bool CanAddInGrid() const { return true; }

  // Asked at every use: a view never holds on to a controller that may have gone.
  static TBrantorCustomController& Controller();

 private:
  TGridDataSource* source_;
  QGroupBox* panel_;
  QHBoxLayout* bar_;
  QToolButton* btnQuickEdit_;
  QPushButton* btnAdd_;
  TGridView* grid_;
  TGridActions* actions_ = nullptr;
  QString newItemPrompt_;
};

}  // namespace brantor
