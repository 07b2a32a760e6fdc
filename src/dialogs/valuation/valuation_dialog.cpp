/*
 * Runs the valuation window on a TValuationWork, which holds the valuation and does the
 * calculating. The Execute methods build the work, ShowWork opens it, binds it to the form and
 * stores it when the form is accepted. Between those, each typed value goes to a handler that asks
 * the work for a new valuation and then copies the result back into the controls. A yield typed in
 * the grid takes a longer way: its record is remembered in storedRunningYield_ and valued by
 * RunningYieldEdited. Bind must come before any handler runs, since the handlers use work_
 * unchecked.
 */
#include "dialogs/valuation/valuation_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "core/model/container/data.h"
#include "core/model/investment/custom_portfolio.h"
#include "core/model/investment/property.h"
#include "dialogs/valuation/running_yield_source.h"
#include "dialogs/valuation/valuation_work.h"
#include "engine/valuation/portfolio_valuation_builder.h"
#include "engine/valuation/property_valuation_builder.h"
#include "reports/driver/report_driver.h"
#include "reports/preview/report_show_command.h"
#include "ui/editors/date_edit.h"
#include "ui/editors/editor_text.h"
#include "ui/editors/money_edit.h"
#include "ui/editors/percent_edit.h"
#include "ui/forms/push_button.h"
#include "ui/forms/typed_text.h"
#include "ui/forms/window_teardown.h"
#include "ui/grid/grid_view.h"
#include "ui/grid/kept_view_place.h"
#include "ui/grid/rebuildable_model.h"
#include "ui/guards/busy_cursor.h"
#include "ui/guards/slot_guard.h"
#include "ui/prompts/message_boxes.h"
#include "ui/system/brantor_system.h"
#include "ui/system/model_change.h"

