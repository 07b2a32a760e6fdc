/*
 * Builds a three-page editor over copies of a portfolio's values and writes them back only after
 * the dialog is accepted. The constructor copies the portfolio, creates the pages, binds their
 * editors to the copies and loads them, and connects the signals last. From then on a typed price
 * or a pressed "Calc" goes to prices_, whose result is shown in the editors of that transaction,
 * while currency changes spread to the money editors and the cost grid together. Costs are edited
 * in costs_, which the grid reads through costSource_.
 */
#include "dialogs/portfolio/portfolio_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/currencies/currency_code.h"
#include "core/currencies/fx_scenario_manager.h"
#include "core/model/container/data.h"
#include "core/model/container/model.h"
#include "core/model/costs/portfolio_cost.h"
#include "core/model/investment/custom_portfolio.h"
#include "core/model/investment/portfolio.h"
#include "core/options/options.h"
#include "core/runtime/progress.h"
#include "dialogs/costs/portfolio_cost_dialog.h"
#include "dialogs/currencies/currency_scenario_dialog.h"
#include "dialogs/currencies/currency_select_dialog.h"
#include "ui/editors/date_edit.h"
#include "ui/editors/enum_combo.h"
#include "ui/editors/field_width.h"
#include "ui/editors/money_edit.h"
#include "ui/forms/form_widgets.h"
#include "ui/forms/named_widget.h"
#include "ui/forms/push_button.h"
#include "ui/forms/section_form.h"
#include "ui/grid/grid_view.h"
#include "ui/guards/slot_guard.h"
#include "ui/progress/progress_factory.h"
#include "ui/prompts/message_boxes.h"
#include "ui/prompts/program_prompts.h"
#include "ui/system/brantor_system.h"

