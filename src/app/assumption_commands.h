#pragma once

#include <functional>
#include <string>

class QWidget;

namespace brantor {

class TMainActions;
class VModel;
class VProperty;

// The property assumptions dialog on property's global assumptions; OK marks the model changed.
// True on OK.
bool EditPropertyAssumptions(VProperty& property, QWidget* parent);

// Binds Tools > Global Assumptions, the property's assumptions, the profile setup and valuation
// settings of the selected property and of the current portfolio, and Excel > Options to their
// dialogs; every change they make marks the model changed. modelFileName answers the open model's
// file (empty when never saved). model and window outlive the actions.
void BindAssumptionActions(TMainActions& actions, VModel& model,
                           std::function<std::string()> modelFileName, QWidget& window);

}  // namespace brantor
