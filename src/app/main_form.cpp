/*
 * Builds the main window and passes what the user does in menus, navigation bar, Home view and
 * portfolio selector on to the model data module and the controller. TMainActions is given
 * RunCommand as its runner, so a triggered command runs inside RunGuarded. News of the model comes
 * back the other way, through callbacks the constructor hangs on modelData_ and the destructor
 * takes off again. The constructor's order matters: the layout comes first, then the commands,
 * then the views, and after them the callbacks that reach those views. The selector's current
 * index decides which portfolio is the model's current one.
 */
#include "app/main_form.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <map>

#include "app/main_actions.h"
#include "app/model_data.h"
#include "app/password_protection.h"
#include "core/model/container/data.h"
#include "core/runtime/error.h"
#include "core/runtime/process_memory.h"
#include "core/runtime/text_compare.h"
#include "dialogs/about_form.h"
#include "dialogs/formulas/tables_dialog.h"
#include "dialogs/memory/mem_usage_dialog.h"
#include "dialogs/options/model_options_dialog.h"
#include "dialogs/settings/system/system_options_dialog.h"
#include "files/pisces/pisces_folder_export.h"
#include "ui/forms/typed_text.h"
#include "ui/forms/window_teardown.h"
#include "ui/grid/grid_values.h"
#include "ui/guards/busy_cursor.h"
#include "ui/guards/slot_guard.h"
#include "ui/prompts/document_opener.h"
#include "ui/prompts/file_dialogs.h"
#include "ui/prompts/message_boxes.h"
#include "ui/system/brantor_system.h"
#include "ui/system/model_change.h"
#include "ui/system/temp_file.h"
#include "ui/system/view_form.h"
#include "views/home_view.h"
#include "views/portfolio_view.h"

namespace brantor {

namespace {
// Limits the File menu's entries; the Home view is handed the whole list.
constexpr int kRecentFilesShown = 8;
// The side panel's width in a window wide enough for it.
constexpr int kSideWidth = 185;
}  // namespace

// settings_ is declared before recentFiles_ in the class, so the moved-in settings are ready when
// recentFiles_ reads the ini file name from them. The widgets made here get the window as parent
// for a start, and the splitters and layouts in BuildLayout take them over.
TMainForm::TMainForm(TModelData& modelData, VMessageBoxes& messageBoxes, TSettings settings)
    : modelData_(modelData),
      messageBoxes_(messageBoxes),
      settings_(std::move(settings)),
      pnlTop_(new QWidget(this)),
      pnlBottom_(new QStackedWidget(this)),
      virtualPortfolio_(new QComboBox(this)),
      actions_(new TMainActions(*this, [this](const auto& command) { RunCommand(command); })),
      recentFiles_(settings_.UserIniFileName),
      virtualPortfolios_(modelData.Data.Model, this) {
  setObjectName("MainForm");
  setWindowTitle("ORVANE BRANTOR");
  setMinimumSize(796, 596);
  // The navigation bar takes its entries from actions_, so the actions must exist by now.
  BuildLayout();

  BindCommands();
  Controller().CreateViews(*this);
  // Looks for the Home view in the lower panel, so it has to follow CreateViews. Any earlier the
  // panel is empty, and the view's callbacks would stay unset without a word.
  BindHomeView();
  RunCommand([] { Controller().LoadPreferences(); });
  // Set before Load, so that a change reported while the list is read already reaches the menu and
  // the Home view.
  recentFiles_.OnChanged = [this] { ShowRecentFiles(); };
  recentFiles_.Load();
  // TModelData::Open calls this once a file picked in its dialog has loaded. OpenFile, which
  // serves the recent list and the start parameter, does not call it.
  modelData_.OnFileOpened = [this](const std::string& name) { AddRecentFile(name); };
  modelData_.OnModelChanged = [this] { ModelChanged(); };
  // A value still in a grid's editor is part of the model before any question to save it.
  modelData_.OnCommitEdits = [this] {
    // False makes CheckSaveChanges give up, so the command that asked stops before it touches the
    // model.
    if (!ReadTypedText(*this)) return false;
    Controller().CommitEdits();
    return true;
  };
  // The model was there before the callbacks were, so the views are brought in line with it once
  // by hand.
  ModelChanged();
}

TMainForm::~TMainForm() {
  QuietenForTeardown(*this);
  // The model data module is held by reference and can outlive the window. These callbacks capture
  // the window, so they are emptied before it goes.
  modelData_.OnCommitEdits = nullptr;
  modelData_.OnModelChanged = nullptr;
  modelData_.OnFileOpened = nullptr;
  // The views go while the controller they call is still there.
  delete pnlTop_;
  // Deleted by hand because Qt deletes child widgets in the base class destructor, which runs
  // after this body and so after ReleaseViews.
  delete pnlBottom_;
  Controller().ReleaseViews();
}

// Searches the top panel at each call and uses the result unchecked, so a portfolio view must
// already be in it.
TPortfolioViewForm& TMainForm::PortfolioView() const {
  return *pnlTop_->findChild<TPortfolioViewForm*>();
}

// Null while the lower panel holds no Home view; both callers here test for that.
THomeViewForm* TMainForm::HomeView() const {
  return pnlBottom_->findChild<THomeViewForm*>();
}

void TMainForm::BindHomeView() {
  THomeViewForm* home = HomeView();
  if (home == nullptr) return;
  // The name is copied into the command, because opening it may shorten the recent list and refill
  // the view that passed it.
  home->OnOpenFile = [this](const std::string& name) {
    RunCommand([this, name] { OpenRecentFile(name); });
  };
  home->OnNewModel = [this] { RunCommand([this] { modelData_.NewModel(); }); };
  home->OnOpenModel = [this] { RunCommand([this] { modelData_.Open(); }); };
}

void TMainForm::OpenHelp() {
  // With an error code the check does not throw on a path that cannot be examined. It answers
  // false, and the user gets the message below.
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(settings_.HelpFileName, ignored))
    RaiseError("The help page " + settings_.HelpFileName + " is missing.");
  GetBrantorSystem().DocumentOpener().Open(settings_.HelpFileName);
}

