#pragma once

#include <QObject>
#include <array>
#include <functional>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

namespace brantor {

// Every action of the main window, in menu order.
enum class TActionId {
  FileNew,
  FileOpen,
  FileMerge,
  FileClose,
  FilePISCESTesting,
  FileImportPISCES,
  FileImportExcel,
  FileExportPISCES,
  FileExportExcel,
  FileSave,
  FileSaveAs,
  FileSaveTemplate,
  FileEmail,
  FileSetPassword,
  FileClearFileHistory,
  FileExit,
  ModelDataSource,
  ModelRefreshDataSource,
  ModelFullUpdate,
  ModelOptions,
  ModelRevertDataSource,
  ExcelUpdate,
  ExcelOptions,
  PortfolioDetails,
  PortfolioPurchaseSale,
  PortfolioCosts,
  PortfolioFinance,
  PortfolioValuationSettings,
  PortfolioValuation,
  PortfolioDiscountedCashflow,
  PortfolioSensitivity,
  PortfolioProfileSetup,
  PortfolioInvestmentCostsPurchase,
  PortfolioInvestmentCostsSale,
  PortfolioEditVirtualPortfolio,
  PortfolioDeleteVirtualPortfolio,
  PortfolioAddProperty,
  PropertyDetails,
  PropertyCategories,
  PropertyPurchaseSale,
  PropertyNotes,
  PropertyFinance,
  PropertyAssumptions,
  PropertyValuationSettings,
  PropertyValuation,
  PropertyDCF,
  PropertySensitivity,
  PropertyProfileSetup,
  PropertyInvestmentCostsPurchase,
  PropertyInvestmentCostsSale,
  ToolsExcelHeadRentAnalysis,
  ToolsExcelCostAnalysis,
  ToolsExcelUnitAnalysis,
  ToolsExcelPropertyAnalysis,
  ToolsGlobalAssumptions,
  ToolsTables,
  ToolsPreferences,
  ToolsOptions,
  ReportDetailedValuation,
  ReportSummaryValuation,
  ReportCompositeValuation,
  ReportRunningYields,
  ReportSummaryDCF,
  ReportExcelDCF,
  ReportAgeProfile,
  ReportTenantSchedule,
  ReportIncomeAnalysis,
  ReportSummaryAnalysis,
  ReportCategoryAnalysis,
  ReportUnitAnalysis,
  ReportPortfolio,
  ViewHome,
  ViewTenure,
  ViewUnits,
  ViewCosts,
  ViewCapitalisationRates,
  ViewGrowth,
  ViewIndexation,
  ViewReports,
  HelpContents,
  HelpMemoryUsage,
  HelpAbout,
  TestCreateTestData,
  TestUpdateTestData,
  TestRunMacro,
  TestGroupedPropertyDCF,
  TestGroupedPortfolioDCF,
  Count
};

// The main window's actions, made once from one table with their captions, shortcuts, menus,
// separators and visibility. An action stays disabled until a command is bound to it, so a part
// of the program that is not there yet shows as such; each part binds its own commands.
class TMainActions : public QObject {
  Q_OBJECT

 public:
  // run executes every bound command: the window's guard around it.
  using TRunner = std::function<void(const std::function<void()>&)>;

  // Makes the menus on window's menu bar, the toolbar and the recent-file slot of the File menu.
  TMainActions(QMainWindow& window, TRunner run);

  // What a command leaves that the views must show.
  enum class TEffect {
    None,
    // It values the selected property or the portfolio into its stored valuation.
    Revalues
  };

  QAction& Action(TActionId id) const { return *actions_[static_cast<int>(id)]; }
  // Enables the action; triggering it runs command. After a command that revalues, however it
  // ended, the views show the figures it stored.
  void Bind(TActionId id, std::function<void()> command, TEffect effect = TEffect::None);

  QMenu& FileMenu() const { return *fileMenu_; }
  // The File menu entry the recent files go before.
  QAction& RecentFilesEnd() const { return *recentFilesEnd_; }
  QToolBar& ToolBar() const { return *toolBar_; }

 private:
  void BuildToolBar(QMainWindow& window);

  TRunner run_;
  std::array<QAction*, static_cast<int>(TActionId::Count)> actions_{};
  QMenu* fileMenu_ = nullptr;
  QAction* recentFilesEnd_ = nullptr;
  QToolBar* toolBar_ = nullptr;
};

// The views read the figures a command valued again, as after a valuation; nothing while no
// program runs them.
void ShowRevaluedFigures();

}  // namespace brantor