namespace brantor {

namespace {

// Index of "Manual Valuation" in a Price combo; AddTransaction lists it first.
constexpr int kManual = 0;
// Index of the local rates in exchangeRates_; NewDetailsPage adds them before the named scenarios,
// so a named one has an index of 1 or more, and -1 means no selection.
constexpr int kLocalScenario = 0;

// The master portfolio's settings convert every price, also a virtual portfolio's.
const VValuationSettings& MasterSettings(VCustomPortfolio& portfolio) {
  // A VPortfolio is the master itself, so its own settings apply; for another kind of portfolio
  // the cast gives null and the settings come from the master in the global model.
  if (auto* master = dynamic_cast<VPortfolio*>(&portfolio)) return master->ValuationSettings;
  return VData::Instance().Model.Portfolio.ValuationSettings;
}

}  // namespace

// The order of the steps matters: the pages must be in the dialog before BindFields can find their
// editors by name, the fields must be loaded before UpdateAggregate reads the check boxes and
// combos, and Connect comes last so that filling the editors sets off no handler.
TPortfolioDlgForm::TPortfolioDlgForm(VCustomPortfolio& portfolio, const VModelOptions& options,
                                     VFXScenarioManager& scenarios, QWidget* parent)
    : TBrantorDialog(parent),
      portfolio_(portfolio),
      scenarios_(scenarios),
      name_(portfolio.Name),
      fund_(portfolio.Fund),
      currencyCode_(portfolio.CurrencyCode),
      scenarioName_(portfolio.ExchangeRates),
      vatElected_(portfolio.VATElected),
      dimensions_(portfolio.Dimensions),
      aggregatePurchase_(portfolio.Purchase.Aggregate),
      aggregateSale_(portfolio.Sale.Aggregate),
      prices_(portfolio, MasterSettings(portfolio), options),
      pages_(Named(new QTabWidget, "Pages")) {
  setWindowTitle("Portfolio");
  purchase_.Load(portfolio.Purchase);
  sale_.Load(portfolio.Sale);
  localRates_.Assign(portfolio.LocalExchangeRates);
  costs_.Assign(portfolio.Costs);
  auto* layout = new QVBoxLayout(Body());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(pages_);
  pages_->addTab(NewDetailsPage(), "Details");
  pages_->addTab(NewPurchaseSalePage(), "Purchase/Sale");
  pages_->addTab(NewCostsPage(), "Costs");
  BindFields();
  loading_ = true;
  Fields().Load();
  UpdateCurrency();
  // The grid got this source while it had no list and thus no records; binding the filled copy now
  // makes the costs appear.
  costSource_.SetCosts(&costs_);
  UpdateAggregate();
  loading_ = false;
  // UpdatePurchase does nothing while loading_ is set, so it is called after the flag is cleared.
  // A manual purchase thus has its net prices worked out afresh from the gross as soon as the
  // dialog opens.
  UpdatePurchase();
  Connect();
  resize(460, 500);
}

bool TPortfolioDlgForm::Execute(VCustomPortfolio& portfolio, const VModelOptions& options, int page,
                                QWidget* parent) {
  // The scenario manager is dereferenced here, so the options must already hold one.
  return Execute(portfolio, options, page, *VOptions::Instance().FXScenarios, parent);
}

bool TPortfolioDlgForm::Execute(VCustomPortfolio& portfolio, const VModelOptions& options, int page,
                                VFXScenarioManager& scenarios, QWidget* parent) {
  TPortfolioDlgForm dialog(portfolio, options, scenarios, parent);
  // The page number is used directly as a tab index, so TPage must keep the order of the addTab
  // calls in the constructor.
  dialog.pages_->setCurrentIndex(page);
  if (dialog.exec() != QDialog::Accepted) return false;
  // Reached only on acceptance; otherwise the working copies are dropped with the dialog and the
  // portfolio keeps its values.
  dialog.SavePortfolio();
  return true;
}

QWidget* TPortfolioDlgForm::NewDetailsPage() {
  auto* page = new QWidget;
  TSectionForm form(page);
  form.AddSection("Details");
  form.AddRow("Name:", NewText("Name"));
  form.AddRow("Fund:", NewText("Fund"));
  form.AddSection("Currency");
  // The currency field is read-only: currencyCode_ changes only through the button beside it, and
  // UpdateCurrency refreshes the text.
  currency_ = NewReadOnly("CurrencyCode");
  QToolButton* choose = NewEllipsis("CurrencyCodeButton");
  ConnectGuarded(choose, &QToolButton::clicked, this, [this] { ChooseCurrency(); });
  form.AddRow("Currency:", NewFieldRow({currency_, choose}));
  exchangeRates_ = Named(new QComboBox, "ExchangeRates");
  // Has to be added first, as kLocalScenario relies on its index.
  exchangeRates_->addItem(
      QString::fromStdString(std::string(VCustomPortfolio::LocalScenarioName())));
  for (const std::string& name : scenarios_.GetScenarioNames())
    exchangeRates_->addItem(QString::fromStdString(name));
  exchangeRates_->setMinimumWidth(150);
  QToolButton* edit = NewEllipsis("btnEditExchangeRates");
  ConnectGuarded(edit, &QToolButton::clicked, this, [this] { EditExchangeRates(); });
  localise_ = Named(new QToolButton, "btnLocalise");
  localise_->setText("Localise");
  // Splits the button in two: a click on its face localises the selected scenario, while the arrow
  // opens a menu to pick another one.
  localise_->setPopupMode(QToolButton::MenuButtonPopup);
  MarkBesideField(*localise_);
  localise_->setMenu(new QMenu(localise_));
  // Filled each time it opens, so the menu offers the scenarios that exist at that moment.
  ConnectGuarded(localise_->menu(), &QMenu::aboutToShow, this, [this] { FillLocaliseMenu(); });
  ConnectGuarded(localise_, &QToolButton::clicked, this, [this] {
    const int chosen = exchangeRates_->currentIndex();
    // With the local rates (0) or nothing (-1) selected there is no named scenario to copy, so
    // "Default" is taken; with index 2 it is the name shown at that index.
    Localise(chosen > kLocalScenario ? exchangeRates_->currentText().toStdString() : "Default");
  });
  form.AddRow("Exch Rates:", NewFieldRow({exchangeRates_, edit, localise_}));
  auto* dimensions = Named(new TEnumCombo, "Dimensions");
  // The numbers are the values bound to dimensions_, so they must agree with TAreaUnit.
  dimensions->SetChoices({{0, "Feet"}, {1, "Metres"}, {2, "Acres"}, {3, "Hectares"}});
  form.AddRow("Dimensions:", dimensions);
  form.AddField(Named(new QCheckBox("VAT Elected"), "VATElected"));
  form.EndPage();
  return page;
}

QWidget* TPortfolioDlgForm::NewPurchaseSalePage() {
  auto* page = new QWidget;
  // Must exist before AddTransaction runs, which appends to the page's layout.
  auto* layout = new QVBoxLayout(page);
  purchaseEditors_ = AddTransaction(page, "Purchase", "Valuation", "This is only for DCF");
  saleEditors_ = AddTransaction(page, "Sale", "Exit Valuation", {});
  pricesCaption_ = Named(new QLabel(MixedCurrencyTotals("Prices").c_str()), "PricesCaption");
  layout->addWidget(pricesCaption_);
  layout->addStretch(1);
  return page;
}

// Builds the section of one transaction and returns pointers to its editors. The prefix makes the
// object names unique: "Purchase" gives "PurchaseGross", "btnClearPurchaseDate" and
// "btnCalcPurchase". The page must already have a QVBoxLayout, because the cast further down is
// unchecked.
TPortfolioDlgForm::TTransactionEditors TPortfolioDlgForm::AddTransaction(
    QWidget* page, const QString& prefix, const QString& valuedCaption, const QString& note) {
  const auto name = [&prefix](const char* field) { return prefix + field; };
  TTransactionEditors editors{};
  editors.Aggregate = new QCheckBox("Aggregate");
  editors.Aggregate->setObjectName("Aggregate" + prefix);
  editors.Group = new QWidget;
  editors.Group->setObjectName(prefix + "Group");
  TSectionForm form(editors.Group);
  form.AddSection(prefix);
  editors.Date = new TDateEdit;
  editors.Date->setObjectName(name("Date"));
  editors.ClearDate = NewSideButton("Clear", "btnClear" + prefix + "Date");
  form.AddRow("Date:", NewFieldRow({editors.Date, editors.ClearDate}));
  editors.Price = new TEnumCombo;
  editors.Price->setObjectName(name("Price"));
  // The manual choice must stay at index 0 to match kManual; only the caption of the valued choice
  // differs between purchase and sale.
  editors.Price->SetChoices({{0, "Manual Valuation"}, {1, valuedCaption}});
  form.AddRow("Price:", editors.Price);
  // Holds the addresses of the pointers in editors, so the loop fills the struct itself.
  const std::pair<TMoneyEdit**, const char*> amounts[] = {
      {&editors.Gross, "Gross"}, {&editors.Net, "Net"}, {&editors.NetNet, "NetNet"}};
  for (const auto& [edit, field] : amounts) {
    *edit = new TMoneyEdit;
    (*edit)->setObjectName(name(field));
  }
  form.AddRow("Gross:", editors.Gross);
  form.AddRow("Net:", editors.Net);
  form.AddRow("Net Net:", editors.NetNet);
  if (!note.isEmpty()) form.AddField(new QLabel(note));
  editors.Calc = NewSideButton("Calc", "btnCalc" + prefix);
  auto* layout = static_cast<QVBoxLayout*>(page->layout());
  // The check box stays outside the group it controls; inside, unticking it would disable it too
  // and it could not be ticked again.
  layout->addWidget(editors.Aggregate);
  layout->addWidget(editors.Group);
  auto* calcRow = new QHBoxLayout;
  calcRow->addStretch(1);
  calcRow->addWidget(editors.Calc);
  layout->addLayout(calcRow);
  return editors;
}

QWidget* TPortfolioDlgForm::NewCostsPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* add = NewSideButton("Add", "btnAdd");
  ConnectGuarded(add, &QPushButton::clicked, this, [this] { AddCost(); });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(add);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  grid_ = Named(new TGridView, "tvCosts");
  grid_->SetSource(&costSource_);
  // Costs are not edited in the cells; a double click opens the cost dialog instead.
  grid_->SetQuickEdit(false, false, {});
  grid_->setShowGrid(false);
  grid_->setAlternatingRowColors(true);
  QPalette shading = grid_->palette();
  // The shading of alternate rows borrows the tooltip background from the current palette, so no
  // colour is fixed here.
  shading.setColor(QPalette::AlternateBase, shading.color(QPalette::ToolTipBase));
  grid_->setPalette(shading);
  grid_->SetSortable(false);
  grid_->horizontalHeader()->setSectionsMovable(false);
  grid_->SetFillsView(true);
  layout->addWidget(grid_, 1);
  ConnectGuarded(grid_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& at) {
    if (at.isValid()) EditCost();
  });
  // Lets eventFilter see the Delete key before the grid handles it.
  grid_->installEventFilter(this);
  return page;
}

