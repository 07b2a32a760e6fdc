// Property and Portfolio > Valuation, Finance and Investment Costs open their dialogs on the
// selected property or the current portfolio, and a confirmed one marks the model changed; a
// portfolio's valuation and DCF read its exchange rates again before the validator checks it.
#include "app/valuation_commands.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QDialog>
#include <QMainWindow>
#include <memory>
#include <vector>

#include "app/dcf_commands.h"
#include "app/facade/report_application.h"
#include "app/main_actions.h"
#include "core/currencies/fx_scenario_manager.h"
#include "core/model/container/model.h"
#include "core/model/finance/loan.h"
#include "core/model/transactions/value_costs.h"
#include "core/model/investment/property.h"
#include "core/options/options.h"
#include "core/runtime/progress.h"
#include "dialogs/modal_script.h"
#include "support/quiet_services.h"
#include "support/recording_controller.h"
#include "support/scripted_message_boxes.h"
#include "ui/progress/progress_factory.h"
#include "ui/system/brantor_system.h"

namespace brantor {
namespace {

using testing::ModalScript;

// Refuses every portfolio unless told to accept, remembering the rate from dollars to pounds
// that the portfolio's exchange rates held when it was asked.
class ScriptedValidator : public VPortfolioValidator {
 public:
  bool Validate(VCustomPortfolio& portfolio) override {
    ++asked;
    rates.push_back(portfolio.RequireCurrencyConverter().GetRate("USD", "GBP"));
    return accept;
  }
  bool accept = false;
  int asked = 0;
  std::vector<double> rates;
};

class ValuationCommandsTest : public ::testing::Test {
 protected:
  ValuationCommandsTest() {
    VProperty& property = model.Portfolio.Properties.AddProperty();
    property.CurrencyCode = "GBP";
    model.SetSelectedProperty(&property);
    BindValuationActions(actions, model, validator, progress, window);
    BindDCFActions(actions, model, validator, progress, window);
  }

  testing::RecordingController& Controller() const {
    return static_cast<testing::RecordingController&>(system.Controller());
  }
  int Modified() const { return Controller().modified; }
  // Runs the action with its dialog closed by OK or Cancel; the captions of the dialogs shown.
  std::vector<QString> Run(TActionId id, bool ok) {
    ModalScript script({[ok](QDialog& dialog) { ok ? dialog.accept() : dialog.reject(); }});
    actions.Action(id).trigger();
    return script.captions;
  }

