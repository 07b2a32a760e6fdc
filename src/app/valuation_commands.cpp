/*
 * Connects menu actions to modal dialogs through small adapters that find the investment, run the
 * dialog on it and pass its bool result to MarkChangedWhen. The property or portfolio is looked up
 * when the action fires, not when it is bound, so a command follows later changes of selection.
 * Dialogs that accept a general VInvestment are bound twice, once for the property and once for
 * the portfolio.
 */
#include "app/valuation_commands.h"

#include <QString>
#include <functional>
#include <memory>

#include "app/facade/report_application.h"
#include "app/main_actions.h"
#include "core/model/container/model.h"
#include "core/runtime/progress.h"
#include "dialogs/finance/finance_dialog.h"
#include "dialogs/investment_costs/investment_costs_dialog.h"
#include "dialogs/valuation/valuation_dialog.h"
#include "ui/progress/progress_factory.h"
#include "ui/system/model_change.h"

namespace brantor {

namespace {

using TCostsDialog = bool (*)(VInvestment&, const QString&, QWidget*);

}  // namespace

void BindValuationActions(TMainActions& actions, VModel& model, VPortfolioValidator& validator,
                          const VProgressFactory& progress, QWidget& window) {
  using enum TActionId;
  // Each command runs on the selected property, when there is one.
  const auto forProperty = [&model](std::function<bool(VProperty&)> dialog) {
    // The dialog is moved into the returned command because this parameter is gone by the time the
    // action fires. With no property selected, the command does nothing and MarkChangedWhen is not
    // called.
    return [&model, dialog = std::move(dialog)] {
      if (VProperty* property = model.GetSelectedProperty()) MarkChangedWhen(dialog(*property));
    };
  };
  const auto forPortfolio = [&model](std::function<bool(VCustomPortfolio&)> dialog) {
    // No null test is needed here: the current portfolio comes back as a reference.
    return [&model, dialog = std::move(dialog)] {
      MarkChangedWhen(dialog(model.GetCurrentPortfolio()));
    };
  };
  const auto costs = [&window](TCostsDialog dialog, const char* caption) {
    // The caption is kept as a bare pointer, so it must outlive the action; the string literals
    // passed below do.
    return [&window, dialog, caption](VInvestment& investment) {
      return dialog(investment, caption, &window);
    };
  };

  // Opening the dialog values the investment into its stored valuation, so the Portfolio view
  // shows the new figures whether the dialog is closed or cancelled.
  actions.Bind(PropertyValuation, forProperty([&model, &window](VProperty& property) {
                 return TValuationDlgForm::ExecuteProperty(property, model.Options, &window);
               }),
               TMainActions::TEffect::Revalues);
  actions.Bind(PortfolioValuation,
               forPortfolio([&model, &validator, &progress, &window](VCustomPortfolio& portfolio) {
                 // The rates are reloaded first, so that the checks and the valuation after them
                 // work from the same fresh rates.
                 portfolio.ReloadExchangeRates();
                 // A refused portfolio returns false before a progress object is created or the
                 // dialog opens.
                 if (!validator.Validate(portfolio)) return false;
                 // The dialog gets the progress by reference, so it is owned here until the dialog
                 // has returned.
                 const std::unique_ptr<VProgress> run = progress.CreateProgress();
                 return TValuationDlgForm::ExecutePortfolio(portfolio, model.Options, *run,
                                                            &window);
               }),
               TMainActions::TEffect::Revalues);
  // A changed loan is a changed model, to be saved like any other.
  const auto finance = [&window](VInvestment& investment) {
    return TFinanceDlgForm::Execute(investment.Finance, investment.GetAmountCurrencyCode(),
                                    &window);
  };
  actions.Bind(PropertyFinance, forProperty(finance));
  actions.Bind(PortfolioFinance, forPortfolio(finance));
  actions.Bind(PropertyInvestmentCostsPurchase,
               forProperty(costs(&TInvestmentCostsDlgForm::ExecutePurchase,
                                 "Property Investment Costs - Purchase")));
  actions.Bind(PropertyInvestmentCostsSale, forProperty(costs(&TInvestmentCostsDlgForm::ExecuteSale,
                                                              "Property Investment Costs - Sale")));
  actions.Bind(PortfolioInvestmentCostsPurchase,
               forPortfolio(costs(&TInvestmentCostsDlgForm::ExecutePurchase,
                                  "Portfolio Investment Costs - Purchase")));
  actions.Bind(PortfolioInvestmentCostsSale,
               forPortfolio(costs(&TInvestmentCostsDlgForm::ExecuteSale,
                                  "Portfolio Investment Costs - Sale")));
}

}  // namespace brantor
