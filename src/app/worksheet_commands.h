#pragma once

class QWidget;

namespace brantor {

class TMainActions;
class VModel;
class VPaths;
class VProgressFactory;

// Binds Tools > Head Rent Analysis and Cost Analysis (the selected property's leasehold tenures
// or valuation costs, each on a sheet, opened on the desktop), and Tools > Unit Analysis (the
// selected property's units) and Property Analysis (the current portfolio's properties): the user
// picks the table's layout, which is saved to the layout file of the spreadsheet-reports folder,
// then the workbook is written and opened on the desktop. Cancelling the layout writes and shows
// nothing. None is owned; all outlive the actions.
void BindWorksheetActions(TMainActions& actions, VModel& model, const VPaths& paths,
                          const VProgressFactory& progress, QWidget& window);

}  // namespace brantor
