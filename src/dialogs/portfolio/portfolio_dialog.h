#pragma once

#include <string>

#include "core/currencies/fx_rate_scenario.h"
#include "core/model/costs/portfolio_cost_list.h"
#include "dialogs/portfolio/portfolio_cost_source.h"
#include "dialogs/portfolio/portfolio_prices.h"
#include "dialogs/property/price_editors.h"
#include "dialogs/property/property_draft.h"
#include "ui/forms/brantor_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace brantor {

class TDateEdit;
class TEnumCombo;
class TGridView;
class TMoneyEdit;
class TSectionForm;
class VCustomPortfolio;
class VFXScenarioManager;
struct VModelOptions;

// "Portfolio": the editor of the master or a virtual portfolio: its name and fund, currency and
// exchange rates (a named scenario of the installation or its own local rates), area unit and
// VAT election, the aggregate purchase and sale of the whole portfolio, and its own costs. It
// edits working copies that only OK gives back; prices from a valuation are worked out only when
// "Calc" is pressed, as valuing a portfolio takes time. A named scenario edited through "..." is
// saved at once, whatever becomes of the dialog.
class TPortfolioDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  // The pages, in the order callers number them.
  enum TPage { kDetails, kPurchaseSale, kCosts };

  // options: the model's, for the valuations that price the purchase and sale; scenarios: the
  // installation's exchange-rate scenarios.
  TPortfolioDlgForm(VCustomPortfolio& portfolio, const VModelOptions& options,
                    VFXScenarioManager& scenarios, QWidget* parent = nullptr);

  // Shows the dialog on page over scenarios; on OK writes it back into portfolio. True on OK.
  static bool Execute(VCustomPortfolio& portfolio, const VModelOptions& options, int page,
                      VFXScenarioManager& scenarios, QWidget* parent = nullptr);
  // The same over the installation's scenarios.
  static bool Execute(VCustomPortfolio& portfolio, const VModelOptions& options, int page,
                      QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What the dialog edits of one transaction, besides its aggregate flag.
  struct TTransactionEditors : TPriceEditors {
    QCheckBox* Aggregate;
    QWidget* Group;  // every control of the section, enabled by Aggregate
    TDateEdit* Date;
    QPushButton* ClearDate;
    TEnumCombo* Price;
    QPushButton* Calc;
  };

  QWidget* NewDetailsPage();
  QWidget* NewPurchaseSalePage();
  QWidget* NewCostsPage();
  TTransactionEditors AddTransaction(QWidget* page, const QString& prefix,
                                     const QString& valuedCaption, const QString& note);
  void BindFields();
  void Connect();
  // Writes the working copies into the portfolio.
  void SavePortfolio();

  void ChooseCurrency();
  void UpdateCurrency();
  void UpdateAggregate();
  void UpdatePurchase();
  void PurchaseTyped(TPriceField field);
  void SaleTyped(TPriceField field);
  void CalcPurchase();
  void CalcSale();

  void EditExchangeRates();
  bool EditScenario(VFXRateScenario& scenario, const std::string& name);
  void FillLocaliseMenu();
  void Localise(const std::string& name);

  void AddCost();
  void EditCost();
  void DeleteCost();

  VCustomPortfolio& portfolio_;
  VFXScenarioManager& scenarios_;
  TTransactionDraft purchase_;
  TTransactionDraft sale_;
  std::string name_;
  std::string fund_;
  std::string currencyCode_;
  std::string scenarioName_;
  bool vatElected_;
  TAreaUnit dimensions_;
  bool aggregatePurchase_;
  bool aggregateSale_;
  VFXRateScenario localRates_;
  VPortfolioCostList costs_{nullptr, true};
  TdsPortfolioCost costSource_;
  TPortfolioPrices prices_;
  bool loading_ = false;

  QTabWidget* pages_;
  QLineEdit* currency_ = nullptr;
  QComboBox* exchangeRates_ = nullptr;
  QToolButton* localise_ = nullptr;
  TTransactionEditors purchaseEditors_{};
  TTransactionEditors saleEditors_{};
  // Shown while the prices add up properties in several currencies, unconverted.
  QLabel* pricesCaption_ = nullptr;
  TGridView* grid_ = nullptr;
};

}  // namespace brantor
