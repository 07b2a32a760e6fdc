#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace brantor {

class TDateEdit;
class TdsRunningYield;
class TFormattedEdit;
class TGridView;
class TMoneyEdit;
class TPercentEdit;
class TValuationWork;
class VCustomPortfolio;
class VProgress;
class VProperty;
struct VModelOptions;

// The capital valuation of one property or portfolio: its values, costs and yields, and its
// running yields by date. A typed yield, running yield or date values the investment afresh on a
// working copy, which "Close" gives back with the date and the single-yield mode.
class TValuationDlgForm : public QDialog {
  Q_OBJECT

 public:
  explicit TValuationDlgForm(QWidget* parent = nullptr);
  ~TValuationDlgForm() override;

  // Values the investment at its date and shows it; true when the user closed with "Close" and
  // the valuation was given back. False, showing nothing, when the valuation fails or the
  // portfolio's run is cancelled.
  static bool ExecuteProperty(VProperty& property, const VModelOptions& options,
                              QWidget* parent = nullptr);
  static bool ExecutePortfolio(VCustomPortfolio& portfolio, const VModelOptions& options,
                               VProgress& progress, QWidget* parent = nullptr);

  // Shows work, opened; not owned.
  void Bind(TValuationWork& work);
  // Gives the work back to its investment, as "Close" does.
  void Store();

 private:
  QWidget* NewValuesPage();
  QWidget* NewRunningYieldsPage();
  void ConnectControls();
  // act runs when what was typed into edit is read.
  void OnTyped(TFormattedEdit* edit, void (TValuationDlgForm::*act)());
  void ShowValuation();
  // A portfolio's revaluation lets the window repaint while the running yields are rebuilt: the
  // grid shows none until the work is done, then the new valuation.
  void Revalue(const std::function<void()>& work);
  void ShowValues();

  void EquivalentYieldExit();
  void TrueEquivalentYieldExit();
  void InitialYieldExit();
  void ReversionaryYieldExit();
  void ValuationDateExit();
  void SayExit();
  // Values the running yield the grid stored, if it has not been valued yet.
  void RunningYieldEdited();
  // Says why a yield typed on the running yield at index left the valuation as it was.
  void WarnNoIncome(int index);
  void LockedClicked();
  void UpdateValuationClicked(bool ticked);
  void Recalc();
  // The income behind the equivalent (or, true, the true equivalent) yield as a report.
  void ViewEquivalentYield(bool trueYield);

  TValuationWork* work_ = nullptr;
  // The record whose yield the grid stored and the window has not valued yet, or -1.
  int storedRunningYield_ = -1;
  QTabWidget* pages_;
  TMoneyEdit* gross_;
  TMoneyEdit* purchasersCosts_;
  TMoneyEdit* capitalExpenditure_;
  TMoneyEdit* net_;
  TMoneyEdit* sellersCosts_;
  TMoneyEdit* netNet_;
  TMoneyEdit* say_;
  QCheckBox* locked_;
  TPercentEdit* initialYield_;
  TPercentEdit* reversionaryYield_;
  TPercentEdit* equivalentYield_;
  TPercentEdit* trueEquivalentYield_;
  QCheckBox* updateValuation_;
  TDateEdit* valuationDate_;
  TdsRunningYield* yields_;
  TGridView* yieldsGrid_;
  // Shown where the totals add up several currencies unconverted.
  QLabel* totalsCaption_;
};

}  // namespace brantor