namespace brantor {

namespace {

// The editor's type is a parameter so that amounts, yields and the date share one look and each
// gets the object name by which it can be found.
template <typename Edit>
Edit* NewEdit(const char* name, QWidget* parent) {
  auto* edit = new Edit(parent);
  edit->setObjectName(name);
  edit->setAlignment(Qt::AlignRight);
  edit->setMinimumWidth(120);
  return edit;
}

TMoneyEdit* NewAmount(const char* name, QWidget* parent, bool enabled) {
  auto* edit = NewEdit<TMoneyEdit>(name, parent);
  edit->setReadOnly(!enabled);
  return edit;
}

QToolButton* NewEllipsis(const char* name, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText("...");
  MarkBesideField(*button);
  return button;
}

// Whether the yield typed into edit shows as held does: the yield shown, typed again, means the
// yield held, not its rounding.
bool TypedAsShown(TPercentEdit& edit, double held) {
  // Value() is called for its effect on the editor, its result being dropped, and the text is
  // compared only afterwards. With a two-decimal format, for example, a held 5.4321% shows as
  // 5.43%, and typing 5.43% again counts as unchanged.
  edit.Value();
  return edit.text().toStdString() == edit.TextOf(held);
}

// Opens the work before the form is made, so a failed or cancelled valuation returns without a
// window. The form is a local here and the work belongs to the caller, so the work outlives the
// form that points to it.
bool ShowWork(TValuationWork& work, const char* caption, QWidget* parent) {
  if (!work.Open()) return false;
  // Opening stored a new valuation: the figures behind the window show it, in columns that fit.
  if (TBrantorSystem* system = FindBrantorSystem()) system->Controller().RefreshPortfolioView();
  TValuationDlgForm form(parent);
  form.setWindowTitle(caption);
  form.Bind(work);
  // Only accept(), which the Close button calls, leads to Store. Leaving by Escape or the title
  // bar rejects the dialog, and the work is not given back.
  if (form.exec() != QDialog::Accepted) return false;
  form.Store();
  return true;
}

}  // namespace

TValuationDlgForm::TValuationDlgForm(QWidget* parent)
    : QDialog(parent),
      pages_(new QTabWidget(this)),
      gross_(NewAmount("Gross", this, false)),
      purchasersCosts_(NewAmount("PurchasersCosts", this, false)),
      capitalExpenditure_(NewAmount("CapitalExpenditure", this, false)),
      net_(NewAmount("Net", this, false)),
      sellersCosts_(NewAmount("SellersCosts", this, false)),
      netNet_(NewAmount("NetNet", this, false)),
      say_(NewAmount("Say", this, true)),
      locked_(new QCheckBox("Locked", this)),
      initialYield_(NewEdit<TPercentEdit>("InitialYield", this)),
      reversionaryYield_(NewEdit<TPercentEdit>("ReversionaryYield", this)),
      equivalentYield_(NewEdit<TPercentEdit>("EquivalentYield", this)),
      trueEquivalentYield_(NewEdit<TPercentEdit>("TrueEquivalentYield", this)),
      updateValuation_(new QCheckBox("Update Valuation with Single Yield", this)),
      valuationDate_(NewEdit<TDateEdit>("ValuationDate", this)),
      yields_(new TdsRunningYield(this)),
      yieldsGrid_(new TGridView(this)),
      totalsCaption_(new QLabel(this)) {
  setObjectName("ValuationDlgForm");
  setWindowTitle("Valuation");
  setStyleSheet("QDialog#ValuationDlgForm { background: white; }");
  for (TMoneyEdit* disabled : {purchasersCosts_, capitalExpenditure_, sellersCosts_})
    disabled->setEnabled(false);
  locked_->setObjectName("btnLocked");
  updateValuation_->setObjectName("UpdateValuation");

  auto* top = new QHBoxLayout;
  auto* close = new QPushButton("Close", this);
  close->setObjectName("btnClose");
  // As the default button, Close answers Enter when no other control takes the key.
  close->setDefault(true);
  auto* recalc = new QPushButton("Recalc (F9)", this);
  recalc->setObjectName("btnRecalc");
  top->addWidget(close);
  top->addWidget(recalc);
  top->addSpacing(16);
  totalsCaption_->setObjectName("TotalsCaption");
  top->addWidget(totalsCaption_);
  top->addStretch(1);
  // A running yield the grid has just stored is valued before the window acts. Read here too, as
  // Close, Recalc and F9 are also started by code (tests, macros), where no press is read first.
  ConnectActing(close, &QPushButton::clicked, this, [this] {
    // The pending yield has to be valued before accept() ends exec(), because Store follows
    // directly and would otherwise give back figures that leave it out.
    RunningYieldEdited();
    accept();
  });
  ConnectActing(recalc, &QPushButton::clicked, this, [this] {
    RunningYieldEdited();
    Recalc();
  });
  auto* f9 = new QShortcut(Qt::Key_F9, this);
  ConnectActing(f9, &QShortcut::activated, this, [this] {
    RunningYieldEdited();
    Recalc();
  });

  pages_->setObjectName("PageControl");
  pages_->addTab(NewValuesPage(), "Values");
  pages_->addTab(NewRunningYieldsPage(), "Running Yields");
  pages_->widget(0)->setObjectName("cxTabSheet1");
  pages_->widget(1)->setObjectName("cxTabSheet2");
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(pages_, 1);
  ConnectControls();
}

// The child widgets are deleted later, by the base class destructor, when this class's own part of
// the object is gone. They are silenced first so that no signal of theirs reaches a handler by
// then.
TValuationDlgForm::~TValuationDlgForm() {
  QuietenForTeardown(*this);
}

QWidget* TValuationDlgForm::NewValuesPage() {
  auto* page = new QWidget(this);
  auto* values = new QGroupBox("Values", page);
  auto* valueForm = new QFormLayout(values);
  valueForm->addRow("Gross:", gross_);
  valueForm->addRow("Purchaser's Costs:", purchasersCosts_);
  valueForm->addRow("Capital Expenditure:", capitalExpenditure_);
  valueForm->addRow("Net:", net_);
  valueForm->addRow("Seller's Costs:", sellersCosts_);
  valueForm->addRow("Net Net:", netNet_);
  auto* sayRow = new QHBoxLayout;
  sayRow->addWidget(say_);
  sayRow->addWidget(locked_);
  valueForm->addRow("Say:", sayRow);

  auto* yields = new QGroupBox("Yields", page);
  auto* yieldForm = new QFormLayout(yields);
  yieldForm->addRow("Initial:", initialYield_);
  yieldForm->addRow("Reversionary:", reversionaryYield_);
  const auto withEllipsis = [&](const char* label, QWidget* edit, QToolButton* button) {
    auto* row = new QHBoxLayout;
    row->addWidget(edit);
    row->addWidget(button);
    yieldForm->addRow(label, row);
  };
  QToolButton* eqYield = NewEllipsis("btnEqYield", yields);
  QToolButton* trueEqYield = NewEllipsis("btnTrueEqYield", yields);
  withEllipsis("Equivalent:", equivalentYield_, eqYield);
  withEllipsis("True Equivalent:", trueEquivalentYield_, trueEqYield);
  yieldForm->addRow(updateValuation_);
  ConnectGuarded(eqYield, &QToolButton::clicked, this, [this] { ViewEquivalentYield(false); });
  ConnectGuarded(trueEqYield, &QToolButton::clicked, this, [this] { ViewEquivalentYield(true); });

  auto* date = new QGroupBox("Valuation Date", page);
  auto* dateForm = new QFormLayout(date);
  dateForm->addRow("Date:", valuationDate_);

  auto* right = new QVBoxLayout;
  right->addWidget(yields);
  right->addWidget(date);
  right->addStretch(1);
  auto* left = new QVBoxLayout;
  left->addWidget(values);
  left->addStretch(1);
  auto* layout = new QHBoxLayout(page);
  layout->addLayout(left);
  layout->addLayout(right);
  // Sets the keyboard path Say, Locked, Initial yield explicitly, as the default order follows the
  // creation of the widgets rather than the layout.
  setTabOrder(say_, locked_);
  setTabOrder(locked_, initialYield_);
  return page;
}

QWidget* TValuationDlgForm::NewRunningYieldsPage() {
  auto* page = new QWidget(this);
  yieldsGrid_->setObjectName("tvYields");
  yieldsGrid_->SetSource(yields_);
  yieldsGrid_->SetQuickEdit(true, false, {});
  yieldsGrid_->setAlternatingRowColors(true);
  yieldsGrid_->SetSortable(false);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(yieldsGrid_);
  return page;
}

// Connects through the common base TFormattedEdit, so money, percent and date editors all use it.
// The busy cursor lasts for the whole of act.
void TValuationDlgForm::OnTyped(TFormattedEdit* edit, void (TValuationDlgForm::*act)()) {
  ConnectGuarded(edit, &TFormattedEdit::Taken, this, [this, act] {
    TBusyCursor busy;
    (this->*act)();
  });
}

void TValuationDlgForm::ConnectControls() {
  OnTyped(equivalentYield_, &TValuationDlgForm::EquivalentYieldExit);
  OnTyped(trueEquivalentYield_, &TValuationDlgForm::TrueEquivalentYieldExit);
  OnTyped(initialYield_, &TValuationDlgForm::InitialYieldExit);
  OnTyped(reversionaryYield_, &TValuationDlgForm::ReversionaryYieldExit);
  OnTyped(valuationDate_, &TValuationDlgForm::ValuationDateExit);
  OnTyped(say_, &TValuationDlgForm::SayExit);
  // The clicked signal comes from the user's action and not from setChecked, so Bind and
  // ShowValues can set the two boxes without starting a valuation.
  ConnectGuarded(locked_, &QCheckBox::clicked, this, [this] { LockedClicked(); });
  ConnectGuarded(updateValuation_, &QCheckBox::clicked, this,
                 [this](bool ticked) { UpdateValuationClicked(ticked); });
  // Acted on once the grid has stored the typed yield and closed its editor.
  yields_->OnChange = [this](TGridDataSource&) {
    // The cell typed into is still current: Tab or Enter move on only once it is stored.
    storedRunningYield_ = yieldsGrid_->FocusedRecord();
    // Queued, so it runs from the event loop after the grid has finished with the edit. With this
    // window as context, a call still waiting when the window is destroyed is dropped.
    QMetaObject::invokeMethod(
        this, [this] { Guarded([this] { RunningYieldEdited(); }); }, Qt::QueuedConnection);
  };
}

bool TValuationDlgForm::ExecuteProperty(VProperty& property, const VModelOptions& options,
                                        QWidget* parent) {
  // The builder and the work live on this stack frame. That is long enough, because ShowWork
  // returns only after the modal window has closed.
  VPropertyValuationBuilder builder(property);
  TValuationWork work(property, property.GetValuationSettings(), builder, options);
  return ShowWork(work, "Property Valuation", parent);
}

bool TValuationDlgForm::ExecutePortfolio(VCustomPortfolio& portfolio, const VModelOptions& options,
                                         VProgress& progress, QWidget* parent) {
  VPortfolioValuationBuilder builder(portfolio, progress);
  // The settings come from the model held by VData, not from the portfolio passed in, whereas a
  // property brings its own.
  TValuationWork work(portfolio, VData::Instance().Model.Portfolio.ValuationSettings, builder,
                      options);
  return ShowWork(work, "Portfolio Valuation", parent);
}

// Keeps only the address of work, so work must outlive the form's use of it. The currency is set
// on all seven amounts before ShowValuation fills them.
void TValuationDlgForm::Bind(TValuationWork& work) {
  work_ = &work;
  VInvestment& investment = work.Investment();
  const std::string currency = investment.GetAmountCurrencyCode();
  const std::string caption = investment.MixedTotalsCaption();
  totalsCaption_->setText(QString::fromStdString(caption));
  totalsCaption_->setVisible(!caption.empty());
  for (TMoneyEdit* amount :
       {gross_, purchasersCosts_, capitalExpenditure_, net_, sellersCosts_, netNet_, say_})
    amount->SetCurrency(currency);
  // Without a date on the work, the editor is left as it was.
  if (work.Date > 0) valuationDate_->SetValue(work.Date);
  updateValuation_->setChecked(work.Investment().UseSingleYield);
  ShowValuation();
}

void TValuationDlgForm::Store() {
  work_->Store(updateValuation_->isChecked());
}

// Copies the held valuation into every editor of the Values page. Handlers also use it to put back
// the held figures over an entry that changed nothing or was refused.
void TValuationDlgForm::ShowValues() {
  const VValuation& valuation = work_->Valuation;
  const std::pair<TMoneyEdit*, double> amounts[] = {
      {gross_, valuation.Gross},
      {purchasersCosts_, valuation.PurchaseCosts.PurchasersCosts.Total},
      {capitalExpenditure_, valuation.CapitalCosts.Total},
      {net_, valuation.Net},
      {sellersCosts_, valuation.PurchaseCosts.SellersCost.Calculated},
      {netNet_, valuation.NetNet},
      {say_, valuation.NetSay}};
  for (const auto& [edit, value] : amounts) edit->SetValue(Money::FromDouble(value));
  const std::pair<TPercentEdit*, double> yields[] = {
      {initialYield_, valuation.InitialYield},
      {reversionaryYield_, valuation.ReversionaryYield},
      {equivalentYield_, valuation.EquivalentYield},
      {trueEquivalentYield_, valuation.TrueEquivalentYield}};
  for (const auto& [edit, value] : yields) edit->SetValue(value);
  locked_->setChecked(valuation.Locked);
  // Say can be typed only while the valuation is locked, which matches the test in SayExit.
  say_->setEnabled(valuation.Locked);
}

void TValuationDlgForm::ShowValuation() {
  ShowValues();
  // Binds the list again even when it is the same object, which makes the grid re-read rows that
  // the work may have replaced.
  yields_->SetRunningYields(&work_->Valuation.RunningYields);
}

void TValuationDlgForm::EquivalentYieldExit() {
  // Revaluing at the rounded figure would shift the value although nothing was changed, so the
  // held yield is simply shown again.
  if (TypedAsShown(*equivalentYield_, work_->Valuation.EquivalentYield)) return ShowValues();
  Revalue([this] { work_->AtEquivalentYield(equivalentYield_->Value()); });
}

void TValuationDlgForm::TrueEquivalentYieldExit() {
  if (TypedAsShown(*trueEquivalentYield_, work_->Valuation.TrueEquivalentYield))
    return ShowValues();
  Revalue([this] { work_->AtTrueEquivalentYield(trueEquivalentYield_->Value()); });
}

void TValuationDlgForm::InitialYieldExit() {
  // The initial yield rests on the income of the first running yield, so the warning names the
  // date of record 0. ShowValuation follows in either case and replaces the refused yield with the
  // held one.
  if (!work_->AtInitialYield(initialYield_->Value())) WarnNoIncome(0);
  ShowValuation();
}

void TValuationDlgForm::ReversionaryYieldExit() {
  // The reversionary yield rests on the last running yield: with four of them, the warning takes
  // its date from index 3.
  if (!work_->AtReversionaryYield(reversionaryYield_->Value()))
    WarnNoIncome(work_->Valuation.RunningYields.GetCount() - 1);
  ShowValuation();
}

void TValuationDlgForm::WarnNoIncome(int index) {
  const TDateTime from = work_->Valuation.RunningYields.GetItem(index).Date;
  GetBrantorSystem().MessageBoxes().Warning(
      "There is no net income from " + ShowDateText(from) +
      ": no value gives it a yield. The valuation is left as it was.");
}

void TValuationDlgForm::ValuationDateExit() {
  const TDateTime date = valuationDate_->Value();
  // An emptied date would leave the investment undated; the date valued stays.
  if (date > 0) return Revalue([this, date] { work_->MoveDate(date); });
  // Reached when the date was emptied: the date valued goes back into the editor and nothing is
  // revalued.
  if (work_->Date > 0) valuationDate_->SetValue(work_->Date);
  ShowValuation();
}

void TValuationDlgForm::SayExit() {
  // Stores the typed figure without a new valuation; an unlocked valuation ignores it.
  if (work_->Valuation.Locked) work_->SetSay(say_->Value().ToDouble());
}

void TValuationDlgForm::RunningYieldEdited() {
  // Takes the record and clears it in one step, so it is valued once whoever comes first. If
  // record 2 is pending and Close is pressed before the queued call, Close values it and the
  // queued call finds -1 and returns. Clearing it up front also covers a second call made while
  // the warning is open.
  const int record = std::exchange(storedRunningYield_, -1);
  // Besides -1, this drops a record that no longer exists because the list has become shorter
  // since the edit.
  if (record < 0 || record >= yields_->RecordCount()) return;
  TBusyCursor busy;
  // The typed yield is read back from the list, where WriteValue has already put it.
  if (!work_->AtRunningYield(record, yields_->GetValue(record, TdsRunningYield::kYield).toDouble()))
    WarnNoIncome(record);
  // Only the editors are refreshed here; the grid is re-read below, once its place has been noted.
  // The place object must be made before DataChanged and last beyond it.
  ShowValues();
  // The current cell stays where the user left it, the yield refused or not.
  const TKeptViewPlace place(*yieldsGrid_);
  yields_->DataChanged();
}

void TValuationDlgForm::LockedClicked() {
  TBusyCursor busy;
  // The change of lock goes to the work first, since ShowValuation then reads it back to tick the
  // box and to enable or disable Say.
  work_->SetLocked(locked_->isChecked());
  ShowValuation();
}

void TValuationDlgForm::UpdateValuationClicked(bool ticked) {
  // Ticking the box changes no figures yet: its state is read by the next Recalc and by Store.
  if (ticked) return;
  if (!GetBrantorSystem().MessageBoxes().Confirm("Reset values?")) return;
  // The investment's own fields are reset at once, whatever becomes of the window.
  MarkModelChanged();
  TBusyCursor busy;
  // Asked for only after the user has confirmed, and run through Revalue because the reset values
  // the investment again.
  Revalue([this] { work_->ResetSingleYield(); });
}

// As the window shows it: at the yield typed when the single yield is ticked.
void TValuationDlgForm::Recalc() {
  TBusyCursor busy;
  Revalue([this] { work_->Recalculate(updateValuation_->isChecked()); });
}

// Runs work, which may replace the running yields, while the grid is kept off the list, then shows
// the result. The handlers for the equivalent yields, the date, the reset and Recalc all go
// through here.
void TValuationDlgForm::Revalue(const std::function<void()>& work) {
  {
    // The inner block ends the rebuild scope before ShowValuation binds the list; with a single
    // block the new rows would be bound while the source still counted as being rebuilt. The scope
    // also ends if work throws.
    const TRebuildScope rebuilding{yields_};
    work();
  }
  ShowValuation();
}

void TValuationDlgForm::ViewEquivalentYield(bool trueYield) {
  // The yields are solved into a separate valuation, so looking at the report leaves the one in
  // the window as it is. It must live until the report call returns, because the report's income
  // is taken from it.
  VValuation solved;
  {
    TBusyCursor busy;
    // One call fills both incomes, and trueYield only chooses which is reported. The block around
    // it takes the busy cursor away before the report is shown.
    work_->SolveEquivalentYields(solved);
  }
  TBrantorSystem& system = GetBrantorSystem();
  ReportShowCommand show(system.MessageBoxes(), system.FileDialogs());
  if (trueYield)
    system.ReportDriver().IncomeDetailedValuation(solved.TrueEquivalentYieldIncome,
                                                  "True Equivalent Yield", show, work_->Date);
  else
    system.ReportDriver().IncomeDetailedValuation(solved.EquivalentYieldIncome, "Equivalent Yield",
                                                  show, work_->Date);
}

}  // namespace brantor
