#pragma once

class QWidget;

namespace brantor {

class TMainActions;
class VModel;
class VPortfolioValidator;
class VProgressFactory;

// Binds the DCF and grouped DCF of the selected property and of the current portfolio to their
// actions; a DCF closed with "Close" marks the model changed. The portfolio's pass the
// validator's checks first. None is owned; all outlive the actions.
void BindDCFActions(TMainActions& actions, VModel& model, VPortfolioValidator& validator,
                    const VProgressFactory& progress, QWidget& window);

}  // namespace brantor
