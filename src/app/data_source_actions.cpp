/*
 * Binds the three data source commands of the Model menu to one flow object. After a change the
 * flow calls back to the global controller, which reloads the views and then shows the units.
 */
#include "app/data_source_actions.h"

#include <memory>

#include "app/data_source_flow.h"
#include "app/main_actions.h"
#include "ui/system/brantor_system.h"

namespace brantor {

// The three actions share ownership of the flow, so it lives as long as one of them does.
void BindDataSourceActions(TMainActions& actions, TModelData& modelData,
                           VMessageBoxes& messageBoxes, VDataSourceDialogs& dialogs) {
  // Properties may have been replaced: the views are reloaded as after a new model.
  auto flow = std::make_shared<TDataSourceFlow>(
      modelData, messageBoxes, dialogs,
      TDataSourceFlow::TViews{[] { GetBrantorSystem().Controller().ModelChanged(); },
                              [] { GetBrantorSystem().Controller().ShowUnits(); }});
  actions.Bind(TActionId::ModelDataSource, [flow] { flow->EditDataSource(); });
  actions.Bind(TActionId::ModelRefreshDataSource, [flow] { flow->Refresh(); });
  actions.Bind(TActionId::ModelRevertDataSource, [flow] { flow->Revert(); });
}

}  // namespace brantor
