#pragma once

#include <optional>

#include "dialogs/categories/category_source.h"
#include "dialogs/property/price_editors.h"
#include "dialogs/property/property_draft.h"
#include "dialogs/property/property_prices.h"
#include "ui/forms/brantor_dialog.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace brantor {

class TDateEdit;
class TEnumCombo;
class TGridView;
class TMoneyEdit;
class TPercentEdit;
class TSectionForm;
struct VModelOptions;

// The editor of one property: its details and address, currency, area unit, equity share and
// VAT election, its categories, its purchase and sale with their three prices kept consistent,
// and its notes. It edits a draft of the property that only OK gives back.
class TPropertyDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  // The pages, in the order callers number them.
  enum TPage { kDetails, kCategories, kPurchaseSale, kNotes };

  // options: the model's, for the valuations that price the purchase and sale.
  TPropertyDlgForm(VProperty& property, const VModelOptions& options, QWidget* parent = nullptr);

  // Shows the dialog on page; on OK writes it back into property. True on OK.
  static bool Execute(VProperty& property, int page, const VModelOptions& options,
                      QWidget* parent = nullptr);

 private:
  // The editors of one transaction's section.
  struct TTransactionEditors : TPriceEditors {
    TDateEdit* Date;
    QPushButton* ClearDate;
    TEnumCombo* Price;
  };

  QWidget* NewDetailsPage();
  QWidget* NewPurchaseSalePage();
  QWidget* NewNotesPage();
  // The section of the transaction named prefix ("Purchase", "Sale") on form.
  TTransactionEditors AddTransaction(TSectionForm& form, const QString& prefix,
                                     const QString& valuedCaption);
  void BindFields();
  void BindPrice(const TTransactionEditors& editors, TMoneyEdit& edit, Money& price);
  void Connect(const TTransactionEditors& editors, void (TPropertyDlgForm::*refresh)(),
               void (TPropertyDlgForm::*typed)(TPriceField));

  void ChooseCurrency();
  void UpdateCurrency();
  void UpdatePriceControls();
  void UpdatePurchase();
  void UpdateSale();
  void UpdatePrices();
  void PurchaseTyped(TPriceField field);
  void SaleTyped(TPriceField field);

  TPropertyDraft draft_;
  TPropertyPrices prices_;
  TdsCategory categories_;
  QTabWidget* pages_;
  QLineEdit* currency_;
  TPercentEdit* equityShare_;
  TTransactionEditors purchase_;
  TTransactionEditors sale_;
  QPlainTextEdit* notes_;
};

}  // namespace brantor
