/*
 * Shows an event list as a grid by handing the finished table to the base dialog.
 */
#include "dialogs/dcf/drilldown/cost_events_dialog.h"

#include "dialogs/dcf/drilldown/drilldown_tables.h"

namespace brantor {

TDCFCostEventsDlgForm::TDCFCostEventsDlgForm(const VDCFCostEvents& events, QWidget* parent)
    : TTableDlgForm("Cost Events", CostEventsTable(events), parent) {
  // With true the button keeps the base dialog's accept handling.
  UseSingleButton("OK", true);
}

void TDCFCostEventsDlgForm::Execute(const VDCFCostEvents& events, QWidget* parent) {
  TDCFCostEventsDlgForm(events, parent).exec();
}

}  // namespace brantor
