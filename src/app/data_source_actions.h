#pragma once

namespace brantor {

class TMainActions;
class TModelData;
class VDataSourceDialogs;
class VMessageBoxes;

// Binds Model > Data Source..., Refresh Data Source and Revert Data Source to the model data's
// data source; after a change the controller reloads the views and shows the units. None is
// owned; all outlive the actions.
void BindDataSourceActions(TMainActions& actions, TModelData& modelData,
                           VMessageBoxes& messageBoxes, VDataSourceDialogs& dialogs);

}  // namespace brantor
