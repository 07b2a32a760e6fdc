/*
 * Connects the assumption, profile, valuation and Excel option commands to their dialogs. Each
 * action opens a dialog on part of the model and passes its answer on, so that a confirmed edit
 * marks the model changed and a cancelled one does not. The commands on a property go through a
 * shared wrapper that looks up the selection first. The actions keep references to the model and
 * window rather than copies.
 */
#include "app/assumption_commands.h"

#include "app/main_actions.h"
#include "core/model/container/model.h"
#include "core/model/investment/property.h"
#include "dialogs/assumptions/assumptions_dialog.h"
#include "dialogs/assumptions/global_assumptions_dialog.h"
#include "dialogs/options/excel_options_dialog.h"
#include "dialogs/profiles/profile_setup_dialog.h"
#include "dialogs/valuation/valuation_settings_dialog.h"
#include "ui/system/model_change.h"

namespace brantor {

bool EditPropertyAssumptions(VProperty& property, QWidget* parent) {
  return MarkChangedWhen(TAssumptionsDlgForm::Execute(property.GlobalAssumptions, parent));
}

void BindAssumptionActions(TMainActions& actions, VModel& model,
                           std::function<std::string()> modelFileName, QWidget& window) {
  using enum TActionId;
  // A command on the selected property does nothing without one.
  const auto forProperty = [&model](std::function<void(VProperty&)> command) {
    // The command is moved into the returned closure, which outlives this function's locals. The
    // selection is looked up each time the action runs, not when it is bound.
    return [&model, command = std::move(command)] {
      if (VProperty* property = model.GetSelectedProperty()) command(*property);
    };
  };
  // Property observers are notified as well as the model being marked, because this dialog works
  // on the whole model rather than on one property.
  actions.Bind(ToolsGlobalAssumptions, [&model, &window] {
    if (!TGlobalAssumptionsGridDlgForm::Execute(model, &window)) return;
    MarkModelChanged();
    model.NotifyPropertyObservers();
  });
  actions.Bind(PropertyAssumptions, forProperty([&window](VProperty& property) {
                 EditPropertyAssumptions(property, &window);
               }));
  actions.Bind(PropertyProfileSetup, forProperty([&model, &window](VProperty& property) {
                 MarkChangedWhen(TProfileSetupDlgForm::ExecuteProperty(property, model, &window));
               }));
  actions.Bind(PortfolioProfileSetup, [&model, &window] {
    MarkChangedWhen(
        TProfileSetupDlgForm::ExecutePortfolio(model.GetCurrentPortfolio(), model, &window));
  });
  // The portfolio's settings go in beside the property's own; the portfolio command below passes
  // null in that place.
  actions.Bind(PropertyValuationSettings, forProperty([&model, &window](VProperty& property) {
                 MarkChangedWhen(TValuationSettingsDlgForm::Execute(
                     property.ValuationSettings, &model.Portfolio.ValuationSettings, &window));
               }));
  actions.Bind(PortfolioValuationSettings, [&model, &window] {
    MarkChangedWhen(
        TValuationSettingsDlgForm::Execute(model.Portfolio.ValuationSettings, nullptr, &window));
  });
  // modelFileName is called each time the dialog opens, so a model saved under another name since
  // binding is seen under its new one.
  actions.Bind(ExcelOptions, [&model, &window, modelFileName = std::move(modelFileName)] {
    MarkChangedWhen(TExcelOptionsDlgForm::Execute(model.ExcelOptions, modelFileName(), &window));
  });
}

}  // namespace brantor