// OpenFile also gives false when the user cancels the save question or when the load fails. The
// second test tells these apart: a name with something still behind it on disk stays in the list.
void TMainForm::OpenRecentFile(const std::string& fileName) {
  // The failure was already named to the user; a file that is gone leaves the list with it.
  if (!modelData_.OpenFile(fileName) && !std::filesystem::exists(fileName))
    recentFiles_.Remove(fileName);
}

// Asked at every use, so that the window never holds on to a controller that has gone.
TBrantorCustomController& TMainForm::Controller() {
  return GetBrantorSystem().Controller();
}

// Looks at the first parameter alone. One that begins with a dash counts as no file, so "-x"
// followed by "Plan.brm" shows the splash and starts a new model. A first parameter with an
// extension other than .brx or .brm gets a message instead of a model.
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

// The shared way in for menu actions, Home view clicks, recent files and the start-up steps, so
// they all run under the same guard with the same message boxes.
void TMainForm::RunCommand(const std::function<void()>& command) {
  RunGuarded(messageBoxes_, command);
}

// Ties action ids to handlers. Handlers that capture the window reach modelData_ through it, while
// those for the controller capture nothing of it, since Controller() is static and looked up when
// the command runs.
void TMainForm::BindCommands() {
  using enum TActionId;
  TMainActions& actions = *actions_;
  actions.Bind(FileNew, [this] { modelData_.NewModel(); });
  actions.Bind(FileOpen, [this] { modelData_.Open(); });
  actions.Bind(FileMerge, [this] { modelData_.Merge(); });
  actions.Bind(FileClose, [this] { modelData_.CloseModel(); });
  actions.Bind(FileImportPISCES, [this] { modelData_.ImportPISCES(); });
  actions.Bind(FileExportPISCES, [this] { modelData_.ExportPISCES(); });
  actions.Bind(FileSave, [this] { SaveFile(); });
  actions.Bind(FileSaveAs, [this] { SaveFileAs(); });
  actions.Bind(FileSaveTemplate, [this] { modelData_.SaveAsTemplate(); });
  // SetPassword answers false when the dialog is cancelled or the same password is typed again, so
  // neither counts as a change to the model.
  actions.Bind(FileSetPassword, [this] { MarkChangedWhen(modelData_.SetPassword()); });
  actions.Bind(FileClearFileHistory, [this] { ClearFileHistory(); });
  actions.Bind(FilePISCESTesting, [this] { RunPISCESTesting(); });
  // Closed once the command is over: while it runs, the window refuses to close.
  actions.Bind(FileExit,
               [this] { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); });
  actions.Bind(PortfolioEditVirtualPortfolio, [this] { EditVirtualPortfolio(); });
  actions.Bind(PortfolioDeleteVirtualPortfolio, [this] { DeleteVirtualPortfolio(); });
  actions.Bind(ToolsOptions, [this] { TSystemOptionsDlgForm::Execute(this); });
  actions.Bind(ModelOptions, [this] {
    MarkChangedWhen(TModelOptionsDlgForm::Execute(modelData_.Data.Model.Options, this));
  });
  actions.Bind(ToolsTables, [this] { TTablesDlgForm::Execute(this); });
  actions.Bind(HelpMemoryUsage, [this] {
    TMemUsageDlgForm::Execute(modelData_.Data.Model, TLinuxProcessMemory(), this);
  });
  actions.Bind(TestCreateTestData, [this] { modelData_.CreateTestData(); });
  actions.Bind(TestUpdateTestData, [this] { modelData_.UpdateTestData(); });
  actions.Bind(HelpAbout, [this] { TAboutForm::ShowAbout(settings_.Version, this); });
  actions.Bind(HelpContents, [this] { OpenHelp(); });
  actions.Bind(ToolsPreferences, [] { Controller().EditPreferences(); });
  actions.Bind(ViewHome, [] { Controller().ShowHome(); });
  actions.Bind(ViewReports, [] { Controller().ShowReports(); });
  actions.Bind(ViewTenure, [] { Controller().ShowTenure(); });
  actions.Bind(ViewUnits, [] { Controller().ShowUnits(); });
  actions.Bind(ViewCosts, [] { Controller().ShowCosts(); });
  actions.Bind(ViewCapitalisationRates, [] { Controller().ShowCapRates(); });
  actions.Bind(ViewGrowth, [] { Controller().ShowGrowth(); });
  actions.Bind(ViewIndexation, [] { Controller().ShowIndexation(); });
  // The number is the page EditPortfolio is asked for. It is copied into the handler, because this
  // array is gone by the time the command runs.
  const std::pair<TActionId, int> portfolioPages[] = {
      {PortfolioDetails, 0}, {PortfolioPurchaseSale, 1}, {PortfolioCosts, 2}};
  for (const auto& [id, page] : portfolioPages)
    actions.Bind(id, [page] { Controller().EditPortfolio(page); });
  // Leaves PortfolioAddProperty and the four property pages unbound when the controller cannot
  // edit properties. Bindings that do not depend on this belong above the line, or they would be
  // skipped too.
  if (!Controller().CanEditProperties()) return;
  actions.Bind(PortfolioAddProperty, [] { Controller().AddProperty(); });
  const std::pair<TActionId, int> pages[] = {
      {PropertyDetails, 0}, {PropertyCategories, 1}, {PropertyPurchaseSale, 2}, {PropertyNotes, 3}};
  for (const auto& [id, page] : pages)
    actions.Bind(id, [page] { Controller().EditProperty(page); });
}