// Ties the editors to the working copies, which SavePortfolio later reads instead of the widgets.
// Editors without a member of their own are looked up by object name, so a name changed in
// NewDetailsPage must be changed here too.
void TPortfolioDlgForm::BindFields() {
  Fields()
      .Text(findChild<QLineEdit*>("Name"), name_)
      .Text(findChild<QLineEdit*>("Fund"), fund_)
      .Custom(
          [this] {
            // findText gives -1 for a name that is not in the list, which leaves the combo without
            // a selection; EditExchangeRates allows for that case.
            exchangeRates_->setCurrentIndex(
                exchangeRates_->findText(QString::fromStdString(scenarioName_)));
          },
          [this] { scenarioName_ = exchangeRates_->currentText().toStdString(); })
      .Enumeration(findChild<TEnumCombo*>("Dimensions"), dimensions_)
      .Boolean(findChild<QCheckBox*>("VATElected"), vatElected_);
  // The tuples carry pointers, so the bindings reach the members themselves and one chain serves
  // both transactions.
  for (auto [editors, transaction, aggregate] :
       {std::tuple{&purchaseEditors_, &purchase_, &aggregatePurchase_},
        std::tuple{&saleEditors_, &sale_, &aggregateSale_}}) {
    Fields()
        .Boolean(editors->Aggregate, *aggregate)
        .Date(editors->Date, transaction->Date)
        .Enumeration(editors->Price, transaction->Method)
        .Amount(editors->Gross, transaction->Gross)
        .Amount(editors->Net, transaction->Net)
        .Amount(editors->NetNet, transaction->NetNet);
  }
}