  VModel model;
  testing::ScriptedMessageBoxes boxes;
  TBrantorSystem system{std::make_unique<testing::RecordingController>(model),
                        TSystemServices{.MessageBoxes = &boxes}};
  ScriptedValidator validator;
  testing::SilentProgressFactory progress;
  QMainWindow window;
  TMainActions actions{window, [](const std::function<void()>& command) { command(); }};
};

TEST_F(ValuationCommandsTest, AConfirmedDialogMarksTheModelChangedACancelledOneDoesNot) {
  const struct {
    TActionId id;
    const char* caption;
  } cases[] = {
      {TActionId::PropertyFinance, "Finance"},
      {TActionId::PortfolioFinance, "Finance"},
      {TActionId::PropertyInvestmentCostsPurchase, "Property Investment Costs - Purchase"},
      {TActionId::PropertyInvestmentCostsSale, "Property Investment Costs - Sale"},
      {TActionId::PortfolioInvestmentCostsPurchase, "Portfolio Investment Costs - Purchase"},
      {TActionId::PortfolioInvestmentCostsSale, "Portfolio Investment Costs - Sale"}};
  for (const auto& c : cases) {
    const int before = Modified();
    EXPECT_EQ(Run(c.id, false), std::vector<QString>{c.caption});
    EXPECT_EQ(Modified(), before) << c.caption;
    EXPECT_EQ(Run(c.id, true), std::vector<QString>{c.caption});
    EXPECT_EQ(Modified(), before + 1) << c.caption;
  }
}

// A portfolio without a currency of its own shows its loans and costs in the one its
// properties share, as its valuation does.
TEST_F(ValuationCommandsTest, APortfolioWithoutACodeShowsItsLoansAndCostsInItsPropertiesOne) {
  model.Portfolio.CurrencyCode.clear();
  auto loan = std::make_unique<VLoan>();
  loan->Amount = 250000;
  model.Portfolio.Finance.Loans.Add(loan.release());
  VValueCost cost;
  cost.Type = TAmountType::Amount;
  cost.Amount = 4000;
  model.Portfolio.Purchase.Costs.PurchasersCosts.Add(cost);
  const struct {
    TActionId id;
    const char* grid;
    int column;
    const char* shown;
  } cases[] = {{TActionId::PortfolioFinance, "tvLoans", 1, "£250,000"},
               {TActionId::PortfolioInvestmentCostsPurchase, "tvCosts", 2, "£4,000"}};
  for (const auto& c : cases) {
    QString shown;
    ModalScript script({[&](QDialog& dialog) {
      shown = dialog.findChild<QAbstractItemView*>(c.grid)->model()->index(0, c.column).data().toString();
      dialog.reject();
    }});
    actions.Action(c.id).trigger();
    EXPECT_EQ(shown.toStdString(), c.shown) << c.grid;
  }
}

TEST_F(ValuationCommandsTest, AnUndatedPropertyOrARefusedPortfolioOpensNoValuation) {
  model.GetSelectedProperty()->Date = kEmptyDate;
  EXPECT_TRUE(Run(TActionId::PropertyValuation, true).empty());
  EXPECT_TRUE(Run(TActionId::PortfolioValuation, true).empty());
  EXPECT_EQ(validator.asked, 1);
  EXPECT_EQ(Modified(), 0);
}

}  // namespace
}  // namespace brantor

namespace brantor {
namespace {

// The portfolio's scenario as the scenarios dialog left it in memory, while another copy of the
// program has since saved a new rate into its file.
class SavedElsewhere {
 public:
  SavedElsewhere() : scenarios_(*VOptions::Instance().FXScenarios) {
    EXPECT_TRUE(scenarios_.NewScenario(kName));
    VFXRateScenario& cached = scenarios_.GetScenario(kName);
    cached.SetRate("USD", "GBP", 0.5);
    VFXRateScenario saved(cached.FileName);
    saved.SetRate("USD", "GBP", 0.8);
    EXPECT_TRUE(saved.SaveToFile());
  }
  ~SavedElsewhere() { scenarios_.DeleteScenario(kName); }

  static constexpr const char* kName = "Saved elsewhere";

 private:
  VFXScenarioManager& scenarios_;
};

TEST_F(ValuationCommandsTest, APortfolioValuationOrDCFReadsTheSavedRatesBeforeTheValidator) {
  const SavedElsewhere scenario;
  model.Portfolio.ExchangeRates = SavedElsewhere::kName;
  for (TActionId id : {TActionId::PortfolioValuation, TActionId::PortfolioDiscountedCashflow}) {
    validator.rates.clear();
    VFXRateScenario& cached = VOptions::Instance().FXScenarios->GetScenario(SavedElsewhere::kName);
    cached.SetRate("USD", "GBP", 0.5);
    Run(id, false);
    EXPECT_EQ(validator.rates, std::vector<double>{0.8});
  }
}

// The portfolio's figures may have changed, whether or not the dialog opened.
TEST_F(ValuationCommandsTest, APortfolioValuationOrDCFLeavesThePortfolioViewRefreshed) {
  validator.accept = true;
  model.Portfolio.Date = kEmptyDate;
  for (TActionId id : {TActionId::PortfolioValuation, TActionId::PortfolioDiscountedCashflow}) {
    const int before = Controller().portfolioRefreshes;
    Run(id, false);
    EXPECT_EQ(Controller().portfolioRefreshes, before + 1);
  }
}

}  // namespace
}  // namespace brantor