// Every model file of the folder the user settings name, written beside it as a PISCES file.
void TMainForm::RunPISCESTesting() {
  TBusyCursor busy;
  VPISCESTest test;
  // The settings come from the same ini file that holds the recent-file list.
  test.LoadSettings(settings_.UserIniFileName);
  test.Run();
}

// Nests two splitters: a horizontal one parts the navigation bar from the main panel, and in that
// panel a vertical one under the selector parts pnlTop_ from pnlBottom_. The panels are still
// empty here; the views arrive later through the controller.
void TMainForm::BuildLayout() {
  auto* side = new QWidget(this);
  side->setObjectName("pnlSide");
  // Sets the minimum width of the side panel, which setSizes at the end of this method reads.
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
  // The signal comes for changes made by code as well as by the user. CreateVirtualPortfolio
  // relies on that, and DeleteVirtualPortfolio blocks it.
  ConnectGuarded(virtualPortfolio_, &QComboBox::currentIndexChanged, this,
                 [this] { VirtualPortfolioPropertiesChange(); });
  ConnectGuarded(create, &QPushButton::clicked, this, [this] { CreateVirtualPortfolio(); });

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
  // The navigation bar can be dragged shut; the main panel cannot.
  splitter->setCollapsible(0, true);
  splitter->setCollapsible(1, false);
  // The views take what the window has beyond the bar.
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);
  // The wider of the two wins: a bar that needs 210 pixels gets 210, one that needs 150 gets 185.
  splitter->setSizes({std::max(kSideWidth, side->minimumWidth()), 800});
  setCentralWidget(splitter);
}

