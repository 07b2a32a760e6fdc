/*
 * Edits a property through draft_, which the editors are bound to and which Execute stores in the
 * property only after OK. The constructor builds the pages, binds and loads the editors, works out
 * the prices once and only then connects the price signals. From there a new date or pricing
 * method leads to UpdatePurchase or UpdateSale, and a typed amount to PurchaseTyped or SaleTyped.
 * These get their figures from prices_ and show them in the section's editors.
 */
#include "dialogs/property/property_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

#include "core/currencies/currency_code.h"
#include "core/model/investment/property.h"
#include "core/options/options.h"
#include "dialogs/categories/category_page.h"
#include "dialogs/currencies/currency_select_dialog.h"
#include "ui/editors/date_edit.h"
#include "ui/editors/enum_combo.h"
#include "ui/editors/money_edit.h"
#include "ui/editors/percent_edit.h"
#include "ui/forms/named_widget.h"
#include "ui/forms/push_button.h"
#include "ui/forms/section_form.h"
#include "ui/grid/grid_view.h"
#include "ui/guards/slot_guard.h"

namespace brantor {

namespace {

// The value AddTransaction gives to "Manual Valuation". With the other choice the amounts are
// worked out from the transaction's date and cannot be typed.
constexpr int kManual = 0;

}  // namespace

TPropertyDlgForm::TPropertyDlgForm(VProperty& property, const VModelOptions& options,
                                   QWidget* parent)
    : TBrantorDialog(parent),
      draft_(property, *VOptions::Instance().PropertyCategories),
      prices_(property, options),
      pages_(Named(new QTabWidget(Body()), "Pages")) {
  setWindowTitle("Property");
  auto* layout = new QVBoxLayout(Body());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(pages_);
  pages_->addTab(NewDetailsPage(), "Details");
  pages_->addTab(NewCategoriesPage(categories_, draft_.Categories,
                                   VOptions::Instance().PropertyCategories.get()),
                 "Categories");
  pages_->addTab(NewPurchaseSalePage(), "Purchase/Sale");
  pages_->addTab(NewNotesPage(), "Notes");
  // Wide enough for every page's tab.
  resize(440, 480);
  // The pages must exist by now, because binding finds most editors by object name among the
  // dialog's children.
  BindFields();
  Fields().Load();
  // This and the next two steps read loaded values: the currency code, the pricing methods, the
  // dates and the equity share.
  UpdateCurrency();
  UpdatePriceControls();
  // A property whose figures cannot be worked out still opens, to be mended.
  Guarded([this] { UpdatePrices(); });
  // Connected after loading and the first pricing, so filling the editors in code does not set off
  // these handlers.
  Connect(purchase_, &TPropertyDlgForm::UpdatePurchase, &TPropertyDlgForm::PurchaseTyped);
  Connect(sale_, &TPropertyDlgForm::UpdateSale, &TPropertyDlgForm::SaleTyped);
  // The equity share on the Details page enters the prices but has no handler of its own, so a
  // change to it shows when the user turns to this page. kPurchaseSale has to match the tab's
  // place in the addTab order.
  ConnectGuarded(pages_, &QTabWidget::currentChanged, this, [this](int page) {
    if (page == kPurchaseSale) UpdatePrices();
  });
}

bool TPropertyDlgForm::Execute(VProperty& property, int page, const VModelOptions& options,
                               QWidget* parent) {
  TPropertyDlgForm dialog(property, options, parent);
  {
    // The prices were just worked out: opening on their page does not work them out again.
    const QSignalBlocker opening(dialog.pages_);
    dialog.pages_->setCurrentIndex(page);
  }
  if (dialog.exec() != QDialog::Accepted) return false;
  dialog.draft_.Store(property);
  return true;
}

QWidget* TPropertyDlgForm::NewDetailsPage() {
  auto* page = new QWidget;
  TSectionForm form(page);
  form.AddSection("Details");
  form.AddRow("Name:", NewText("Name"));
  form.AddRow("Ref:", NewText("Ref"));
  form.AddSection("Address");
  form.AddRow("Street:", NewText("Street"));
  form.AddRow("Town:", NewText("Town"));
  form.AddRow("County:", NewText("County"));
  form.AddRow("Post Code:", NewText("PostCode"));
  form.AddRow("Country:", NewText("Country"));
  form.AddSection("Currency");
  currency_ = NewText("CurrencyCode");
  // The field shows the currency's display text, not the code. The code itself stays in draft_ and
  // changes through ChooseCurrency.
  currency_->setReadOnly(true);
  auto* choose = Named(new QToolButton, "CurrencyCodeButton");
  choose->setText("...");
  ConnectGuarded(choose, &QToolButton::clicked, this, [this] { ChooseCurrency(); });
  auto* currencyRow = new QWidget;
  auto* currencyLayout = new QHBoxLayout(currencyRow);
  currencyLayout->setContentsMargins(0, 0, 0, 0);
  currencyLayout->addWidget(currency_, 1);
  currencyLayout->addWidget(choose);
  form.AddRow("Currency:", currencyRow);
  form.AddField(Named(new QCheckBox("VAT Elected"), "VATElected"));
  auto* dimensions = Named(new TEnumCombo, "Dimensions");
  dimensions->SetChoices({{0, "Feet"}, {1, "Metres"}, {2, "Acres"}, {3, "Hectares"}});
  form.AddRow("Dimensions:", dimensions);
  equityShare_ = Named(new TPercentEdit, "EquityShare");
  form.AddRow("Equity Share:", equityShare_);
  form.EndPage();
  return page;
}

QWidget* TPropertyDlgForm::NewPurchaseSalePage() {
  auto* page = new QWidget;
  TSectionForm form(page);
  purchase_ = AddTransaction(form, "Purchase", "Valuation");
  form.AddField(new QLabel("This is only for the DCF"));
  sale_ = AddTransaction(form, "Sale", "Exit Valuation");
  form.EndPage();
  return page;
}

// Builds one section and returns its editors. The prefix keeps the two sections' object names
// apart: "Purchase" gives PurchaseDate, PurchaseGross and btnClearPurchaseDate.
TPropertyDlgForm::TTransactionEditors TPropertyDlgForm::AddTransaction(
    TSectionForm& form, const QString& prefix, const QString& valuedCaption) {
  const auto name = [&prefix](const char* field) { return (prefix + field).toStdString(); };
  TTransactionEditors editors{};
  form.AddSection(prefix);
  editors.Date = new TDateEdit;
  editors.Date->setObjectName(QString::fromStdString(name("Date")));
  editors.ClearDate = NewSideButton("Clear", "btnClear" + prefix + "Date");
  form.AddRow("Date:", NewFieldRow({editors.Date, editors.ClearDate}));
  editors.Price = new TEnumCombo;
  editors.Price->setObjectName(QString::fromStdString(name("Price")));
  editors.Price->SetChoices({{0, "Manual Valuation"}, {1, valuedCaption}});
  form.AddRow("Price:", editors.Price);
  // Pointers to the struct's members let one loop create and name the three editors; the rows are
  // added afterwards in display order.
  const std::pair<TMoneyEdit**, const char*> amounts[] = {
      {&editors.Gross, "Gross"}, {&editors.Net, "Net"}, {&editors.NetNet, "NetNet"}};
  for (const auto& [edit, field] : amounts) {
    *edit = new TMoneyEdit;
    (*edit)->setObjectName(QString::fromStdString(name(field)));
  }
  form.AddRow("Gross:", editors.Gross);
  form.AddRow("Net:", editors.Net);
  form.AddRow("Net Net:", editors.NetNet);
  return editors;
}

QWidget* TPropertyDlgForm::NewNotesPage() {
  auto* page = new QWidget;
  notes_ = Named(new QPlainTextEdit, "Notes");
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(notes_);
  return page;
}

void TPropertyDlgForm::BindFields() {
  // findChild returns null for a name no child carries, so the names used here must match those
  // given in NewDetailsPage.
  const auto text = [this](const char* name) { return findChild<QLineEdit*>(name); };
  Fields()
      .Text(text("Name"), draft_.Name)
      .Text(text("Ref"), draft_.Ref)
      .Text(text("Street"), draft_.Address.Street)
      .Text(text("Town"), draft_.Address.Town)
      .Text(text("County"), draft_.Address.County)
      .Text(text("PostCode"), draft_.Address.PostCode)
      .Text(text("Country"), draft_.Address.Country)
      .Boolean(findChild<QCheckBox*>("VATElected"), draft_.VATElected)
      .Enumeration(findChild<TEnumCombo*>("Dimensions"), draft_.Dimensions)
      .Percent(equityShare_, draft_.EquityShare);
  // The pairs hold addresses because BindPrice's callbacks keep references to the editors and the
  // draft's amounts. They must refer to the dialog's own members, not to copies that end with the
  // loop.
  for (auto [editors, transaction] :
       {std::pair{&purchase_, &draft_.Purchase}, std::pair{&sale_, &draft_.Sale}}) {
    Fields()
        .Date(editors->Date, transaction->Date)
        .Enumeration(editors->Price, transaction->Method);
    BindPrice(*editors, *editors->Gross, transaction->Gross);
    BindPrice(*editors, *editors->Net, transaction->Net);
    BindPrice(*editors, *editors->NetNet, transaction->NetNet);
  }
  Fields().Custom([this] { notes_->setPlainText(QString::fromStdString(draft_.Notes)); },
                  [this] { draft_.Notes = notes_->toPlainText().toStdString(); });
}

// A valued price the dialog could not work out stands empty, and the property keeps the one it
// had; a manual price left blank is none.
void TPropertyDlgForm::BindPrice(const TTransactionEditors& editors, TMoneyEdit& edit,
                                 Money& price) {
  Fields().Custom([&edit, &price] { edit.SetValue(price); },
                  [&editors, &edit, &price] {
                    if (edit.HoldsValue() || editors.Price->Value() == kManual)
                      price = edit.Value();
                  });
}

// Wires one section. The two member pointers choose its handlers: refresh for a changed date or
// method, typed for an amount the user has finished entering.
void TPropertyDlgForm::Connect(const TTransactionEditors& editors,
                               void (TPropertyDlgForm::*refresh)(),
                               void (TPropertyDlgForm::*typed)(TPriceField)) {
  ConnectGuarded(editors.Date, &TDateEdit::editingFinished, this,
                 [this, refresh] { (this->*refresh)(); });
  // The editor's pointer is copied into the handler, which then does not depend on the editors
  // parameter after this call.
  ConnectGuarded(editors.ClearDate, &QPushButton::clicked, this,
                 [this, date = editors.Date, refresh] {
                   date->SetValue(kEmptyDate);
                   (this->*refresh)();
                 });
  ConnectGuarded(editors.Price, &TEnumCombo::currentIndexChanged, this, [this, refresh](int) {
    // Comes before the refresh, so the amounts are enabled or disabled correctly even when pricing
    // throws.
    UpdatePriceControls();
    (this->*refresh)();
  });
  const std::pair<TMoneyEdit*, TPriceField> amounts[] = {{editors.Gross, TPriceField::Gross},
                                                         {editors.Net, TPriceField::Net},
                                                         {editors.NetNet, TPriceField::NetNet}};
  for (const auto& [edit, field] : amounts) {
    // The initialiser copies field into the handler, as a structured binding cannot be captured by
    // name before C++20.
    ConnectGuarded(edit, &TMoneyEdit::editingFinished, this,
                   [this, typed, field = field] { (this->*typed)(field); });
  }
}

void TPropertyDlgForm::ChooseCurrency() {
  // Cancelling leaves the display as it is. After a choice, only the currency shown is brought up
  // to date; no price is worked out again.
  if (!TCurrencySelectDlgForm::Execute(draft_.CurrencyCode, this)) return;
  UpdateCurrency();
}

void TPropertyDlgForm::UpdateCurrency() {
  const VCurrencyCode* code = VOptions::Instance().CurrencyCodes->Find(draft_.CurrencyCode);
  // A code missing from the options leaves this field blank, yet the amount editors below are
  // still given the code.
  currency_->setText(code == nullptr ? QString() : QString::fromStdString(code->GetDisplayText()));
  for (const TTransactionEditors* editors : {&purchase_, &sale_}) {
    for (TMoneyEdit* edit : {editors->Gross, editors->Net, editors->NetNet})
      edit->SetCurrency(draft_.CurrencyCode);
  }
}

void TPropertyDlgForm::UpdatePriceControls() {
  for (const TTransactionEditors* editors : {&purchase_, &sale_}) {
    // With no method selected the index is -1: Value() is then not asked and the amounts stay
    // disabled.
    const bool manual = editors->Price->currentIndex() >= 0 && editors->Price->Value() == kManual;
    for (TMoneyEdit* edit : {editors->Gross, editors->Net, editors->NetNet})
      edit->setEnabled(manual);
  }
}

// The equity share is passed on first, since the prices of both branches are worked out after it.
void TPropertyDlgForm::UpdatePurchase() {
  prices_.SetEquityShare(equityShare_->Value());
  if (purchase_.Price->Value() == kManual) {
    // Gross is taken as the fixed figure, so Net and NetNet are worked out again from it,
    // replacing what they showed.
    PurchaseTyped(TPriceField::Gross);
  } else {
    // The valuation is passed as a function so that ShowValued can empty the editors before it
    // runs.
    purchase_.ShowValued([this] { return prices_.ValuedPurchase(purchase_.Date->Value()); });
  }
}

void TPropertyDlgForm::UpdateSale() {
  // A manual sale keeps all three amounts as they stand, unlike a manual purchase, which is
  // recalculated from its Gross.
  if (sale_.Price->Value() == kManual) return;
  // Needed here too, because a change of the sale's date or method calls this method without
  // UpdatePurchase.
  prices_.SetEquityShare(equityShare_->Value());
  sale_.ShowValued([this] { return prices_.ValuedSale(sale_.Date->Value()); });
}

// Both transactions are priced even when the first cannot be, and one message says why.
void TPropertyDlgForm::UpdatePrices() {
  std::exception_ptr failure;
  for (void (TPropertyDlgForm::*update)() :
       {&TPropertyDlgForm::UpdatePurchase, &TPropertyDlgForm::UpdateSale}) {
    try {
      (this->*update)();
    } catch (...) {
      // Keeps the first exception only: when both fail, the purchase's is reported and the sale's
      // is dropped.
      if (!failure) failure = std::current_exception();
    }
  }
  // Thrown on once both have run, for the guard around the caller to handle.
  if (failure) std::rethrow_exception(failure);
}

// Works out the other two amounts from the one typed. With 500000 entered in Net, Gross and NetNet
// are replaced, while Net is passed as the field to leave out and keeps the user's entry.
void TPropertyDlgForm::PurchaseTyped(TPriceField field) {
  const double typed = purchase_.Amount(field)->Value().ToDouble();
  purchase_.Show(prices_.TypedPurchase(field, typed), field);
}

// Uses the equity share last given to prices_, since only the two update methods pass it on.
void TPropertyDlgForm::SaleTyped(TPriceField field) {
  const double typed = sale_.Amount(field)->Value().ToDouble();
  sale_.Show(prices_.TypedSale(field, typed), field);
}

}  // namespace brantor
