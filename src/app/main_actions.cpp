/*
 * Builds the main window's menus, toolbar and actions from two constant tables, and connects
 * commands to them later. The constructor makes the menus first, then walks the action table once,
 * creating each action, storing it by its id and appending it to its menu, so table order is menu
 * order. The toolbar comes last because it reuses the stored actions. Bind then enables an action
 * and routes its trigger through the window's runner, adding a refresh of the views for commands
 * that revalue.
 */
#include "app/main_actions.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <map>

#include "core/runtime/error.h"
#include "ui/forms/acting_gate.h"
#include "ui/system/brantor_system.h"

namespace brantor {

namespace {

// Where an action is placed. None: reached from the toolbar, the navigation bar or the views.
enum class TMenu {
  None,
  File,
  // FileImport and FileExport are submenus of File with no row in kMenus; the constructor makes
  // each when it meets the first action placed there.
  FileImport,
  FileExport,
  Model,
  Excel,
  Portfolio,
  Property,
  Tools,
  Reports,
  Help,
  Test,
  Bespoke
};

// One row of the action table. A new action needs a row here and an enumerator in TActionId at the
// same position.
struct TActionEntry {
  TActionId Id;
  const char* Name;
  // Qt reads a single & as marking the mnemonic and && as a literal ampersand, so "Growth &&
  // Inflation" shows as "Growth & Inflation".
  const char* Caption;
  TMenu Menu;
  const char* Shortcut = "";
  // Has no effect on a row whose menu is None, since no menu receives it.
  bool SeparatorBefore = false;
  // A hidden row still gets its action, so its id can be looked up and bound like the others.
  bool Hidden = false;
};

using enum TActionId;
// clang-format off
const TActionEntry kActions[] = {
  {FileNew, "FileNew", "&New...", TMenu::File, "Ctrl+N"},
  {FileOpen, "FileOpen", "&Open...", TMenu::File, "Ctrl+O"},
  {FileMerge, "FileMerge", "&Merge...", TMenu::File},
  {FileClose, "FileClose", "&Close", TMenu::File},
  {FilePISCESTesting, "FilePISCESTesting", "PISCES Testin&g...", TMenu::File, "", false, true},
  {FileImportPISCES, "FileImportPISCES", "&PISCES...", TMenu::FileImport},
  {FileImportExcel, "FileImportExcel", "&Excel...", TMenu::FileImport},
  {FileExportPISCES, "FileExportPISCES", "&PISCES...", TMenu::FileExport},
  {FileExportExcel, "FileExportExcel", "&Excel...", TMenu::FileExport},
  {FileSave, "FileSave", "&Save", TMenu::File, "Ctrl+S", true},
  {FileSaveAs, "FileSaveAs", "Save &As...", TMenu::File},
  {FileSaveTemplate, "FileSaveTemplate", "Save As &Template...", TMenu::File, "", false, true},
  {FileEmail, "FileEmail", "&Email...", TMenu::File},
  {FileSetPassword, "FileSetPassword", "Set Pass&word...", TMenu::File, "", true},
  {FileClearFileHistory, "FileClearFileHistory", "Clear File &History...", TMenu::File},
  {FileExit, "FileExit", "E&xit", TMenu::File, "Ctrl+Q", true},
  {ModelDataSource, "ModelDataSource", "&Data Source...", TMenu::Model},
  {ModelRefreshDataSource, "ModelRefreshDataSource", "&Refresh...", TMenu::Model},
  {ModelFullUpdate, "ModelFullUpdate", "&Full Update...", TMenu::Model},
  {ModelOptions, "ModelOptions", "&Options...", TMenu::Model, "", true},
  {ModelRevertDataSource, "ModelRevertDataSource", "Re&vert", TMenu::None},
  {ExcelUpdate, "ExcelUpdate", "&Update", TMenu::Excel},
  {ExcelOptions, "ExcelOptions", "&Options...", TMenu::Excel, "", true},
  {PortfolioDetails, "PortfolioDetails", "&Details...", TMenu::Portfolio},
  {PortfolioPurchaseSale, "PortfolioPurchaseSale", "&Purchase/Sale...", TMenu::Portfolio},
  {PortfolioCosts, "PortfolioCosts", "C&osts...", TMenu::Portfolio},
  {PortfolioFinance, "PortfolioFinance", "&Finance...", TMenu::Portfolio},
  {PortfolioValuationSettings, "PortfolioValuationSettings", "Valuation &Settings...", TMenu::Portfolio, "", true},
  {PortfolioValuation, "PortfolioValuation", "&Valuation...", TMenu::Portfolio, "Ctrl+Alt+V"},
  {PortfolioDiscountedCashflow, "PortfolioDiscountedCashflow", "D&CF...", TMenu::Portfolio, "Ctrl+Alt+D"},
  {PortfolioSensitivity, "PortfolioSensitivity", "Sens&itivity...", TMenu::Portfolio, "", false, true},
  {PortfolioProfileSetup, "PortfolioProfileSetup", "P&rofile Setup...", TMenu::Portfolio},
  {PortfolioInvestmentCostsPurchase, "PortfolioInvestmentCostsPurchase", "Investment Costs - P&urchase...", TMenu::Portfolio, "", true},
  {PortfolioInvestmentCostsSale, "PortfolioInvestmentCostsSale", "Investment Costs - Sa&le...", TMenu::Portfolio},
  {PortfolioEditVirtualPortfolio, "PortfolioEditVirtualPortfolio", "&Edit Virtual Portfolio...", TMenu::Portfolio, "", true},
  {PortfolioDeleteVirtualPortfolio, "PortfolioDeleteVirtualPortfolio", "Dele&te Virtual Portfolio...", TMenu::Portfolio},
  {PortfolioAddProperty, "PortfolioAddProperty", "&Add Property...", TMenu::None},
  {PropertyDetails, "PropertyDetails", "&Details...", TMenu::Property},
  {PropertyCategories, "PropertyCategories", "Ca&tegories...", TMenu::Property},
  {PropertyPurchaseSale, "PropertyPurchaseSale", "&Purchase/Sale...", TMenu::Property},
  {PropertyNotes, "PropertyNotes", "&Notes...", TMenu::Property},
  {PropertyFinance, "PropertyFinance", "&Finance...", TMenu::Property},
  {PropertyAssumptions, "PropertyAssumptions", "&Assumptions...", TMenu::Property, "", true},
  {PropertyValuationSettings, "PropertyValuationSettings", "Valuation &Settings...", TMenu::Property},
  {PropertyValuation, "PropertyValuation", "&Valuation...", TMenu::Property, "Alt+V"},
  {PropertyDCF, "PropertyDCF", "D&CF...", TMenu::Property, "Alt+D"},
  {PropertySensitivity, "PropertySensitivity", "Sens&itivity...", TMenu::Property},
  {PropertyProfileSetup, "PropertyProfileSetup", "P&rofile Setup...", TMenu::Property},
  {PropertyInvestmentCostsPurchase, "PropertyInvestmentCostsPurchase", "Investment Costs - P&urchase...", TMenu::Property, "", true},
  {PropertyInvestmentCostsSale, "PropertyInvestmentCostsSale", "Investment Costs - Sa&le...", TMenu::Property},
  {ToolsExcelHeadRentAnalysis, "ToolsExcelHeadRentAnalysis", "&Head Rent Analysis...", TMenu::Tools},
  {ToolsExcelCostAnalysis, "ToolsExcelCostAnalysis", "&Cost Analysis...", TMenu::Tools},
  {ToolsExcelUnitAnalysis, "ToolsExcelUnitAnalysis", "&Unit Analysis...", TMenu::Tools},
  {ToolsExcelPropertyAnalysis, "ToolsExcelPropertyAnalysis", "&Property Analysis...", TMenu::Tools},
  {ToolsGlobalAssumptions, "ToolsGlobalAssumptions", "&Global Assumptions...", TMenu::Tools, "", true, true},
  {ToolsTables, "ToolsTables", "&Tables...", TMenu::Tools},
  {ToolsPreferences, "ToolsPreferences", "P&references...", TMenu::Tools, "", true},
  {ToolsOptions, "ToolsOptions", "&Options...", TMenu::Tools},
  {ReportDetailedValuation, "ReportDetailedValuation", "&Detailed Valuation", TMenu::Reports},
  {ReportSummaryValuation, "ReportSummaryValuation", "&Summary Valuation", TMenu::Reports},
  {ReportCompositeValuation, "ReportCompositeValuation", "&Composite Valuation", TMenu::Reports},
  {ReportRunningYields, "ReportRunningYields", "&Running Yields", TMenu::Reports},
  {ReportSummaryDCF, "ReportSummaryDCF", "Summary DC&F", TMenu::Reports, "", true},
  {ReportExcelDCF, "ReportExcelDCF", "&Excel DCF", TMenu::Reports},
  {ReportAgeProfile, "ReportAgeProfile", "Income Age &Profile", TMenu::Reports, "", true},
  {ReportTenantSchedule, "ReportTenantSchedule", "&Tenant Schedule", TMenu::Reports},
  {ReportIncomeAnalysis, "ReportIncomeAnalysis", "&Income Analysis", TMenu::Reports},
  {ReportSummaryAnalysis, "ReportSummaryAnalysis", "Summary &Analysis", TMenu::Reports, "", true},
  {ReportCategoryAnalysis, "ReportCategoryAnalysis", "Cate&gory Analysis", TMenu::Reports},
  {ReportUnitAnalysis, "ReportUnitAnalysis", "&Unit Analysis", TMenu::None},
  {ReportPortfolio, "ReportPortfolio", "P&ortfolio", TMenu::Reports, "", true},
  {ViewHome, "ViewHome", "Home", TMenu::None},
  {ViewTenure, "ViewTenure", "Tenure && Head Rent", TMenu::None},
  {ViewUnits, "ViewUnits", "Units", TMenu::None},
  {ViewCosts, "ViewCosts", "Costs", TMenu::None},
  {ViewCapitalisationRates, "ViewCapitalisationRates", "Capitalisation Rates", TMenu::None},
  {ViewGrowth, "ViewGrowth", "Growth && Inflation", TMenu::None},
  {ViewIndexation, "ViewIndexation", "Indexation", TMenu::None},
  {ViewReports, "ViewReports", "Reports && Charts", TMenu::None},
  {HelpContents, "HelpContents", "ORVANE Brantor &Help", TMenu::Help, "F1"},
  {HelpMemoryUsage, "HelpMemoryUsage", "&Memory Usage...", TMenu::Help, "", false, true},
  {HelpAbout, "HelpAbout", "&About", TMenu::Help},
  {TestCreateTestData, "TestCreateTestData", "&Create Test Data...", TMenu::Test},
  {TestUpdateTestData, "TestUpdateTestData", "&Update Test Data...", TMenu::Test},
  {TestRunMacro, "TestRunMacro", "&Run Macro...", TMenu::Test},
  {TestGroupedPropertyDCF, "TestGroupedPropertyDCF", "Grouped &Property DCF...", TMenu::Bespoke},
  {TestGroupedPortfolioDCF, "TestGroupedPortfolioDCF", "Grouped P&ortfolio DCF...", TMenu::Bespoke},
};
// clang-format on
static_assert(std::size(kActions) == static_cast<std::size_t>(TActionId::Count));

// The menu bar's menus, in order; no two share a mnemonic. Test and Bespoke are never shown.
struct TMenuEntry {
  TMenu Menu;
  const char* Caption;
  bool Visible = true;
};
// Property takes O as its mnemonic because Portfolio already has P. The hidden menus are listed
// too, since the actions placed in them need a menu to go into.
const TMenuEntry kMenus[] = {{TMenu::File, "&File"},         {TMenu::Model, "&Model"},
                             {TMenu::Excel, "&Excel"},       {TMenu::Portfolio, "&Portfolio"},
                             {TMenu::Property, "Pr&operty"}, {TMenu::Tools, "&Tools"},
                             {TMenu::Reports, "&Reports"},   {TMenu::Help, "&Help"},
                             {TMenu::Test, "Test", false},   {TMenu::Bespoke, "&Bespoke", false}};

}  // namespace

// The window is the parent of this object and of the actions, so it deletes them; the pointers
// kept here are not owning.
TMainActions::TMainActions(QMainWindow& window, TRunner run)
    : QObject(&window), run_(std::move(run)) {
  std::map<TMenu, QMenu*> menus;
  for (const TMenuEntry& entry : kMenus) {
    QMenu* menu = window.menuBar()->addMenu(entry.Caption);
    // The entry on the menu bar is the menu's own action, so hiding that action hides the whole
    // menu.
    menu->menuAction()->setVisible(entry.Visible);
    menus[entry.Menu] = menu;
  }
  fileMenu_ = menus[TMenu::File];
  for (const TActionEntry& entry : kActions) {
    // The static_assert proves only the number of rows; this proves their order. FileMerge, for
    // example, has value 2 and must be the third row. Together they mean every id has exactly one
    // row, so no slot of actions_ stays null for Action to dereference.
    Require(&entry - kActions == static_cast<int>(entry.Id), "The action table is out of order.");
    auto* action = new QAction(entry.Caption, &window);
    action->setObjectName(entry.Name);
    action->setShortcut(QKeySequence(entry.Shortcut));
    action->setVisible(!entry.Hidden);
    // Bind is what enables an action, so one that nobody binds stays grey.
    action->setEnabled(false);
    actions_[static_cast<int>(entry.Id)] = action;
    if (entry.Menu == TMenu::FileImport || entry.Menu == TMenu::FileExport) {
      const bool import = entry.Menu == TMenu::FileImport;
      // Only the first import or export row makes the submenu: FileImportPISCES creates Import,
      // and FileImportExcel then finds it in the map. The submenu lands in File at the point the
      // table has reached, here before Save.
      if (!menus.contains(entry.Menu)) {
        // One separator before Import sets off both submenus, as Export follows directly.
        if (import) fileMenu_->addSeparator();
        menus[entry.Menu] = fileMenu_->addMenu(import ? "&Import" : "Ex&port");
      }
    }
    // The action is already stored by now, so the toolbar and Bind can use it although no menu
    // shows it.
    if (entry.Menu == TMenu::None) continue;
    // Using at rather than [] makes a menu missing from kMenus throw here instead of yielding a
    // null pointer.
    QMenu* menu = menus.at(entry.Menu);
    // Null when the row asks for no separator. FileExit must keep its own, because RecentFilesEnd
    // dereferences the pointer taken from it.
    QAction* separator = entry.SeparatorBefore ? menu->addSeparator() : nullptr;
    // The recent files come between a separator of their own and Exit's.
    if (entry.Id == FileExit) recentFilesEnd_ = separator;
    menu->addAction(action);
    // Opens the recent-file slot, which Exit's separator closes. While the slot is empty the two
    // separators are adjacent, and QMenu by default collapses them into one.
    if (entry.Id == FileClearFileHistory) fileMenu_->addSeparator();
  }
  // The one action given a check mark here, so that the menu can show the report scope.
  Action(ReportPortfolio).setCheckable(true);
  // Neither uses a figure, so text a view's cell refused does not hold them.
  MarkReadingNothing(Action(HelpContents));
  MarkReadingNothing(Action(HelpAbout));
  // Must follow the loop, since it dereferences actions stored there.
  BuildToolBar(window);
}

// Puts the same QAction objects on the toolbar as in the menus, so enabling or hiding one affects
// both places and a command is bound only once.
void TMainActions::BuildToolBar(QMainWindow& window) {
  toolBar_ = window.addToolBar("Toolbar");
  // Qt's saveState and restoreState recognise a toolbar by its object name.
  toolBar_->setObjectName("Toolbar");
  toolBar_->setMovable(false);
  toolBar_->setFloatable(false);
  // Qt then neither shows a menu for a right click nor passes the request to the window, whose
  // default popup would let the user hide the toolbar.
  toolBar_->setContextMenuPolicy(Qt::PreventContextMenu);
  for (TActionId id : {FileNew, FileOpen, FileSave, FileEmail}) toolBar_->addAction(&Action(id));
  toolBar_->addSeparator();
  toolBar_->addAction(&Action(FileImportExcel));
  toolBar_->addSeparator();
  toolBar_->addAction(&Action(ToolsGlobalAssumptions));
  toolBar_->addAction(&Action(ModelDataSource));
}

// Binding the same id twice connects both commands, and a trigger runs them in the order bound;
// the later one does not replace the earlier.
void TMainActions::Bind(TActionId id, std::function<void()> command, TEffect effect) {
  QAction& action = Action(id);
  action.setEnabled(true);
  // With this as context, the connection ends when this object is destroyed, so the lambda cannot
  // reach a dead run_. It drops the checked state that triggered carries, so a command for a
  // checkable action has to read the state from the action.
  connect(&action, &QAction::triggered, this, [this, command = std::move(command), effect] {
    // The refresh below is reached after a failure only if run_ catches what the command throws; a
    // runner that let it through would skip the refresh.
    run_(command);
    // Once, after the whole command, even one that failed part way through.
    if (effect == TEffect::Revalues) run_(ShowRevaluedFigures);
  });
}

// Bind calls this for commands that revalue, and the Reports view's launcher calls it after each
// report, since those runs do not pass through Bind.
void ShowRevaluedFigures() {
  if (TBrantorSystem* system = FindBrantorSystem()) system->Controller().RefreshPortfolioView();
}

}  // namespace brantor