// Makes two groups of tool buttons that stand in for actions. A button copies its action's enabled
// state and triggers it when clicked, so handler and guard are the same as from the menu. At the
// end the panel's minimum width is worked out from the finished pages.
void TMainForm::BuildNavigationBar(QWidget& side) {
  auto* bar = new QToolBox(&side);
  bar->setObjectName("NavBar");
  auto* layout = new QVBoxLayout(&side);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(bar);
  using enum TActionId;
  // Entries show captions of their own, without the menus' dots, and follow their actions'
  // state.
  auto group = [&](const char* caption,
                   const std::vector<std::pair<TActionId, const char*>>& entries, bool views) {
    auto* page = new QWidget(bar);
    auto* column = new QVBoxLayout(page);
    for (const auto& [id, text] : entries) {
      QAction& action = actions_->Action(id);
      auto* entry = new QToolButton(page);
      entry->setObjectName(QString("nav") + action.objectName());
      entry->setText(text);
      entry->setToolButtonStyle(Qt::ToolButtonTextOnly);
      entry->setAutoRaise(true);
      entry->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
      entry->setEnabled(action.isEnabled());
      // The entry is the context object, so the connection ends with it. The captured reference
      // stands for the action itself, not for a variable of this loop.
      connect(&action, &QAction::changed, entry,
              [entry, &action] { entry->setEnabled(action.isEnabled()); });
      connect(entry, &QToolButton::clicked, &action, &QAction::trigger);
      if (views) {
        // Marked while its view is shown, however it was shown; a view refused leaves the
        // mark on the view still shown.
        entry->setCheckable(true);
        // MarkShownView looks these ids up in its own table with at(), so an id added to the
        // "View" group must be added there too, or the lookup throws.
        viewEntries_.emplace_back(id, entry);
        // Connected after the trigger above, and slots run in the order they were connected: the
        // command has been tried by the time the marks are set. The click has also toggled the
        // button by itself, which this puts right.
        connect(entry, &QToolButton::clicked, this, &TMainForm::MarkShownView);
      }
      column->addWidget(entry);
    }
    column->addStretch(1);
    bar->addItem(page, caption);
  };
  // A doubled ampersand shows as one; a single one would be taken as the mark of a shortcut key.
  group("View",
        {{ViewHome, "Home"},
         {ViewTenure, "Tenure"},
         {ViewUnits, "Units"},
         {ViewCosts, "Costs"},
         {ViewCapitalisationRates, "Capitalisation Rates"},
         {ViewGrowth, "Growth && Inflation"},
         {ViewIndexation, "Indexation"},
         {ViewReports, "Reports && Charts"}},
        true);
  // Passed with views false, so these entries are not checkable and stay out of viewEntries_.
  group("Analyse",
        {{PropertyValuation, "Valuation"},
         {PropertyDCF, "DCF"},
         {PropertySensitivity, "Sensitivity"}},
        false);
  // As wide as its longest entry, room kept for scrolling down a short window, so that no entry
  // is cut and the bar never scrolls sideways.
  int pages = 0;
  // QToolBox puts its pages in scroll areas of its own, which is why they are found by searching.
  for (QScrollArea* page : bar->findChildren<QScrollArea*>()) {
    page->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pages = std::max(pages, page->widget()->minimumSizeHint().width() + 2 * page->frameWidth());
  }
  // With a widest page of 160, page and bar frames of 1 and a scroll bar of 14, the sum is 160 + 2
  // + 14 + 2 = 178.
  side.setMinimumWidth(pages + style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                       2 * bar->frameWidth());
}

// Adds the view without switching to it, except that a QStackedWidget makes the first widget it
// receives the current one. The marks are not renewed here.
void TMainForm::AddLowerView(TViewForm& view) {
  pnlBottom_->addWidget(&view);
}