void TPortfolioDlgForm::Connect() {
  // clicked comes only from the user, not from a setChecked in code, so loading a check box would
  // not set this off.
  for (const TTransactionEditors* editors : {&purchaseEditors_, &saleEditors_})
    ConnectGuarded(editors->Aggregate, &QCheckBox::clicked, this, [this] { UpdateAggregate(); });
  // Going back to a manual price first derives the net prices from the gross, then unlocks the
  // three amounts and turns off "Calc".
  ConnectGuarded(purchaseEditors_.Price, &TEnumCombo::currentIndexChanged, this, [this](int) {
    UpdatePurchase();
    UpdateAggregate();
  });
  ConnectGuarded(saleEditors_.Price, &TEnumCombo::currentIndexChanged, this,
                 [this](int) { UpdateAggregate(); });
  ConnectGuarded(purchaseEditors_.Date, &TDateEdit::editingFinished, this,
                 [this] { UpdatePurchase(); });
  ConnectGuarded(purchaseEditors_.ClearDate, &QPushButton::clicked, this, [this] {
    // The date is set by code here, so the prices are refreshed explicitly instead of waiting for
    // editingFinished.
    purchaseEditors_.Date->SetValue(kEmptyDate);
    UpdatePurchase();
  });
  // Unlike the purchase, the sale's prices are not worked out again when its date changes.
  ConnectGuarded(saleEditors_.ClearDate, &QPushButton::clicked, this,
                 [this] { saleEditors_.Date->SetValue(kEmptyDate); });
  // Each amount editor passes on its own field, which tells the price calculation which of the
  // three was typed.
  for (TPriceField field : {TPriceField::Gross, TPriceField::Net, TPriceField::NetNet}) {
    ConnectGuarded(purchaseEditors_.Amount(field), &TMoneyEdit::editingFinished, this,
                   [this, field] { PurchaseTyped(field); });
    ConnectGuarded(saleEditors_.Amount(field), &TMoneyEdit::editingFinished, this,
                   [this, field] { SaleTyped(field); });
  }
  ConnectGuarded(purchaseEditors_.Calc, &QPushButton::clicked, this, [this] { CalcPurchase(); });
  ConnectGuarded(saleEditors_.Calc, &QPushButton::clicked, this, [this] { CalcSale(); });
}

// Execute calls this after acceptance. It is the counterpart of the constructor's copying, so a
// value added there needs a line here as well.
void TPortfolioDlgForm::SavePortfolio() {
  portfolio_.LocalExchangeRates.Assign(localRates_);
  portfolio_.Name = name_;
  portfolio_.Fund = fund_;
  portfolio_.CurrencyCode = currencyCode_;
  portfolio_.VATElected = vatElected_;
  portfolio_.ExchangeRates = scenarioName_;
  portfolio_.Purchase.Aggregate = aggregatePurchase_;
  purchase_.Store(portfolio_.Purchase);
  portfolio_.Sale.Aggregate = aggregateSale_;
  sale_.Store(portfolio_.Sale);
  portfolio_.Dimensions = dimensions_;
  portfolio_.Costs.Assign(costs_);
}

