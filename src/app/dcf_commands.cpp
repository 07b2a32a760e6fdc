/*
 * Connects four actions to the plain and the grouped DCF dialogs, for the selected property and
 * for the current portfolio. Two factories turn a dialog function into a handler, so the steps
 * around a dialog are written once for each scope. A handler looks up its property or portfolio
 * when the action runs, not when it is bound, and passes the dialog's result to MarkChangedWhen.
 */
#include "app/dcf_commands.h"

#include <functional>
#include <memory>

#include "app/assumption_commands.h"
#include "app/facade/report_application.h"
#include "app/main_actions.h"
#include "core/model/container/model.h"
#include "core/runtime/progress.h"
#include "dialogs/dcf/dialog/dcf_dialog.h"
#include "dialogs/dcf/grouped/dcf_grouped_dialog.h"
#include "ui/progress/progress_factory.h"
#include "ui/system/brantor_system.h"
#include "ui/system/memory_release.h"
#include "ui/system/model_change.h"

namespace brantor {

namespace {

using TPropertyDialog = bool (*)(VProperty&, const VModelOptions&, VProgress&, QWidget*);
using TPortfolioDialog = bool (*)(VCustomPortfolio&, const VModelOptions&, VProgress&, QWidget*);

}  // namespace

void BindDCFActions(TMainActions& actions, VModel& model, VPortfolioValidator& validator,
                    const VProgressFactory& progress, QWidget& window) {
  // The outer lambda may capture everything by reference because it is only called inside this
  // function. The handler it returns lives on, so it copies the dialog pointer; a reference to
  // that parameter would dangle.
  const auto forProperty = [&](TPropertyDialog dialog) {
    return [&model, &progress, &window, dialog] {
      VProperty* property = model.GetSelectedProperty();
      if (property == nullptr) return;
      // Declared before run, so it is destroyed after the progress object is gone.
      const TReleaseMemoryAtEnd release;
      const std::unique_ptr<VProgress> run = progress.CreateProgress();
      MarkChangedWhen(dialog(*property, model.Options, *run, &window));
    };
  };
  const auto forPortfolio = [&](TPortfolioDialog dialog) {
    return [&model, &validator, &progress, &window, dialog] {
      VCustomPortfolio& portfolio = model.GetCurrentPortfolio();
      // Reloaded before validation, so the checks and the dialog both work after the reload; it
      // has happened even when validation then ends the handler.
      portfolio.ReloadExchangeRates();
      if (!validator.Validate(portfolio)) return;
      const TReleaseMemoryAtEnd release;
      const std::unique_ptr<VProgress> run = progress.CreateProgress();
      MarkChangedWhen(dialog(portfolio, model.Options, *run, &window));
      GetBrantorSystem().Controller().RefreshPortfolioView();
    };
  };
  actions.Bind(
      TActionId::PropertyDCF, forProperty([](VProperty& property, const VModelOptions& options,
                                             VProgress& progress, QWidget* parent) {
        // ExecuteProperty takes a fifth argument and so does not fit TPropertyDialog. A lambda
        // without captures converts to that pointer type and supplies the callback.
        return TDCFDlgForm::ExecuteProperty(
            property, options, progress, parent,
            [parent](VProperty& edited) { return EditPropertyAssumptions(edited, parent); });
      }));
  actions.Bind(TActionId::PortfolioDiscountedCashflow,
               forPortfolio(&TDCFDlgForm::ExecutePortfolio));
  actions.Bind(TActionId::TestGroupedPropertyDCF,
               forProperty(&TDCFGroupedDlgForm::ExecuteProperty));
  actions.Bind(TActionId::TestGroupedPortfolioDCF,
               forPortfolio(&TDCFGroupedDlgForm::ExecutePortfolio));
}

}  // namespace brantor
