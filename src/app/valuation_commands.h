#pragma once

class QWidget;

namespace brantor {

class TMainActions;
class VModel;
class VPortfolioValidator;
class VProgressFactory;

// Binds the valuation, finance and investment-cost dialogs of the selected property and of the
// current portfolio to their actions; each confirmed one marks the model changed. The portfolio's
// valuation passes the validator's checks first. None is owned; all outlive the actions.
void BindValuationActions(TMainActions& actions, VModel& model, VPortfolioValidator& validator,
                          const VProgressFactory& progress, QWidget& window);

}  // namespace brantor