void TPortfolioDlgForm::ChooseCurrency() {
  // On a cancelled choice the currency and everything formatted with it stay as they were.
  if (!TCurrencySelectDlgForm::Execute(currencyCode_, this)) return;
  UpdateCurrency();
}

// Brings the display in line with currencyCode_, the choice in the dialog, which the portfolio
// itself does not hold until it is saved. The money editors and the cost grid get the same amount
// code, so they cannot differ.
void TPortfolioDlgForm::UpdateCurrency() {
  const VCurrencyCode* code = VOptions::Instance().CurrencyCodes->Find(currencyCode_);
  // A code that is not found shows as an empty field.
  ShowWhole(*currency_,
            code == nullptr ? QString() : QString::fromStdString(code->GetDisplayText()));
  // Without a currency of its own the prices are in the one its properties share.
  const std::string amountCode = portfolio_.AmountCurrencyCodeOwning(currencyCode_);
  for (const TTransactionEditors* editors : {&purchaseEditors_, &saleEditors_})
    for (TMoneyEdit* edit : {editors->Gross, editors->Net, editors->NetNet})
      edit->SetCurrency(amountCode);
  pricesCaption_->setVisible(portfolio_.AddsUpMixedCurrenciesOwning(currencyCode_));
  costSource_.SetCurrency(amountCode);
}

// An unticked Aggregate disables its whole section but leaves "Calc" as it was.
void TPortfolioDlgForm::UpdateAggregate() {
  for (const TTransactionEditors* editors : {&purchaseEditors_, &saleEditors_}) {
    const bool aggregate = editors->Aggregate->isChecked();
    editors->Group->setEnabled(aggregate);
    // The amounts and "Calc" need no update here, as the disabled group already locks its editors.
    if (!aggregate) continue;
    // Typing and calculating exclude each other: at index 0 the three amounts are open and "Calc"
    // is off, at index 1 the amounts are locked and "Calc" is on.
    const bool manual = editors->Price->currentIndex() == kManual;
    for (TMoneyEdit* edit : {editors->Gross, editors->Net, editors->NetNet})
      edit->setEnabled(manual);
    editors->Calc->setEnabled(!manual);
  }
}

void TPortfolioDlgForm::UpdatePurchase() {
  // A valued price is left alone, since it changes only through "Calc".
  if (loading_ || purchaseEditors_.Price->currentIndex() != kManual) return;
  // The gross is taken as the typed price, so it is the net figures that follow.
  PurchaseTyped(TPriceField::Gross);
}

// Reads the one amount that was typed, has prices_ derive the full set from it and shows the
// result, naming the typed field to Show.
void TPortfolioDlgForm::PurchaseTyped(TPriceField field) {
  const double typed = purchaseEditors_.Amount(field)->Value().ToDouble();
  purchaseEditors_.Show(prices_.TypedPurchase(field, typed), field);
}

void TPortfolioDlgForm::SaleTyped(TPriceField field) {
  const double typed = saleEditors_.Amount(field)->Value().ToDouble();
  saleEditors_.Show(prices_.TypedSale(field, typed), field);
}

void TPortfolioDlgForm::CalcPurchase() {
  std::unique_ptr<VProgress> progress = GetBrantorSystem().ProgressFactory().CreateProgress();
  // No result means a failed or cancelled valuation, and the amounts on screen stay as they were.
  if (const std::optional<TPrices> prices =
          prices_.ValuedPurchase(purchaseEditors_.Date->Value(), *progress))
    purchaseEditors_.Show(*prices);
}

void TPortfolioDlgForm::CalcSale() {
  std::unique_ptr<VProgress> progress = GetBrantorSystem().ProgressFactory().CreateProgress();
  // A cancelled calculation likewise leaves the sale's amounts unchanged.
  if (const std::optional<TPrices> prices =
          prices_.ValuedSale(saleEditors_.Date->Value(), *progress))
    saleEditors_.Show(*prices);
}

