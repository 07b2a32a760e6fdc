#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sheets/reports/dcf_worksheet.h"

class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;
class QTabWidget;
class QToolButton;

namespace brantor {

class TDateEdit;
struct TDCFInput;
class TDCFDrillDown;
class TDCFRowEditor;
class TDCFRowMenu;
class TDCFRowValuations;
class TDCFController;
class TDCFGridModel;
class TDCFGridView;
class TIntervalCombo;
class TMoneyEdit;
class TPercentEdit;
class VCustomDCFBuilder;
class VCustomPortfolio;
class VDCF;
class VDCFGoalSeek;
class VProgress;
class VProperty;
struct VModelOptions;

// The discounted cash flow of one property or portfolio: its inputs and results above the period
// grid, recalculated on F9, re-levelled by the detail slider, searched for the purchase price of a
// target IRR and exported to a worksheet. Every input it stores goes straight into the DCF the
// investment owns, so a recalculation's settings stay even when the dialog is then cancelled; a
// changed one marks the model changed as it is stored.
class TDCFDlgForm : public QDialog {
  Q_OBJECT

 public:
  explicit TDCFDlgForm(QWidget* parent = nullptr);
  ~TDCFDlgForm() override;

  // True when the user closed the DCF with "Close"; false, showing nothing, when the DCF cannot
  // be built. Nothing is owned; the options are the model's.
  // editAssumptions is what "Assumptions..." opens on the property, true when confirmed;
  // without it the button is hidden.
  static bool ExecuteProperty(VProperty& property, const VModelOptions& options,
                              VProgress& progress, QWidget* parent = nullptr,
                              std::function<bool(VProperty&)> editAssumptions = {});
  static bool ExecutePortfolio(VCustomPortfolio& portfolio, const VModelOptions& options,
                               VProgress& progress, QWidget* parent = nullptr);

  // Shows a built DCF; none of the three is owned.
  void Bind(VDCF& dcf, VCustomDCFBuilder& builder, TDCFController& controller,
            const std::string& currencyCode, const VModelOptions& options);

  // Shown above the grid and on the Goal Seek page where the totals add up several currencies
  // unconverted; nothing when empty.
  void SetTotalsCaption(const std::string& caption);
  void LoadInputs();
  void StoreInputs();
  // Builds, or projects when "Projections" is ticked, then shows the grid and the results, also
  // when the build fails and the sheet is empty.
  void Recalculate();
  void ShowResults();
  void ChangeLevelOfDetail(int level);
  // The goal seek's starting point: the DCF's IRR and the price its last build paid.
  void LoadGoalSeek();
  void FindPurchasePrice();
  void FindIRR();
  void UpdatePurchasePrice();
  // The DCF as a workbook, opened on the desktop under the name set (DCFWorkbookTitle).
  void SetWorkbookTitle(std::string title) { workbookTitle_ = std::move(title); }
  void ExportToWorksheet();

  TDCFGridModel& GridModel() const { return *gridModel_; }
  TDCFGridView& Grid() const { return *grid_; }
  // The grid's pop-up menus and the drill-down, editors and valuations behind them; null until
  // bound.
  const TDCFDrillDown* DrillDown() const { return drillDown_.get(); }
  const TDCFRowMenu* RowMenu() const { return rowMenu_.get(); }
  const TDCFRowValuations* RowValuations() const { return rowValuations_.get(); }

 private:
  QWidget* BuildTopPanel();
  QWidget* BuildCashflowPage();
  QWidget* BuildGoalSeekPage();
  void ConnectControls();
  // Runs work with a progress window and the hourglass.
  template <typename Work>
  auto WithProgress(Work work);
  // Runs work that rebuilds or re-selects the sheet while the grid shows nothing; the grid then
  // shows the new rows, at the place it was where they reach.
  template <typename Work>
  auto RebuildingSheet(Work work);
  template <typename Work>
  bool SeekingGoal(Work work);
  // Runs change on the DCF's settings, marking the model changed when an input differs after.
  template <typename Change>
  void ChangeInputs(Change change);

  VDCF* dcf_ = nullptr;
  std::string workbookTitle_ = DCFWorkbookTitle("");
  VCustomDCFBuilder* builder_ = nullptr;
  TDCFController* controller_ = nullptr;
  std::unique_ptr<VDCFGoalSeek> goalSeek_;
  std::unique_ptr<TDCFDrillDown> drillDown_;
  std::unique_ptr<TDCFRowEditor> rowEditor_;
  std::unique_ptr<TDCFRowValuations> rowValuations_;
  std::unique_ptr<TDCFRowMenu> rowMenu_;
  std::string currencyCode_;
  bool loading_ = false;
  std::vector<TDCFInput> inputs_;

  QAction* fileRecalc_;
  QLabel* pnlTop_;
  QPushButton* btnGlobalAssumptions_;
  QPushButton* btnExcel_;
  QToolButton* btnRecalc_;
  QSlider* lod_;
  QCheckBox* btnProjections_;
  QTabWidget* pages_;
  TDateEdit* startDate_;
  TDateEdit* exitDate_;
  TIntervalCombo* interval_;
  TPercentEdit* discountRate_;
  TPercentEdit* financeRate_;
  TPercentEdit* reinvestRate_;
  TMoneyEdit* cif_;
  TMoneyEdit* cof_;
  TMoneyEdit* npv_;
  TPercentEdit* irr_;
  TPercentEdit* mirr_;
  QCheckBox* calcRentalValue_;
  QCheckBox* calcRentalRate_;
  QCheckBox* calcZoneARate_;
  TPercentEdit* gsIRR_;
  TMoneyEdit* gsPurchasePrice_;
  QLabel* totalsCaption_;
  QLabel* gsTotalsCaption_;
  TDCFGridModel* gridModel_ = nullptr;
  TDCFGridView* grid_;
};

}  // namespace brantor