void TMainForm::ShowLowerView(TViewForm& view) {
  // A view that was not added beforehand joins the panel the first time it is shown.
  if (pnlBottom_->indexOf(&view) < 0) pnlBottom_->addWidget(&view);
  pnlBottom_->setCurrentWidget(&view);
  // Reads the current widget, so it must come after the switch.
  MarkShownView();
}

// Matches views by object name: with "UnitViewForm" in front, the ViewUnits entry is checked and
// the other seven are cleared. A view given another object name would lose its mark until this
// table follows.
void TMainForm::MarkShownView() {
  static const std::map<TActionId, QString> kViewNames = {
      {TActionId::ViewHome, "HomeViewForm"},
      {TActionId::ViewTenure, "TenureViewForm"},
      {TActionId::ViewUnits, "UnitViewForm"},
      {TActionId::ViewCosts, "CostViewForm"},
      {TActionId::ViewCapitalisationRates, "CapRatesViewForm"},
      {TActionId::ViewGrowth, "GrowthViewForm"},
      {TActionId::ViewIndexation, "IndexationViewForm"},
      {TActionId::ViewReports, "ReportViewForm"}};
  const QWidget* shown = pnlBottom_->currentWidget();
  // setChecked does not emit clicked, so setting the marks triggers no command. With no current
  // widget all entries are cleared.
  for (const auto& [id, entry] : viewEntries_)
    entry->setChecked(shown != nullptr && shown->objectName() == kViewNames.at(id));
}

void TMainForm::ModelChanged() {
  Controller().ModelChanged();
}

void TMainForm::FillVirtualPortfolios() {
  virtualPortfolios_.FillList(*virtualPortfolio_);
  virtualPortfolio_->setCurrentIndex(0);
  // Called directly because a filled combo box may already stand at 0, and then setCurrentIndex
  // emits nothing. An empty selector gives index -1 and is ignored there.
  VirtualPortfolioPropertiesChange();
}

void TMainForm::AddRecentFile(const std::string& fileName) {
  recentFiles_.Add(fileName);
}

// Rebuilds the menu's recent entries from nothing. With ten names the menu numbers the first eight
// from 1 to 8.
void TMainForm::ShowRecentFiles() {
  QMenu& file = actions_->FileMenu();
  // Deleting an action also takes it out of the menu, so no separate removal is needed.
  for (QAction* action : recentFileActions_) delete action;
  recentFileActions_.clear();
  const std::vector<std::string>& names = recentFiles_.Names();
  for (std::size_t i = 0; i < names.size() && i < kRecentFilesShown; ++i) {
    // The digit after the ampersand is the shortcut key. The name is filled in last, so a "%1"
    // inside it is not taken for a placeholder.
    auto* action =
        new QAction(QString("&%1 %2").arg(i + 1).arg(QString::fromStdString(names[i])), this);
    connect(action, &QAction::triggered, this,
            [this, name = names[i]] { RunCommand([this, name] { OpenRecentFile(name); }); });
    // Inserted before the fixed end marker, so later names land below earlier ones and the order
    // of the list is kept.
    file.insertAction(&actions_->RecentFilesEnd(), action);
    recentFileActions_.push_back(action);
  }
  if (THomeViewForm* home = HomeView()) home->SetRecentFiles(names);
}

void TMainForm::SaveFile() {
  // Writes open edits into the model first; otherwise the file would lack them.
  Controller().CommitEdits();
  // Asked before the save, because Save may turn into Save As and leave ModelFile with another
  // name and without its password.
  const bool protectedFileOpen = ProtectedFileOpen();
  if (!modelData_.Save()) return;
  SayWhenTheCopyLeftThePassword(protectedFileOpen);
  const std::string fileName = modelData_.ModelFile.GetFileName();
  // A temporary file is not worth offering again, so it stays out of the recent list.
  if (!IsTempFile(fileName)) recentFiles_.MoveToTop(fileName);
  Controller().UpdateTitle();
}

void TMainForm::SaveFileAs() {
  Controller().CommitEdits();
  const bool protectedFileOpen = ProtectedFileOpen();
  if (!modelData_.SaveAs()) return;
  SayWhenTheCopyLeftThePassword(protectedFileOpen);
  // A PISCES export holds no model file: there is no name to remember.
  const std::string fileName = modelData_.ModelFile.GetFileName();
  if (!fileName.empty()) recentFiles_.MoveToTop(fileName);
  Controller().UpdateTitle();
}

