#pragma once

#include <memory>

#include "ui/system/view_form.h"

class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

namespace brantor {

class TBrantorCustomController;
class VModel;
class TGridActions;
class TGridView;
class TViewObserver;
class TdsProperty;
class VCustomPortfolio;

// The top panel of the main window: the current portfolio's properties with their latest
// values and yields. Moving the focus selects a property; adding, editing and deleting go to
// the controller, reached through the system.
class TPortfolioViewForm : public TViewForm {
  Q_OBJECT

 public:
  TPortfolioViewForm(QWidget* owner, VModel& model);
  ~TPortfolioViewForm() override;

  void SetPortfolio(VCustomPortfolio& portfolio);
  void ClearPortfolio();

  void RefreshView() override;
  void SetQuickEdit(bool on) override;
  void SetGridFont(const QString& fontName, int fontSize) override;

  TGridView& Grid() const { return *tvProperties_; }
  TdsProperty& Source() const { return *source_; }
  QMenu& PopupMenu() const;

 private:
  void FocusedRecordChanged();
  // Reads the portfolio again, the focus staying on its row, or going to the first.
  void Reload();
  void ToggleInclude(int record);
  bool CanAddProperties() const;
  static TBrantorCustomController& Controller();

  VModel& model_;
  TdsProperty* source_;
  QGroupBox* pnlProperties_;
  QLabel* lblName_;
  QPushButton* btnAdd_;
  QLabel* lblAdd_;
  QToolButton* btnQuickEdit_;
  TGridView* tvProperties_;
  TGridActions* actions_;
  std::unique_ptr<TViewObserver> observer_;
};

}  // namespace brantor