void TPortfolioDlgForm::EditExchangeRates() {
  const int chosen = exchangeRates_->currentIndex();
  if (chosen == kLocalScenario) {
    // Changes the dialog's copy of the local rates, which reaches the portfolio only on OK; hence
    // neither a warning nor a save is needed here.
    EditScenario(localRates_, "Local");
    return;
  }
  VMessageBoxes& boxes = ProgramMessageBoxes();
  // Nothing is selected, so there is no name to look up.
  if (chosen < 0) {
    boxes.Warning("No exchange rates selected.");
    return;
  }
  if (!boxes.Confirm("You are about to edit system exchange rates.  Any changes will affect all "
                     "models.\r\n\r\nDo you wish to continue?"))
    return;
  const std::string name = exchangeRates_->currentText().toStdString();
  // Shared by every model, so it is saved now, whatever becomes of this dialog.
  if (EditScenario(scenarios_.GetScenario(name), name)) scenarios_.SaveScenario(name);
}

// Edits the given scenario by reference, so one dialog serves both the local copy and the shared
// scenarios. True means it was accepted, which is the caller's cue to save a shared one.
bool TPortfolioDlgForm::EditScenario(VFXRateScenario& scenario, const std::string& name) {
  return TCurrencyScenarioDlgForm::Execute(
      scenario, QString::fromStdString("Exchange Rates - " + name), this);
}

// The name travels as the item's data: its caption doubles any "&", which would otherwise be
// taken for a shortcut mark.
void TPortfolioDlgForm::FillLocaliseMenu() {
  QMenu* menu = localise_->menu();
  // Drops the entries of the last opening, which would otherwise pile up as duplicates.
  menu->clear();
  for (const std::string& name : scenarios_.GetScenarioNames()) {
    const QString scenario = QString::fromStdString(name);
    // replace changes the string in place, so it works on a copy: "R&D" becomes the caption
    // "R&&D", drawn as "R&D", while the data keeps the plain name.
    QAction* item = menu->addAction(QString(scenario).replace("&", "&&"));
    item->setData(scenario);
    ConnectGuarded(item, &QAction::triggered, this,
                   [this, item] { Localise(item->data().toString().toStdString()); });
  }
}

void TPortfolioDlgForm::Localise(const std::string& name) {
  VMessageBoxes& boxes = ProgramMessageBoxes();
  if (!boxes.Confirm("Localise and update exchange rates from \"" + name + "\"?")) return;
  // The name need not come from the list, as the button falls back on "Default", so it is checked
  // before the lookup.
  if (!scenarios_.ScenarioExists(name)) {
    boxes.Error(name + " does not exist");
    return;
  }
  // Overwrites the local rates with the scenario's and then selects them, so that the copied rates
  // are the ones in use.
  localRates_.Assign(scenarios_.GetScenario(name));
  exchangeRates_->setCurrentIndex(kLocalScenario);
}

// Delete in the read-only grid deletes the focused cost, after asking.
bool TPortfolioDlgForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    // Qt calls an event filter directly, not through ConnectGuarded, so the guard is applied by
    // hand.
    Guarded([this] { DeleteCost(); });
    // The key is consumed even if no cost is focused or the question is declined, so the grid
    // never acts on it.
    return true;
  }
  return TBrantorDialog::eventFilter(watched, event);
}

void TPortfolioDlgForm::AddCost() {
  // The new cost stays out of the list until its dialog is accepted; on cancel the unique_ptr
  // destroys it.
  std::unique_ptr<VPortfolioCost> cost = costs_.NewCost();
  if (!TPortfolioCostDlgForm::Execute(*cost, currencyCode_, this)) return;
  const int record = costs_.Add(cost.release());
  // The grid has to learn of the new record before it can be focused.
  costSource_.DataChanged();
  grid_->FocusRecord(record);
}

void TPortfolioDlgForm::EditCost() {
  const int record = grid_->FocusedRecord();
  // A focus of -1, or one past the last cost, means there is nothing to edit, so adding is offered
  // instead.
  if (record < 0 || record >= costSource_.RecordCount()) {
    if (ProgramMessageBoxes().Confirm("Add new cost?")) AddCost();
    return;
  }
  if (TPortfolioCostDlgForm::Execute(*costs_.GetItem(record), currencyCode_, this))
    costSource_.DataChanged();
}

void TPortfolioDlgForm::DeleteCost() {
  const int record = grid_->FocusedRecord();
  if (record < 0 || record >= costSource_.RecordCount()) return;
  if (!ProgramMessageBoxes().Confirm("Delete cost?")) return;
  // Deletes through the source, not from costs_ directly, which is why no DataChanged call follows
  // as in AddCost.
  costSource_.Delete(record);
}

}  // namespace brantor