// Both parts are needed: a new model may have a password but no file yet, and that does not count
// as a protected file.
bool TMainForm::ProtectedFileOpen() const {
  const VModelFile& file = modelData_.ModelFile;
  return !file.Password.empty() && !file.GetFileName().empty();
}

// A new model's password is left behind only after the save asked; a copy of a protected file
// loses it by a rule the user is reminded of here.
void TMainForm::SayWhenTheCopyLeftThePassword(bool protectedFileOpen) {
  const VModelFile& file = modelData_.ModelFile;
  if (!protectedFileOpen || !file.Password.empty() || file.GetFileName().empty()) return;
  statusBar()->showMessage(QString::fromStdString(CopyWithoutPasswordText(file)));
}

void TMainForm::ClearFileHistory() {
  if (messageBoxes_.Confirm("Clear file history?")) recentFiles_.Clear();
}

// Makes the chosen entry the model's current portfolio and shows it. It runs on the selector's
// signal, and is called directly where that signal is blocked or may not come.
void TMainForm::VirtualPortfolioPropertiesChange() {
  const int index = virtualPortfolio_->currentIndex();
  if (index < 0) return;
  VCustomPortfolio& portfolio = *TbrVirtualPortfolioManager::PortfolioAt(*virtualPortfolio_, index);
  // Refreshed before it becomes current, so the view below is drawn from an up-to-date portfolio.
  portfolio.Refresh();
  modelData_.Data.Model.SetCurrentPortfolio(portfolio);
  PortfolioView().RefreshView();
  // Entry 0 is "(All)", which is no virtual portfolio, so the edit and delete commands are hidden
  // for it.
  actions_->Action(TActionId::PortfolioEditVirtualPortfolio).setVisible(index != 0);
  actions_->Action(TActionId::PortfolioDeleteVirtualPortfolio).setVisible(index != 0);
}

void TMainForm::CreateVirtualPortfolio() {
  if (!virtualPortfolios_.Add()) return;
  MarkModelChanged();
  // The new portfolio is read back as the model's current one, so Add must have left it current.
  VCustomPortfolio& added = modelData_.Data.Model.GetCurrentPortfolio();
  virtualPortfolio_->addItem(QString::fromStdString(added.Name), ObjectToVariant(&added));
  // Moving to the new last entry emits the index signal, which does the rest through
  // VirtualPortfolioPropertiesChange.
  virtualPortfolio_->setCurrentIndex(virtualPortfolio_->count() - 1);
}

void TMainForm::EditVirtualPortfolio() {
  if (!virtualPortfolios_.EditCurrent()) return;
  MarkModelChanged();
  // The selection does not move, so no signal comes; names and view are renewed by hand.
  virtualPortfolios_.UpdateNames(*virtualPortfolio_);
  PortfolioView().RefreshView();
}

void TMainForm::DeleteVirtualPortfolio() {
  if (!messageBoxes_.Confirm("Delete current Virtual Portfolio?")) return;
  if (!virtualPortfolios_.DeleteCurrent()) return;
  MarkModelChanged();
  {
    // Removing the current entry makes the combo box choose a neighbour, and going to 0 would be a
    // second change. Blocked, neither makes a passing portfolio current.
    const QSignalBlocker removing(virtualPortfolio_);
    virtualPortfolio_->removeItem(virtualPortfolio_->currentIndex());
    virtualPortfolio_->setCurrentIndex(0);
  }
  // Does once, for entry 0, what the blocked signals would have done.
  VirtualPortfolioPropertiesChange();
}

// While a command runs it may pump events with the model half changed: the window stays.
void TMainForm::closeEvent(QCloseEvent* event) {
  // Stays false while a command runs, when the user cancels, when a save fails and when the check
  // ends without an answer, and in those cases the window stays open.
  bool mayClose = false;
  if (!TBusyScope::Busy())
    RunGuarded(messageBoxes_, [&] { mayClose = modelData_.CheckSaveChanges(); });
  // The preferences are kept whatever becomes of them: the window closes all the same.
  if (mayClose) RunGuarded(messageBoxes_, [] { Controller().SavePreferences(); });
  if (mayClose)
    event->accept();
  else
    event->ignore();
}

}  // namespace brantor
