#include "app/main_form.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <filesystem>

#include "app/model_data.h"
#include "core/model/container/data.h"
#include "core/runtime/text_compare.h"
#include "dialogs/about_form.h"
#include "ui/grid/grid_values.h"
#include "ui/guards/slot_guard.h"
#include "ui/prompts/file_dialogs.h"
#include "ui/prompts/message_boxes.h"
#include "ui/system/brantor_system.h"
#include "ui/system/temp_file.h"
#include "ui/system/view_form.h"
#include "views/portfolio_view.h"

namespace brantor {

namespace {
constexpr int kRecentFilesShown = 8;
}

TMainForm::TMainForm(TModelData& modelData, VMessageBoxes& messageBoxes, TSettings settings)
    : modelData_(modelData),
      messageBoxes_(messageBoxes),
      settings_(std::move(settings)),
      pnlTop_(new QWidget(this)),
      pnlBottom_(new QStackedWidget(this)),
      virtualPortfolio_(new QComboBox(this)),
      recentFiles_(settings_.UserIniFileName),
      virtualPortfolios_(modelData.Data.Model, this) {
  setObjectName("MainForm");
  setWindowTitle("ORVANE BRANTOR");
  setMinimumSize(796, 596);
  BuildLayout();

  QMenu& file = *menuBar()->addMenu(tr("&File"));
  QAction* fileNew =
      AddCommand(file, tr("&New..."), QKeySequence::New, [this] { modelData_.NewModel(); });
  QAction* fileOpen =
      AddCommand(file, tr("&Open..."), QKeySequence::Open, [this] { modelData_.Open(); });
  AddCommand(file, tr("&Merge..."), {}, [this] { modelData_.Merge(); });
  AddCommand(file, tr("&Close"), {}, [this] { modelData_.CloseModel(); });
  file.addSeparator();
  AddCommand(*file.addMenu(tr("&Import")), tr("&PISCES..."), {},
             [this] { modelData_.ImportPISCES(); });
  AddCommand(*file.addMenu(tr("&Export")), tr("&PISCES..."), {},
             [this] { modelData_.ExportPISCES(); });
  file.addSeparator();
  QAction* fileSave = AddCommand(file, tr("&Save"), QKeySequence::Save, [this] { SaveFile(); });
  AddCommand(file, tr("Save As..."), {}, [this] { SaveFileAs(); });
  AddCommand(file, tr("Save As &Template..."), {}, [this] { modelData_.SaveAsTemplate(); });
  file.addSeparator();
  AddCommand(file, tr("Set Password..."), {}, [this] { modelData_.SetPassword(); });
  BuildMenus(file, fileNew, fileOpen, fileSave);

  Controller().CreateViews(*this);
  recentFiles_.OnChanged = [this] { ShowRecentFiles(); };
  recentFiles_.Load();
  modelData_.OnFileOpened = [this](const std::string& name) { AddRecentFile(name); };
  modelData_.OnModelChanged = [this] { ModelChanged(); };
  ModelChanged();
}

TMainForm::~TMainForm() {
  modelData_.OnModelChanged = nullptr;
  modelData_.OnFileOpened = nullptr;
  // The views go while the controller they call is still there.
  delete pnlTop_;
  delete pnlBottom_;
  Controller().ReleaseViews();
}

TPortfolioViewForm& TMainForm::PortfolioView() const {
  return *pnlTop_->findChild<TPortfolioViewForm*>();
}

// Asked at every use, so that the window never holds on to a controller that has gone.
TBrantorCustomController& TMainForm::Controller() {
  return GetBrantorSystem().Controller();
}

void TMainForm::Start(const std::vector<std::string>& parameters) {
  std::string fileName = parameters.empty() ? "" : parameters.front();
  if (fileName.starts_with('-')) fileName.clear();
  if (fileName.empty()) TAboutForm::ShowSplash(settings_.Version, *this);
  RunCommand([&] {
    const std::string extension = std::filesystem::path(fileName).extension().string();
    if (fileName.empty())
      modelData_.NewModel();
    else if (SameText(extension, ".brx") || SameText(extension, ".brm"))
      modelData_.OpenFile(fileName);
    else
      messageBoxes_.Information("\"" + fileName + "\" is not an Orvane Brantor file.");
  });
}

QAction* TMainForm::AddCommand(QMenu& menu, const QString& text, const QKeySequence& shortcut,
                               const std::function<void()>& command) {
  QAction* action = menu.addAction(text);
  action->setShortcut(shortcut);
  connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
  return action;
}

QAction* TMainForm::AddAction(QMenu* menu, const char* name, const QString& caption,
                              const std::function<void()>& command, const QKeySequence& shortcut) {
  auto* action = new QAction(caption, this);
  action->setObjectName(name);
  action->setShortcut(shortcut);
  action->setEnabled(static_cast<bool>(command));
  if (command) connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
  if (menu != nullptr) menu->addAction(action);
  return action;
}

void TMainForm::RunCommand(const std::function<void()>& command) {
  ++running_;
  RunGuarded(messageBoxes_, command);
  --running_;
}

void TMainForm::BuildLayout() {
  auto* side = new QWidget(this);
  side->setObjectName("pnlSide");
  BuildNavigationBar(*side);

  auto* selectorBar = new QWidget(this);
  auto* selector = new QHBoxLayout(selectorBar);
  selector->setContentsMargins(4, 2, 4, 2);
  auto* lblView = new QLabel("Portfolio:", selectorBar);
  lblView->setObjectName("lblView");
  selector->addWidget(lblView);
  virtualPortfolio_->setObjectName("VirtualPortfolio");
  virtualPortfolio_->setMinimumWidth(161);
  selector->addWidget(virtualPortfolio_);
  auto* create = new QPushButton("Create", selectorBar);
  create->setObjectName("btnCreateVirtualPortfolio");
  selector->addWidget(create);
  selector->addStretch(1);
  connect(virtualPortfolio_, &QComboBox::currentIndexChanged, this,
          [this] { RunCommand([this] { VirtualPortfolioPropertiesChange(); }); });
  connect(create, &QPushButton::clicked, this,
          [this] { RunCommand([this] { CreateVirtualPortfolio(); }); });

  pnlTop_->setObjectName("pnlTop");
  pnlBottom_->setObjectName("pnlBottom");
  auto* panels = new QSplitter(Qt::Vertical, this);
  panels->addWidget(pnlTop_);
  panels->addWidget(pnlBottom_);
  panels->setSizes({263, 300});
  auto* main = new QWidget(this);
  main->setObjectName("pnlMain");
  auto* mainLayout = new QVBoxLayout(main);
  mainLayout->setContentsMargins(0, 0, 0, 0);
  mainLayout->addWidget(selectorBar);
  mainLayout->addWidget(panels, 1);

  auto* splitter = new QSplitter(Qt::Horizontal, this);
  splitter->addWidget(side);
  splitter->addWidget(main);
  splitter->setCollapsible(0, true);
  splitter->setCollapsible(1, false);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({185, 800});
  setCentralWidget(splitter);
}

void TMainForm::BuildNavigationBar(QWidget& side) {
  auto* bar = new QToolBox(&side);
  bar->setObjectName("NavBar");
  auto* layout = new QVBoxLayout(&side);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(bar);
  auto group = [&](const char* caption, const std::vector<QAction*>& actions) {
    auto* page = new QWidget(bar);
    auto* entries = new QVBoxLayout(page);
    for (QAction* action : actions) {
      auto* entry = new QToolButton(page);
      entry->setDefaultAction(action);
      entry->setToolButtonStyle(Qt::ToolButtonTextOnly);
      entry->setAutoRaise(true);
      entry->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
      entries->addWidget(entry);
    }
    entries->addStretch(1);
    bar->addItem(page, caption);
  };
  // The views other than the Portfolio view come with later parts of the program.
  group("View", {AddAction(nullptr, "ViewHome", "Home"),
                 AddAction(nullptr, "ViewTenure", "Tenure && Head Rent"),
                 AddAction(nullptr, "ViewUnits", "Units"), AddAction(nullptr, "ViewCosts", "Costs"),
                 AddAction(nullptr, "ViewCapitalisationRates", "Capitalisation Rates"),
                 AddAction(nullptr, "ViewGrowth", "Growth && Inflation"),
                 AddAction(nullptr, "ViewIndexation", "Indexation"),
                 AddAction(nullptr, "ViewReports", "Reports && Charts")});
  group("Analyse", {AddAction(nullptr, "PropertyValuation", "Valuation...", {}, tr("Alt+V")),
                    AddAction(nullptr, "PropertyDCF", "DCF...", {}, tr("Alt+D")),
                    AddAction(nullptr, "PropertySensitivity", "Sensitivity...")});
}

void TMainForm::BuildMenus(QMenu& file, QAction* fileNew, QAction* fileOpen, QAction* fileSave) {
  file.addSeparator();
  QAction* email = AddAction(&file, "FileEmail", "&Email...");
  file.addSeparator();
  AddAction(&file, "FileClearFileHistory", "Clear File History...", [this] { ClearFileHistory(); });
  recentFilesEnd_ = file.addSeparator();
  AddCommand(file, tr("E&xit"), QKeySequence::Quit, [this] { close(); });

  QMenu* model = menuBar()->addMenu("&Model");
  QAction* dataSource = AddAction(model, "ModelDataSource", "Data Source...");
  AddAction(model, "ModelRefreshDataSource", "Refresh...");
  AddAction(model, "ModelFullUpdate", "Full Update...");
  model->addSeparator();
  AddAction(model, "ModelOptions", "Options...");

  QMenu* excel = menuBar()->addMenu("&Excel");
  AddAction(excel, "ExcelUpdate", "Update");
  excel->addSeparator();
  AddAction(excel, "ExcelOptions", "Options...");

  QMenu* portfolio = menuBar()->addMenu("&Portfolio");
  AddAction(portfolio, "PortfolioDetails", "Details...");
  AddAction(portfolio, "PortfolioPurchaseSale", "Purchase/Sale...");
  AddAction(portfolio, "PortfolioCosts", "Costs...");
  AddAction(portfolio, "PortfolioFinance", "Finance...");
  portfolio->addSeparator();
  AddAction(portfolio, "PortfolioValuationSettings", "Valuation Settings...");
  AddAction(portfolio, "PortfolioValuation", "Valuation...", {}, tr("Ctrl+Alt+V"));
  AddAction(portfolio, "PortfolioDiscountedCashflow", "DCF...", {}, tr("Ctrl+Alt+D"));
  AddAction(portfolio, "PortfolioProfileSetup", "Profile Setup...");
  portfolio->addSeparator();
  AddAction(portfolio, "PortfolioInvestmentCostsPurchase", "Investment Costs - Purchase...");
  AddAction(portfolio, "PortfolioInvestmentCostsSale", "Investment Costs - Sale...");
  portfolio->addSeparator();
  editVirtualPortfolio_ =
      AddAction(portfolio, "PortfolioEditVirtualPortfolio", "Edit Virtual Portfolio...",
                [this] { EditVirtualPortfolio(); });
  deleteVirtualPortfolio_ =
      AddAction(portfolio, "PortfolioDeleteVirtualPortfolio", "Delete Virtual Portfolio...",
                [this] { DeleteVirtualPortfolio(); });

  QMenu* property = menuBar()->addMenu("P&roperty");
  const bool dialogs = Controller().CanEditProperties();
  auto edit = [&](const char* name, const char* caption, int page) {
    AddAction(property, name, caption,
              dialogs ? std::function<void()>([page] { Controller().EditProperty(page); })
                      : std::function<void()>());
  };
  edit("PropertyDetails", "Details...", 0);
  edit("PropertyCategories", "Categories...", 1);
  edit("PropertyPurchaseSale", "Purchase/Sale...", 2);
  edit("PropertyNotes", "Notes...", 3);
  AddAction(property, "PropertyFinance", "Finance...");
  property->addSeparator();
  AddAction(property, "PropertyAssumptions", "Assumptions...");
  AddAction(property, "PropertyValuationSettings", "Valuation Settings...");
  for (const char* name : {"PropertyValuation", "PropertyDCF", "PropertySensitivity"})
    property->addAction(findChild<QAction*>(name));
  AddAction(property, "PropertyProfileSetup", "Profile Setup...");
  property->addSeparator();
  AddAction(property, "PropertyInvestmentCostsPurchase", "Investment Costs - Purchase...");
  AddAction(property, "PropertyInvestmentCostsSale", "Investment Costs - Sale...");

  QMenu* tools = menuBar()->addMenu("&Tools");
  AddAction(tools, "ToolsExcelHeadRentAnalysis", "Head Rent Analysis...");
  AddAction(tools, "ToolsExcelCostAnalysis", "Cost Analysis...");
  AddAction(tools, "ToolsExcelUnitAnalysis", "Unit Analysis...");
  AddAction(tools, "ToolsExcelPropertyAnalysis", "Property Analysis...");
  tools->addSeparator();
  AddAction(tools, "ToolsTables", "Tables...");
  tools->addSeparator();
  AddAction(tools, "ToolsPreferences", "Preferences...");
  AddAction(tools, "ToolsOptions", "Options...");

  QMenu* reports = menuBar()->addMenu("&Reports");
  const std::vector<std::pair<const char*, const char*>> reportActions = {
      {"ReportDetailedValuation", "Detailed Valuation"},
      {"ReportSummaryValuation", "Summary Valuation"},
      {"ReportCompositeValuation", "Composite Valuation"},
      {"ReportRunningYields", "Running Yields"},
      {"ReportSummaryDCF", "Summary DCF"},
      {"ReportExcelDCF", "Excel DCF"},
      {"ReportAgeProfile", "Income Age Profile"},
      {"ReportTenantSchedule", "Tenant Schedule"},
      {"ReportIncomeAnalysis", "Income Analysis"},
      {"ReportSummaryAnalysis", "Summary Analysis"},
      {"ReportCategoryAnalysis", "Category Analysis"},
      {"ReportPortfolio", "Portfolio"}};
  for (const auto& [name, caption] : reportActions) {
    if (std::string_view(caption) == "Summary DCF" ||
        std::string_view(caption) == "Income Age Profile" ||
        std::string_view(caption) == "Summary Analysis" || std::string_view(caption) == "Portfolio")
      reports->addSeparator();
    AddAction(reports, name, caption);
  }
  findChild<QAction*>("ReportPortfolio")->setCheckable(true);

  QMenu* help = menuBar()->addMenu("&Help");
  AddAction(help, "HelpContents", "ORVANE Brantor Help", {}, QKeySequence(Qt::Key_F1));
  AddAction(help, "HelpAbout", "About", [this] { TAboutForm::ShowAbout(settings_.Version, this); });

  QToolBar* toolbar = addToolBar("Toolbar");
  toolbar->setObjectName("Toolbar");
  toolbar->setMovable(false);
  toolbar->setFloatable(false);
  toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
  toolbar->addActions({fileNew, fileOpen, fileSave, email});
  toolbar->addSeparator();
  toolbar->addAction(AddAction(nullptr, "FileImportExcel", "Excel..."));
  toolbar->addSeparator();
  toolbar->addAction(dataSource);
}

void TMainForm::ShowLowerView(TViewForm& view) {
  if (pnlBottom_->indexOf(&view) < 0) pnlBottom_->addWidget(&view);
  pnlBottom_->setCurrentWidget(&view);
}

void TMainForm::ModelChanged() {
  Controller().ModelChanged();
}

void TMainForm::FillVirtualPortfolios() {
  virtualPortfolios_.FillList(*virtualPortfolio_);
  virtualPortfolio_->setCurrentIndex(0);
  VirtualPortfolioPropertiesChange();
}

void TMainForm::AddRecentFile(const std::string& fileName) {
  recentFiles_.Add(fileName);
}

void TMainForm::ShowRecentFiles() {
  QMenu& file = *menuBar()->actions().front()->menu();
  for (QAction* action : recentFileActions_) delete action;
  recentFileActions_.clear();
  const std::vector<std::string>& names = recentFiles_.Names();
  for (std::size_t i = 0; i < names.size() && i < kRecentFilesShown; ++i) {
    auto* action =
        new QAction(QString("&%1 %2").arg(i + 1).arg(QString::fromStdString(names[i])), this);
    connect(action, &QAction::triggered, this,
            [this, name = names[i]] { RunCommand([this, name] { modelData_.OpenFile(name); }); });
    file.insertAction(recentFilesEnd_, action);
    recentFileActions_.push_back(action);
  }
}

void TMainForm::SaveFile() {
  Controller().CommitEdits();
  if (!modelData_.Save()) return;
  const std::string fileName = modelData_.ModelFile.GetFileName();
  if (!IsTempFile(fileName)) recentFiles_.MoveToTop(fileName);
  Controller().UpdateTitle();
}

void TMainForm::SaveFileAs() {
  Controller().CommitEdits();
  if (!modelData_.SaveAs()) return;
  recentFiles_.MoveToTop(modelData_.ModelFile.GetFileName());
  Controller().UpdateTitle();
}

void TMainForm::ClearFileHistory() {
  if (messageBoxes_.Confirm("Clear file history?")) recentFiles_.Clear();
}

void TMainForm::VirtualPortfolioPropertiesChange() {
  const int index = virtualPortfolio_->currentIndex();
  if (index < 0) return;
  VCustomPortfolio& portfolio = *TbrVirtualPortfolioManager::PortfolioAt(*virtualPortfolio_, index);
  portfolio.Refresh();
  modelData_.Data.Model.SetCurrentPortfolio(portfolio);
  PortfolioView().RefreshView();
  editVirtualPortfolio_->setVisible(index != 0);
  deleteVirtualPortfolio_->setVisible(index != 0);
}

void TMainForm::CreateVirtualPortfolio() {
  if (!virtualPortfolios_.Add()) return;
  Controller().SetModified();
  VCustomPortfolio& added = modelData_.Data.Model.GetCurrentPortfolio();
  virtualPortfolio_->addItem(QString::fromStdString(added.Name), ObjectToVariant(&added));
  virtualPortfolio_->setCurrentIndex(virtualPortfolio_->count() - 1);
}

void TMainForm::EditVirtualPortfolio() {
  if (!virtualPortfolios_.EditCurrent()) return;
  Controller().SetModified();
  virtualPortfolios_.UpdateNames(*virtualPortfolio_);
  PortfolioView().RefreshView();
}

void TMainForm::DeleteVirtualPortfolio() {
  if (!messageBoxes_.Confirm("Delete current Virtual Portfolio?")) return;
  if (!virtualPortfolios_.DeleteCurrent()) return;
  Controller().SetModified();
  {
    const QSignalBlocker removing(virtualPortfolio_);
    virtualPortfolio_->removeItem(virtualPortfolio_->currentIndex());
    virtualPortfolio_->setCurrentIndex(0);
  }
  VirtualPortfolioPropertiesChange();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  bool mayClose = false;
  if (running_ == 0) RunGuarded(messageBoxes_, [&] { mayClose = modelData_.CheckSaveChanges(); });
  if (mayClose)
    event->accept();
  else
    event->ignore();
}

}  // namespace brantor
