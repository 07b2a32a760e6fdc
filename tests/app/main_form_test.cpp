#include "app/main_form.h"

#include <gtest/gtest.h>

#include <zip.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_data.h"
#include "app/brantor_controller.h"
#include "app/exit_program.h"
#include "app/facade/report_application.h"
#include "app/guarded_application.h"
#include "app/model_data.h"
#include "app/scripted_shell.h"
#include "app/shell_model.h"
#include "app/valuation_commands.h"
#include "app/worksheet_commands.h"
#include "core/model/container/data.h"
#include "core/model/tenures/tenure.h"
#include "core/settings/ini_file.h"
#include "core/settings/paths.h"
#include "dialogs/about_form.h"
#include "dialogs/modal_script.h"
#include "engine/valuation/valuation.h"
#include "support/expect_error.h"
#include "support/let_unit_model.h"
#include "support/menu_letters.h"
#include "support/quiet_services.h"
#include "support/temp_folder.h"
#include "support/window_picture.h"
#include "ui/grid/grid_delegate.h"
#include "ui/grid/grid_view.h"
#include "ui/guards/slot_guard.h"
#include "ui/system/brantor_system.h"
#include "views/home_view.h"
#include "views/portfolio_view.h"
#include "views/property_source.h"

namespace brantor {
namespace {

TEST(SlotGuard, AnEscapingExceptionBecomesAnErrorBox) {
  testing::ScriptedShell shell;
  EXPECT_FALSE(RunGuarded(shell, [] { throw std::runtime_error("Disk full"); }));
  EXPECT_TRUE(RunGuarded(shell, [] {}));
  EXPECT_EQ(shell.errors, std::vector<std::string>{"Disk full"});
}

// An object whose event handler fails, as a grid edit or a view's button may.
class FailingReceiver : public QObject {
 public:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::User) throw std::runtime_error("Rent cannot be negative");
    if (event->type() == QEvent::User + 1) throw 42;
    return QObject::event(event);
  }
};

TEST(SlotGuard, TheApplicationShowsAnExceptionEscapingAnyEventAndGoesOn) {
  auto& application = dynamic_cast<TGuardedApplication&>(*QCoreApplication::instance());
  testing::ScriptedShell shell;
  application.SetMessageBoxes(&shell);
  FailingReceiver receiver;
  QEvent failing(QEvent::User);
  EXPECT_FALSE(QCoreApplication::sendEvent(&receiver, &failing));
  QEvent unknown(static_cast<QEvent::Type>(QEvent::User + 1));
  EXPECT_FALSE(QCoreApplication::sendEvent(&receiver, &unknown));
  application.SetMessageBoxes(nullptr);
  EXPECT_EQ(shell.errors, (std::vector<std::string>{"Rent cannot be negative", "Unknown error"}));
}

// A folder of model files outside the temporary folder, as a user's own models are.
class ModelsFolder {
 public:
  ModelsFolder() : path_(std::filesystem::path(std::getenv("HOME")) / "models") {
    std::filesystem::create_directories(path_);
  }
  ~ModelsFolder() { std::filesystem::remove_all(path_); }
  std::string PathOf(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

QAction* FindAction(QMenu& menu, const QString& path) {
  const QStringList parts = path.split('/');
  for (QAction* action : menu.actions()) {
    if (action->text() != parts.front()) continue;
    if (parts.size() == 1) return action;
    return action->menu() ? FindAction(*action->menu(), parts.mid(1).join('/')) : nullptr;
  }
  return nullptr;
}

// The program's main window over a model data module, with scripted answers and a user
// settings file of its own.
class MainWindow : public ::testing::Test {
 protected:
  std::unique_ptr<TMainForm> MakeForm() {
    auto form = std::make_unique<TMainForm>(
        modelData, shell, TMainForm::TSettings{folder.PathOf("User.ini"), "1.2.3"});
    form->resize(1000, 700);
    return form;
  }
  // Writes a one-property model named file.
  void SaveModel(const std::string& fileName) {
    modelData.NewModel();
    shell.fileNames = {fileName};
    ASSERT_TRUE(modelData.SaveAs());
  }
  void Trigger(TMainForm& form, const char* name) {
    QAction* action = form.findChild<QAction*>(name);
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
  }
  void TriggerFileCommand(TMainForm& form, const QString& text) {
    for (QAction* action : form.menuBar()->actions().front()->menu()->actions()) {
      if (action->text() == text) return action->trigger();
    }
    FAIL() << text.toStdString();
  }
  std::vector<std::string> RecentMenuEntries(TMainForm& form) {
    std::vector<std::string> entries;
    for (QAction* action : form.menuBar()->actions().front()->menu()->actions()) {
      if (action->text().startsWith('&') && action->text().at(1).isDigit())
        entries.push_back(action->text().toStdString());
    }
    return entries;
  }
  std::vector<std::string> IniNames() {
    std::vector<std::string> names;
    for (const IniValue& value :
         IniFile(folder.PathOf("User.ini")).ReadSectionValues("Recent File List"))
      names.push_back(value.Key + "=" + value.Value);
    return names;
  }

  testing::ShellModel shellModel;
  testing::TempFolder& folder = shellModel.folder;
  testing::ScriptedShell& shell = shellModel.shell;
  VData& data = shellModel.data;
  TModelData& modelData = shellModel.modelData;
  testing::RecordingOpener opener;
  // Made before the windows and gone after them, as in the program, which has no property
  // dialog yet.
  TBrantorSystem system{
      std::make_unique<TBrantorController>(modelData, shell, nullptr),
      TSystemServices{.MessageBoxes = &shell, .FileDialogs = &shell, .DocumentOpener = &opener}};
};

TEST_F(MainWindow, AModelFileOnTheCommandLineIsOpenedAndNamedInTheTitle) {
  ModelsFolder models;
  SaveModel(models.PathOf("a.brx"));
  data.Clear();
  auto form = MakeForm();
  form->Start({models.PathOf("a.brx")});
  EXPECT_TRUE(form->windowTitle().endsWith(" - a.brx")) << form->windowTitle().toStdString();
  EXPECT_EQ(form->findChild<TAboutForm*>(), nullptr);
  EXPECT_EQ(data.Model.Portfolio.Properties.GetCount(), 1);
}

TEST_F(MainWindow, AFileOfAnotherKindIsNamedAndNoModelMade) {
  auto form = MakeForm();
  form->Start({"foo.txt"});
  EXPECT_EQ(shell.informations,
            std::vector<std::string>{"\"foo.txt\" is not an Orvane Brantor file."});
  EXPECT_EQ(data.Model.Portfolio.Properties.GetCount(), 0);
  EXPECT_EQ(form->windowTitle(), "ORVANE BRANTOR");
}

// A switch as the first parameter is no file: the splash shows, then a new model is made.
TEST_F(MainWindow, StartingWithoutAFileShowsTheSplashAndMakesANewModel) {
  for (const char* first : {"-x", ""}) {
    data.Clear();
    auto form = MakeForm();
    form->show();
    form->Start({first});
    auto* splash = form->findChild<TAboutForm*>();
    ASSERT_NE(splash, nullptr) << first;
    EXPECT_TRUE(splash->isVisible());
    EXPECT_TRUE(splash->IsSplash);
    EXPECT_TRUE(splash->Timer().isActive());
    EXPECT_EQ(data.Model.Portfolio.Properties.GetCount(), 1);
    EXPECT_EQ(form->windowTitle(), "ORVANE BRANTOR");
  }
}

TEST_F(MainWindow, RecentFilesMoveToTheTopWhenOpenedOrSaved) {
  ModelsFolder models;
  for (const char* name : {"a.brm", "b.brx", "c.brm"}) SaveModel(models.PathOf(name));
  SaveModel(folder.PathOf("x.brm"));  // in the temporary folder
  {
    IniFile ini(folder.PathOf("User.ini"));
    ini.WriteString("Recent File List", "File1", models.PathOf("a.brm"));
    ini.WriteString("Recent File List", "File2", models.PathOf("b.brx"));
    ini.WriteString("Recent File List", "File3", models.PathOf("c.brm"));
    ini.UpdateFile();
  }
  auto form = MakeForm();
  const auto entries = [&](std::vector<const char*> names) {
    std::vector<std::string> lines;
    for (const char* name : names)
      lines.push_back("File" + std::to_string(lines.size() + 1) + "=" + models.PathOf(name));
    return lines;
  };
  EXPECT_EQ(RecentMenuEntries(*form).size(), 3u);

  shell.fileNames = {models.PathOf("c.brm")};
  TriggerFileCommand(*form, "&Open...");
  EXPECT_EQ(IniNames(), entries({"c.brm", "a.brm", "b.brx"}));

  shell.fileNames = {folder.PathOf("x.brm")};
  TriggerFileCommand(*form, "&Open...");
  EXPECT_EQ(IniNames(), entries({"c.brm", "a.brm", "b.brx"}));

  TriggerFileCommand(*form, QString::fromStdString("&3 " + models.PathOf("b.brx")));
  EXPECT_TRUE(form->windowTitle().endsWith(" - b.brx"));
  EXPECT_EQ(IniNames(), entries({"c.brm", "a.brm", "b.brx"}));

  shell.fileNames = {models.PathOf("d.brm")};
  TriggerFileCommand(*form, "Save &As...");
  EXPECT_EQ(IniNames(), entries({"d.brm", "c.brm", "a.brm", "b.brx"}));
  EXPECT_EQ(RecentMenuEntries(*form).front(), "&1 " + models.PathOf("d.brm"));
  EXPECT_TRUE(form->windowTitle().endsWith(" - d.brm"));

  // Saving again under the same name keeps one entry at the top.
  TriggerFileCommand(*form, "&Save");
  EXPECT_EQ(IniNames(), entries({"d.brm", "c.brm", "a.brm", "b.brx"}));

  shell.confirmAnswers = {true};
  Trigger(*form, "FileClearFileHistory");
  EXPECT_EQ(shell.questions.back(), "Clear file history?");
  EXPECT_TRUE(IniNames().empty());
  EXPECT_FALSE(IniFile(folder.PathOf("User.ini")).SectionExists("Recent File List"));
  EXPECT_TRUE(RecentMenuEntries(*form).empty());
  EXPECT_TRUE(form->RecentFiles().Names().empty());
}

TEST_F(MainWindow, TheFileMenuShowsEightOfNineRecentFiles) {
  IniFile ini(folder.PathOf("User.ini"));
  for (int i = 1; i <= 9; ++i)
    ini.WriteString("Recent File List", "File" + std::to_string(i),
                    "/m/" + std::to_string(i) + ".brm");
  ini.UpdateFile();
  auto form = MakeForm();
  EXPECT_EQ(RecentMenuEntries(*form).size(), 8u);
  EXPECT_EQ(form->RecentFiles().Names().size(), 9u);
}

// The Home view lists what the File menu lists; a click opens the model, and a model that has gone
// is named and leaves both lists.
TEST_F(MainWindow, TheHomeViewOpensARecentModelAndDropsOneThatHasGone) {
  ModelsFolder models;
  SaveModel(models.PathOf("a.brx"));
  const std::string gone = models.PathOf("gone.brm");
  {
    IniFile ini(folder.PathOf("User.ini"));
    ini.WriteString("Recent File List", "File1", gone);
    ini.WriteString("Recent File List", "File2", models.PathOf("a.brx"));
    ini.UpdateFile();
  }
  data.Clear();
  modelData.Modified = false;
  auto form = MakeForm();
  auto* home = form->findChild<THomeViewForm*>();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->RecentFiles(), (std::vector<std::string>{gone, models.PathOf("a.brx")}));
  ASSERT_TRUE(home->OnOpenFile);
  form->show();
  EXPECT_TRUE(home->isVisible());
  EXPECT_TRUE(testing::SaveWindowPicture(*form, "main_window_home.png"));

  home->OnOpenFile(gone);
  EXPECT_EQ(shell.errors, std::vector<std::string>{"File " + gone + " not found"});
  EXPECT_EQ(home->RecentFiles(), std::vector<std::string>{models.PathOf("a.brx")});
  EXPECT_EQ(IniNames(), std::vector<std::string>{"File1=" + models.PathOf("a.brx")});
  EXPECT_EQ(RecentMenuEntries(*form).size(), 1u);

  home->OnOpenFile(models.PathOf("a.brx"));
  EXPECT_TRUE(form->windowTitle().endsWith(" - a.brx"));
  EXPECT_EQ(home->RecentFiles(), std::vector<std::string>{models.PathOf("a.brx")});
}

// Portfolio > Details opens the portfolio's dialog; only OK marks the model changed.
TEST_F(MainWindow, PortfolioDetailsOpensThePortfolioDialog) {
  auto form = MakeForm();
  modelData.Modified = false;
  {
    testing::ModalScript script({testing::Press("Cancel")});
    Trigger(*form, "PortfolioDetails");
    EXPECT_EQ(script.captions, std::vector<QString>{"Portfolio"});
  }
  EXPECT_FALSE(modelData.Modified);
  testing::ModalScript script({testing::Press("OK")});
  Trigger(*form, "PortfolioCosts");
  EXPECT_EQ(script.captions, std::vector<QString>{"Portfolio"});
  EXPECT_TRUE(modelData.Modified);
}

// The window binds its own commands; an action whose command another part of the program binds
// (as the program's start-up does) stays disabled until then.
TEST_F(MainWindow, ActionsStayDisabledUntilTheirCommandIsBound) {
  auto form = MakeForm();
  for (const char* name :
       {"PropertyValuation", "PropertyDCF", "ModelDataSource", "ReportDetailedValuation",
        "FileEmail", "FileImportExcel", "PropertyDetails"}) {
    QAction* action = form->findChild<QAction*>(name);
    ASSERT_NE(action, nullptr) << name;
    EXPECT_FALSE(action->isEnabled()) << name;
  }
  EXPECT_TRUE(form->findChild<QAction*>("HelpAbout")->isEnabled());
  for (const char* name :
       {"ViewHome", "ViewTenure", "ViewUnits", "ViewCosts", "ViewCapitalisationRates", "ViewGrowth",
        "ViewIndexation", "ViewReports", "ToolsPreferences", "PortfolioDetails"})
    EXPECT_TRUE(form->findChild<QAction*>(name)->isEnabled()) << name;
}

// Tools > Options opens the installation's settings; Cancel there stores nothing.
TEST_F(MainWindow, ToolsOptionsOpensTheSystemOptions) {
  auto form = MakeForm();
  testing::ModalScript script({testing::Press("Cancel")});
  Trigger(*form, "ToolsOptions");
  EXPECT_EQ(script.captions, std::vector<QString>{"Options"});
  EXPECT_EQ(script.unscripted, 0);
}

// While a command runs (here the About box, modal) the window refuses to close: the command
// may be pumping events with the model half changed.
TEST_F(MainWindow, DoesNotCloseWhileACommandRuns) {
  auto form = MakeForm();
  form->show();
  modelData.Modified = true;
  testing::ModalScript script({[&](QDialog& about) {
    form->close();
    about.reject();
  }});
  Trigger(*form, "HelpAbout");
  EXPECT_EQ(script.captions, std::vector<QString>{"About ORVANE BRANTOR"});
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(shell.questions.empty());
}

// A name still in the grid's editor is part of the model before the save question: one
// question, and Yes saves the name typed.
TEST_F(MainWindow, AValueBeingTypedIsSavedByTheQuestionOnClosingAndOnNew) {
  for (const char* command : {"close", "FileNew"}) {
    SaveModel(folder.PathOf("Typed.brx"));
    ASSERT_TRUE(modelData.OpenFile(folder.PathOf("Typed.brx")));
    auto form = MakeForm();
    form->show();
    TPortfolioViewForm& view = form->PortfolioView();
    view.SetQuickEdit(true);
    view.Grid().setCurrentIndex(view.Source().index(0, TdsProperty::kName));
    if (view.Grid().Delegate().OpenEditor() == nullptr)
      view.Grid().edit(view.Grid().currentIndex());
    auto* editor = qobject_cast<QLineEdit*>(view.Grid().Delegate().OpenEditor());
    ASSERT_NE(editor, nullptr) << command;
    editor->setText("Typed Name");
    shell.questions.clear();
    shell.saveAnswers = {TSaveAnswer::Yes};
    if (std::string_view(command) == "close")
      form->close();
    else
      Trigger(*form, command);
    EXPECT_EQ(shell.questions,
              std::vector<std::string>{"Do you want to save the changes to \"Typed.brx\"?"})
        << command;
    modelData.ModelFile.Close();
    testing::ShellModel other;
    other.modelData.OpenFile(folder.PathOf("Typed.brx"));
    EXPECT_EQ(other.data.Model.Portfolio.Properties.GetItem(0)->Name, "Typed Name") << command;
  }
}

// Exit closes once its own command is over; with changes it asks first.
TEST_F(MainWindow, ExitAndCtrlQCloseTheProgram) {
  auto form = MakeForm();
  form->show();
  QAction* exit = form->findChild<QAction*>("FileExit");
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->shortcut(), QKeySequence("Ctrl+Q"));
  modelData.Modified = true;
  shell.saveAnswers = {TSaveAnswer::Cancel};
  exit->trigger();
  QCoreApplication::processEvents();
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(shell.questions.size(), 1u);
  modelData.Modified = false;
  exit->trigger();
  QCoreApplication::processEvents();
  EXPECT_FALSE(form->isVisible());
}

// No two menus of the bar answer the same Alt key; the Part's hidden entries stay hidden; the
// navigation bar shows its own captions.
TEST_F(MainWindow, MenusAndTheNavigationBarAreAsDesigned) {
  auto form = MakeForm();
  std::set<QChar> mnemonics;
  for (QAction* menu : form->menuBar()->actions()) {
    if (!menu->isVisible()) continue;
    const int amp = menu->text().indexOf('&');
    ASSERT_GE(amp, 0) << menu->text().toStdString();
    EXPECT_TRUE(mnemonics.insert(menu->text().at(amp + 1).toLower()).second)
        << menu->text().toStdString();
  }
  for (const char* hidden : {"FileSaveTemplate", "FilePISCESTesting", "ToolsGlobalAssumptions",
                             "HelpMemoryUsage", "PortfolioSensitivity"})
    EXPECT_FALSE(form->findChild<QAction*>(hidden)->isVisible()) << hidden;
  for (const auto& [name, caption] :
       std::vector<std::pair<const char*, const char*>>{{"navViewTenure", "Tenure"},
                                                        {"navPropertyValuation", "Valuation"},
                                                        {"navPropertyDCF", "DCF"}}) {
    auto* entry = form->findChild<QToolButton*>(name);
    ASSERT_NE(entry, nullptr) << name;
    EXPECT_EQ(entry->text(), caption);
  }
  // The workbook entries are there, waiting for their part of the program.
  for (const char* name : {"FileImportExcel", "FileExportExcel"}) {
    EXPECT_NE(FindAction(*form->menuBar()->actions().front()->menu(),
                         std::string_view(name) == "FileImportExcel" ? "&Import/&Excel..."
                                                                     : "Ex&port/&Excel..."),
              nullptr);
    EXPECT_FALSE(form->findChild<QAction*>(name)->isEnabled());
  }
}

// Every entry of every menu, hidden ones and the Import and Export submenus too, is reached by
// a letter of its own in its menu.
TEST_F(MainWindow, EveryMenuEntryHasALetterOfItsOwn) {
  auto form = MakeForm();
  for (QAction* menu : form->menuBar()->actions()) {
    SCOPED_TRACE(menu->text().toStdString());
    ASSERT_NE(menu->menu(), nullptr);
    EXPECT_EQ(testing::EntriesWithoutALetterOfTheirOwn(*menu->menu()), std::vector<std::string>{});
  }
}

// In the smallest window the bar's entries show whole, with no sideways scrolling.
TEST_F(MainWindow, AtEightHundredBySixHundredTheNavigationBarShowsEveryEntryWhole) {
  auto form = MakeForm();
  form->resize(800, 600);
  form->show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(testing::SaveWindowPicture(*form, "main_window_800x600.png"));
  auto* side = form->findChild<QWidget*>("pnlSide");
  ASSERT_NE(side, nullptr);
  const QList<QToolButton*> entries = side->findChildren<QToolButton*>();
  ASSERT_EQ(entries.size(), 11);
  for (const QToolButton* entry : entries) {
    SCOPED_TRACE(entry->text().toStdString());
    EXPECT_GE(entry->width(), entry->sizeHint().width());
    const QRect onSide(entry->mapTo(side, QPoint(0, 0)), entry->size());
    EXPECT_GE(onSide.left(), 0);
    EXPECT_LE(onSide.right(), side->width());
  }
  for (const QScrollArea* page : side->findChildren<QScrollArea*>())
    EXPECT_FALSE(page->horizontalScrollBar()->isVisible());
}

// A copy of a protected file goes without its password, and the user is told how to protect it;
// a model saved for the first time keeps the password set on it.
TEST_F(MainWindow, SaveAsSaysWhenTheCopyLosesThePassword) {
  auto form = MakeForm();
  const struct {
    const char* copy;
    const char* said;
  } copies[] = {
      {"Copy.brm", "The copy was saved without a password: File > Set Password... protects it."},
      {"Copy.brx",
       "The copy was saved without a password: \"Copy.brx\" is an XML model file, which a "
       "password cannot protect. To protect the model, save it with File > Save As... as an "
       "ORVANE Brantor File (*.brm), then set its password."},
  };
  for (const auto& c : copies) {
    SCOPED_TRACE(c.copy);
    modelData.Modified = false;
    modelData.NewModel();
    form->statusBar()->clearMessage();
    shell.passwords = {"secret"};
    Trigger(*form, "FileSetPassword");
    shell.fileNames = {folder.PathOf("First.brm")};
    Trigger(*form, "FileSaveAs");
    EXPECT_EQ(modelData.ModelFile.Password, "secret");
    EXPECT_TRUE(form->statusBar()->currentMessage().isEmpty());
    shell.fileNames = {folder.PathOf(c.copy)};
    Trigger(*form, "FileSaveAs");
    EXPECT_EQ(modelData.ModelFile.Password, "");
    EXPECT_EQ(form->statusBar()->currentMessage().toStdString(), c.said);
  }
  EXPECT_TRUE(shell.questions.empty()) << "a copy loses the password whatever its type";
}

// A new model's password would protect nothing saved as XML, by Save as much as by Save As: the
// user is asked first, and one told in the box is not told again in the status bar.
TEST_F(MainWindow, SavingANewProtectedModelAsXMLAsksFirst) {
  auto form = MakeForm();
  for (const char* command : {"FileSave", "FileSaveAs"}) {
    SCOPED_TRACE(command);
    modelData.Modified = false;
    modelData.NewModel();
    form->statusBar()->clearMessage();
    shell.passwords = {"secret"};
    Trigger(*form, "FileSetPassword");
    shell.fileNames = {folder.PathOf(std::string(command) + ".brx")};
    shell.choiceAnswers = {"Save Without Password"};
    shell.questions.clear();
    Trigger(*form, command);
    EXPECT_EQ(shell.questions.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(folder.PathOf(std::string(command) + ".brx")));
    EXPECT_EQ(modelData.ModelFile.Password, "");
    EXPECT_TRUE(form->statusBar()->currentMessage().isEmpty());
  }
}

// File > Exit, Yes to save a new model given a password, and an XML name chosen: the box asks
// before anything is written, and the protected file chosen there holds the password. Before,
// the XML file was written plain and the program closed without a word.
TEST_F(MainWindow, ExitSavingAProtectedNewModelAsXMLAsksBeforeWriting) {
  auto form = MakeForm();
  form->show();
  modelData.NewModel();
  shell.passwords = {"secret"};
  Trigger(*form, "FileSetPassword");
  ASSERT_TRUE(modelData.Modified);
  shell.fileNames = {folder.PathOf("Estate.brx")};
  shell.choiceAnswers = {"Save Protected (*.brm)"};
  testing::ExitProgram(*form, shell, {TSaveAnswer::Yes});
  EXPECT_FALSE(form->isVisible());
  ASSERT_EQ(shell.questions.size(), 2u);
  EXPECT_EQ(shell.questions[1],
            "\"Estate.brx\" is an XML model file, which a password cannot protect: the model's "
            "password would be left out of it.\n\nSave it as \"Estate.brm\", an ORVANE Brantor "
            "File (*.brm), which the password protects?");
  EXPECT_FALSE(std::filesystem::exists(folder.PathOf("Estate.brx")));
  EXPECT_TRUE(std::filesystem::exists(folder.PathOf("Estate.brm")));
  EXPECT_EQ(modelData.ModelFile.Password, "secret");
}

// A password set on a protected model is a change to save: Exit asks, and Yes writes the file
// under the password, so only it opens the file again. Before, Exit closed without a word and
// the file stayed open to anyone.
TEST_F(MainWindow, APasswordSetIsAskedAboutOnExitAndSavedWithTheFile) {
  SaveModel(folder.PathOf("Estate.brm"));
  ASSERT_TRUE(modelData.OpenFile(folder.PathOf("Estate.brm")));
  auto form = MakeForm();
  form->show();
  shell.passwords = {"secret"};
  Trigger(*form, "FileSetPassword");
  EXPECT_TRUE(modelData.Modified);
  shell.saveAnswers = {TSaveAnswer::Yes};
  Trigger(*form, "FileExit");
  QCoreApplication::processEvents();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(shell.questions,
            std::vector<std::string>{"Do you want to save the changes to \"Estate.brm\"?"});
  int error = 0;
  zip_t* archive = zip_open(folder.PathOf("Estate.brm").c_str(), ZIP_RDONLY, &error);
  ASSERT_NE(archive, nullptr);
  zip_stat_t entry;
  ASSERT_EQ(zip_stat_index(archive, 0, 0, &entry), 0);
  EXPECT_NE(entry.encryption_method, ZIP_EM_NONE);
  zip_discard(archive);
}

// Saving as a PISCES file while no model file is open leaves no empty name in the list.
TEST_F(MainWindow, AnExportBySaveAsAddsNoEmptyRecentFile) {
  auto form = MakeForm();
  modelData.NewModel();
  shell.fileNames = {folder.PathOf("Export.pie")};
  Trigger(*form, "FileSaveAs");
  EXPECT_TRUE(std::filesystem::exists(folder.PathOf("Export.pie")));
  EXPECT_TRUE(form->RecentFiles().Names().empty());
}

TEST_F(MainWindow, TheSelectorListsAllThenTheVirtualPortfolios) {
  auto form = MakeForm();
  QComboBox& selector = form->VirtualPortfolioSelector();
  EXPECT_EQ(selector.count(), 1);
  EXPECT_EQ(selector.itemText(0), "(All)");
  EXPECT_FALSE(form->findChild<QAction*>("PortfolioEditVirtualPortfolio")->isVisible());

  auto* south = new VVirtualPortfolio(data.Model.Portfolio.Properties);
  south->Name = "South";
  data.Model.VirtualPortfolios.Add(south);
  form->FillVirtualPortfolios();
  EXPECT_EQ(selector.count(), 2);
  EXPECT_EQ(selector.itemText(1), "South");
  selector.setCurrentIndex(1);
  EXPECT_EQ(&data.Model.GetCurrentPortfolio(), south);
  EXPECT_TRUE(form->findChild<QAction*>("PortfolioEditVirtualPortfolio")->isVisible());
  EXPECT_TRUE(form->findChild<QAction*>("PortfolioDeleteVirtualPortfolio")->isVisible());

  shell.confirmAnswers = {true};
  Trigger(*form, "PortfolioDeleteVirtualPortfolio");
  EXPECT_EQ(shell.questions.back(), "Delete current Virtual Portfolio?");
  EXPECT_EQ(data.Model.VirtualPortfolios.GetCount(), 0);
  EXPECT_EQ(selector.count(), 1);
  // Virtual portfolios are saved with the model: deleting one is a change to save.
  EXPECT_TRUE(modelData.Modified);
  EXPECT_EQ(&data.Model.GetCurrentPortfolio(), &data.Model.Portfolio);
  EXPECT_FALSE(form->findChild<QAction*>("PortfolioDeleteVirtualPortfolio")->isVisible());
}

TEST_F(MainWindow, VirtualPortfoliosAreCreatedEditedAndShown) {
  const struct {
    const char* name;
    const char* region;
  } rows[] = {{"P1", "South East"}, {"P2", "South West"}, {"P3", "Scotland"}};
  for (const auto& row : rows) {
    VProperty& property = data.Model.Portfolio.Properties.AddProperty();
    property.Name = row.name;
    property.Categories.SetValue("Region", row.region);
  }
  auto form = MakeForm();
  form->show();
  QComboBox& selector = form->VirtualPortfolioSelector();
  TPortfolioViewForm& view = form->PortfolioView();
  auto* create = form->findChild<QPushButton*>("btnCreateVirtualPortfolio");
  ASSERT_NE(create, nullptr);
  {
    testing::ModalScript script({testing::Press("btnCancel")});
    create->click();
  }
  EXPECT_EQ(data.Model.VirtualPortfolios.GetCount(), 0);
  EXPECT_EQ(selector.count(), 1);
  EXPECT_FALSE(modelData.Modified);
  {
    testing::ModalScript script({[](QDialog& dialog) {
      testing::Type(dialog, "txtName", "South");
      auto* grid = dialog.findChild<QTableWidget*>("Grid");
      qobject_cast<QComboBox*>(grid->cellWidget(0, 0))->setCurrentText("Region");
      qobject_cast<QComboBox*>(grid->cellWidget(0, 1))->setCurrentText("Starts With");
      grid->item(0, 2)->setText("south");
      testing::Click(dialog, "btnOK");
    }});
    create->click();
  }
  ASSERT_EQ(selector.count(), 2);
  EXPECT_TRUE(modelData.Modified);
  EXPECT_EQ(selector.currentIndex(), 1);
  EXPECT_EQ(selector.itemText(1), "South");
  EXPECT_EQ(view.Source().RecordCount(), 2);
  EXPECT_EQ(view.findChild<QGroupBox*>("pnlProperties")->title(), "Virtual Portfolio");
  {
    testing::ModalScript script({testing::Answer("txtName", "Coast", "btnOK")});
    modelData.Modified = false;
    Trigger(*form, "PortfolioEditVirtualPortfolio");
  }
  EXPECT_EQ(selector.itemText(1), "Coast");
  EXPECT_TRUE(modelData.Modified);
  selector.setCurrentIndex(0);
  EXPECT_EQ(view.Source().RecordCount(), 3);
  EXPECT_EQ(view.findChild<QGroupBox*>("pnlProperties")->title(), "Master Portfolio");
}

// The window's picture under a title bar of its title, as a window manager would frame it: a
// headless platform draws no frames.

// The Portfolio view asks the system for the controller and gets the window's own: deleting
// there asks the window's user, changes the window's model and refreshes the window's view.
TEST_F(MainWindow, ItsViewsReachItsControllerThroughTheSystem) {
  for (const char* name : {"P1", "P2", "P3"})
    data.Model.Portfolio.Properties.AddProperty().Name = name;
  auto form = MakeForm();
  form->show();
  TPortfolioViewForm& view = form->PortfolioView();
  view.Grid().FocusRecord(1);
  shell.confirmAnswers = {true};
  for (QAction* action : view.PopupMenu().actions())
    if (action->text() == "&Delete") action->trigger();
  EXPECT_EQ(shell.questions, std::vector<std::string>{
                                 "Delete property, including all units, tenures, costs, etc.?"});
  ASSERT_EQ(data.Model.Portfolio.Properties.GetCount(), 2);
  EXPECT_EQ(data.Model.Portfolio.Properties.GetItem(1)->Name, "P3");
  EXPECT_EQ(view.Source().RecordCount(), 2);
  EXPECT_TRUE(modelData.Modified);
}

// The system outlives the window; once the window has gone its controller holds no view of it,
// and a later window gets views of its own.
TEST_F(MainWindow, TheControllerLetsGoOfTheViewsOfAWindowThatHasGone) {
  data.Model.Portfolio.Properties.AddProperty().Name = "P1";
  MakeForm().reset();
  TBrantorCustomController& controller = GetBrantorSystem().Controller();
  controller.CommitEdits();  // no view left to post
  testing::ExpectError([&] { controller.ModelChanged(); }, "The controller has no main window.");

  auto form = MakeForm();
  EXPECT_EQ(form->PortfolioView().Source().RecordCount(), 1);
  data.Model.Portfolio.Properties.AddProperty().Name = "P2";
  controller.ModelChanged();
  EXPECT_EQ(form->PortfolioView().Source().RecordCount(), 2);
}

// The window shows the open model's name in its title and its properties with their values; the
// picture and the model are kept beside the test programs for a person to look at and open.
TEST_F(MainWindow, ShowsThePortfolioWithItsValues) {
  modelData.NewModel();
  const struct {
    const char* ref;
    const char* name;
    double gross;
    double yield;
  } rows[] = {{"P1", "Mill House", 1250000, 6.5},
              {"P2", "Quay Street", 845500, 7.25},
              {"P3", "Station Yard", 2310000, 5.875}};
  data.Model.Portfolio.Properties.Clear();
  for (const auto& row : rows) {
    VProperty& property = data.Model.Portfolio.Properties.AddProperty();
    property.Ref = row.ref;
    property.Name = row.name;
    property.CurrencyCode = "GBP";
    VValuation& valuation = GetValuation(property);
    valuation.Gross = row.gross;
    valuation.Net = row.gross * 0.95;
    valuation.NetSay = row.gross * 0.95;
    valuation.InitialYield = row.yield;
    valuation.EquivalentYield = row.yield;
  }
  shell.fileNames = {folder.PathOf("Shop.brx")};
  ASSERT_TRUE(modelData.SaveAs());
  auto form = MakeForm();
  form->show();
  EXPECT_EQ(form->windowTitle(), "ORVANE BRANTOR - Shop.brx");
  TPortfolioViewForm& view = form->PortfolioView();
  EXPECT_EQ(view.Source().RecordCount(), 3);
  EXPECT_EQ(view.Source().data(view.Source().index(1, TdsProperty::kName), Qt::DisplayRole),
            "Quay Street");
  EXPECT_EQ(view.Source().data(view.Source().index(0, TdsProperty::kInitialYield), Qt::DisplayRole),
            "6.500%");
  // Beside the test program, wherever it is run from.
  const std::string artefacts = QCoreApplication::applicationDirPath().toStdString() + "/";
  EXPECT_TRUE(testing::SaveWindowPicture(*form, "main_window.png"));
  std::filesystem::copy_file(folder.PathOf("Shop.brx"), artefacts + "Shop.brx",
                             std::filesystem::copy_options::overwrite_existing);
}

// The entry of the view shown is marked, and no other, whether a click on the bar or a menu
// showed the view.
TEST_F(MainWindow, TheNavigationBarMarksTheViewShown) {
  modelData.NewModel();
  data.Model.Portfolio.Properties.AddProperty().Name = "Mill House";
  auto form = MakeForm();
  form->show();
  const auto marked = [&] {
    std::vector<std::string> names;
    for (const QToolButton* entry : form->findChildren<QToolButton*>())
      if (entry->objectName().startsWith("nav") && entry->isChecked())
        names.push_back(entry->objectName().toStdString());
    return names;
  };
  form->findChild<QToolButton*>("navViewCosts")->click();
  EXPECT_EQ(marked(), std::vector<std::string>{"navViewCosts"});
  form->findChild<QToolButton*>("navViewCosts")->click();
  EXPECT_EQ(marked(), std::vector<std::string>{"navViewCosts"});
  Trigger(*form, "ViewIndexation");
  EXPECT_EQ(marked(), std::vector<std::string>{"navViewIndexation"});
  Trigger(*form, "ViewHome");
  EXPECT_EQ(marked(), std::vector<std::string>{"navViewHome"});
}

// The help page as the source tree holds it and the build puts it beside the program.
std::string SourceTreeHelp() {
  const char* root = std::getenv("BRANTOR_TEST_DATA");
  const std::filesystem::path data(root != nullptr ? root : BRANTOR_TEST_DATA_DIR);
  return (data.parent_path().parent_path() / "help" / "Brantor.html").string();
}

// F1 opens the help page in the desktop's browser. The page names every shortcut of the menus;
// its picture is kept beside the test program.
TEST_F(MainWindow, HelpOpensThePageNamingEveryShortcut) {
  const std::string help = SourceTreeHelp();
  auto form = std::make_unique<TMainForm>(
      modelData, shell, TMainForm::TSettings{folder.PathOf("User.ini"), "1.2.3", help});
  QAction* contents = form->findChild<QAction*>("HelpContents");
  ASSERT_NE(contents, nullptr);
  EXPECT_EQ(contents->shortcut(), QKeySequence(Qt::Key_F1));
  contents->trigger();
  EXPECT_EQ(opener.opened, std::vector<std::string>{help});
  std::ostringstream page;
  page << std::ifstream(help).rdbuf();
  for (QAction* action : form->findChildren<QAction*>()) {
    if (action->shortcut().isEmpty() || !action->isVisible()) continue;
    const std::string key = action->shortcut().toString(QKeySequence::PortableText).toStdString();
    EXPECT_NE(page.str().find("<kbd>" + key + "</kbd>"), std::string::npos) << key;
  }
  QTextBrowser browser;
  browser.setSource(QUrl::fromLocalFile(QString::fromStdString(help)));
  browser.setWindowTitle(browser.documentTitle());
  browser.resize(760, 1600);
  EXPECT_EQ(browser.documentTitle(), "ORVANE Brantor Help");
  EXPECT_TRUE(testing::SaveWindowPicture(browser, "help_page.png"));
}

TEST_F(MainWindow, HelpThatWasNotInstalledIsNamedAsMissing) {
  auto form = std::make_unique<TMainForm>(
      modelData, shell,
      TMainForm::TSettings{folder.PathOf("User.ini"), "1.2.3", folder.PathOf("Brantor.html")});
  Trigger(*form, "HelpContents");
  EXPECT_EQ(shell.errors, std::vector<std::string>{"The help page " +
                                                   folder.PathOf("Brantor.html") + " is missing."});
  EXPECT_TRUE(opener.opened.empty());
}

class Accepting : public VPortfolioValidator {
 public:
  bool Validate(VCustomPortfolio&) override { return true; }
};

// The one property of the portfolio, selected, shown with a gross value of 1,000 that its
// valuation at 1/1/2007 makes 100,000 x YP(3 years, 6 %) + 120,000 / 7 % x PV(3 years, 7 %)
//   = 267,301.19 + 1,399,367.80 = 1,666,668.99.
VProperty& ShowLetProperty(VData& data, TMainForm& form) {
  data.Model.Portfolio.Properties.Clear();
  VProperty& property = data.Model.Portfolio.Properties.AddProperty();
  testing::KnowPounds();
  property.Name = "High Street";
  property.CurrencyCode = "GBP";
  property.Date = testing::Day(1, 1, 2007);
  std::unique_ptr<VUnit> unit = property.Units.NewUnit();
  testing::LetUnitModel::LetFrom2005(*unit);
  property.Units.Add(unit.release());
  form.PortfolioView().RefreshView();
  GetValuation(property).Gross = 1000;
  data.Model.SetSelectedProperty(&property);
  const TdsProperty& rows = form.PortfolioView().Source();
  EXPECT_EQ(rows.data(rows.index(0, TdsProperty::kGross), Qt::DisplayRole), "\u00A31,000");
  return property;
}

// Opening the valuation values the property into its stored valuation: the Portfolio view's row
// shows the new figures as soon as the dialog is gone, even when it was cancelled.
TEST_F(MainWindow, ThePortfolioViewShowsTheFiguresOfAPropertyJustValued) {
  auto form = MakeForm();
  Accepting validator;
  testing::SilentProgressFactory progress;
  BindValuationActions(form->Actions(), data.Model, validator, progress, *form);
  ShowLetProperty(data, *form);
  TdsProperty& rows = form->PortfolioView().Source();
  const QModelIndex gross = rows.index(0, TdsProperty::kGross);
  int shown = 0;
  QObject::connect(&rows, &QAbstractItemModel::modelReset, [&shown] { ++shown; });
  {
    testing::ModalScript script({[](QDialog& dialog) { dialog.reject(); }});
    Trigger(*form, "PropertyValuation");
    EXPECT_EQ(script.captions, std::vector<QString>{"Property Valuation"});
  }
  // Once when the valuation is stored, behind the dialog, and once when the dialog is gone.
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(rows.data(gross, Qt::DisplayRole), "\u00A31,666,669");
}

// At a thousand times the rents the valuation is 1,666,668.99 x 1,000, some 1,666,669,000:
// behind the open valuation window the Gross column already shows that figure whole, where it
// fitted a gross value of 1,000 before.
TEST_F(MainWindow, ColumnsWidenForFiguresValuedBehindTheOpenValuationWindow) {
  auto form = MakeForm();
  form->show();
  Accepting validator;
  testing::SilentProgressFactory progress;
  BindValuationActions(form->Actions(), data.Model, validator, progress, *form);
  VUnit& unit = *ShowLetProperty(data, *form).Units.GetItem(0);
  unit.CurrentRent = Money::FromDouble(100000000);
  unit.ERV.Value = 120000000;
  const auto* grid = form->PortfolioView().findChild<TGridView*>("tvProperties");
  ASSERT_NE(grid, nullptr);
  const TdsProperty& rows = form->PortfolioView().Source();
  QString figure;
  int needed = 0;
  int width = 0;
  testing::ModalScript script({[&](QDialog& dialog) {
    const QModelIndex gross = rows.index(0, TdsProperty::kGross);
    figure = rows.data(gross, Qt::DisplayRole).toString();
    needed = grid->sizeHintForIndex(gross).width();
    width = grid->columnWidth(TdsProperty::kGross);
    EXPECT_TRUE(testing::SaveWindowPicture(*form, "valued_behind_the_window.png"));
    dialog.reject();
  }});
  Trigger(*form, "PropertyValuation");
  EXPECT_TRUE(figure.startsWith("\u00A31,666,66")) << figure.toStdString();
  EXPECT_GE(width, needed);
}

// Tools > Head Rent Analysis values the selected property for its workbook: the Portfolio view
// reads the property's new figures again, once, and shows them whole, as soon as the workbook is
// open.
TEST_F(MainWindow, ThePortfolioViewShowsTheFiguresAWorksheetValued) {
  auto form = MakeForm();
  form->show();
  VPaths paths{{}};
  paths.ExcelReportsPath = folder.PathOf("") + "/";
  paths.TempPath = paths.ExcelReportsPath;
  testing::SilentProgressFactory progress;
  BindWorksheetActions(form->Actions(), data.Model, paths, progress, *form);
  VProperty& property = ShowLetProperty(data, *form);
  // A leasehold interest holding no unit and paying no head rent: the value is the unit's.
  std::unique_ptr<VTenure> tenure = property.Tenures.NewTenure();
  tenure->Name = "Long lease";
  tenure->CreateHeadLease();
  property.Tenures.Add(tenure.release());
  TPortfolioViewForm& view = form->PortfolioView();
  int shown = 0;
  QObject::connect(&view.Source(), &QAbstractItemModel::modelReset, [&shown] { ++shown; });
  Trigger(*form, "ToolsExcelHeadRentAnalysis");
  EXPECT_EQ(opener.opened.size(), 1u);
  EXPECT_EQ(shown, 1);
  const QModelIndex gross = view.Source().index(0, TdsProperty::kGross);
  EXPECT_EQ(view.Source().data(gross, Qt::DisplayRole), "\u00A31,666,669");
  EXPECT_GT(view.Grid().columnWidth(TdsProperty::kGross),
            view.Grid().fontMetrics().horizontalAdvance("\u00A31,666,669"));
  EXPECT_TRUE(testing::SaveWindowPicture(*form, "main_window_worksheet_valued.png"));
}

// Each File menu entry of the model's files is there, enabled, and reaches the model data
// module: an import through the menu replaces the model and the title loses the file's name.
TEST_F(MainWindow, FileMenuReachesEveryModelFileCommand) {
  auto form = MakeForm();
  modelData.NewModel();
  shell.fileNames = {folder.PathOf("Shop.brx")};
  ASSERT_TRUE(modelData.SaveAs());
  ASSERT_TRUE(modelData.OpenFile(folder.PathOf("Shop.brx")));
  QMenu& file = *form->menuBar()->actions().front()->menu();
  for (const char* entry :
       {"&New...", "&Open...", "&Merge...", "&Close", "&Import/&PISCES...", "Ex&port/&PISCES...",
        "&Save", "Save &As...", "Set Pass&word...", "E&xit"}) {
    QAction* action = FindAction(file, entry);
    ASSERT_NE(action, nullptr) << entry;
    EXPECT_TRUE(action->isEnabled()) << entry;
  }
  EXPECT_EQ(form->windowTitle(), "ORVANE BRANTOR - Shop.brx");
  shell.piscesChoices = {
      TPISCESFileChoice{std::string(BRANTOR_TEST_DATA_DIR) + "/pisces/estate_1_5.pie", ""}};
  FindAction(file, "&Import/&PISCES...")->trigger();
  EXPECT_EQ(form->windowTitle(), "ORVANE BRANTOR");
  EXPECT_EQ(shell.dialogs.back(), "PISCES Import");
  shell.passwords = {"secret"};
  FindAction(file, "Set Pass&word...")->trigger();
  EXPECT_EQ(modelData.ModelFile.Password, "secret");
  EXPECT_EQ(shell.unscripted, 0);
}

// Options, Tables and Memory Usage open their dialogs; Options marks the model changed only on
// OK; the Test menu's entries reach the model data module's test data.
TEST_F(MainWindow, ModelToolsAndTestDataEntriesOpenTheirDialogs) {
  auto form = MakeForm();
  modelData.NewModel();
  {
    testing::ModalScript script({testing::Press("Cancel")});
    Trigger(*form, "ModelOptions");
    EXPECT_EQ(script.captions, std::vector<QString>{"Options"});
    EXPECT_FALSE(modelData.Modified);
  }
  {
    testing::ModalScript script({[](QDialog& dialog) {
      dialog.findChild<QComboBox*>("Column1")->setCurrentIndex(1);
      testing::Click(dialog, "OK");
    }});
    EXPECT_TRUE(system.Controller().ChangedModel([&] {
      Trigger(*form, "ModelOptions");
      return false;
    })) << "the controller counts the change";
    EXPECT_TRUE(modelData.Modified);
    EXPECT_EQ(data.Model.Options.Column1, TUnitField::Ref);
  }
  {
    testing::ModalScript script({[](QDialog& dialog) { dialog.reject(); }, testing::Press("OK")});
    Trigger(*form, "ToolsTables");
    Trigger(*form, "HelpMemoryUsage");
    EXPECT_EQ(script.captions, (std::vector<QString>{"Formula Tables", "Memory Usage"}));
    EXPECT_EQ(script.unscripted, 0);
  }
  shell.saveAnswers = {TSaveAnswer::No};
  shell.testDataAnswers = {true, true};
  Trigger(*form, "TestCreateTestData");
  Trigger(*form, "TestUpdateTestData");
  EXPECT_EQ(data.Model.Portfolio.Properties.GetItem(0)->Name, "Generated");
  EXPECT_EQ(shell.dialogs, (std::vector<std::string>{"Create Test Data", "Update Test Data"}));
  EXPECT_EQ(shell.unscripted, 0);
}

// The hidden PISCES Testing entry writes a PISCES file beside every model of the folder the
// user settings name.
TEST_F(MainWindow, PISCESTestingConvertsTheModelsOfTheFolderInTheSettings) {
  const std::string testing = folder.PathOf("Testing");
  std::filesystem::create_directories(testing);
  SaveModel(testing + "/Shop.brx");
  IniFile ini(folder.PathOf("User.ini"));
  ini.WriteString("Paths", "PISCESTesting", testing);
  ini.UpdateFile();
  auto form = MakeForm();
  Trigger(*form, "FilePISCESTesting");
  std::vector<std::string> written;
  for (const auto& entry : std::filesystem::directory_iterator(testing))
    written.push_back(entry.path().filename().string());
  std::erase(written, "Shop.brx");
  ASSERT_EQ(written.size(), 1u);
  EXPECT_TRUE(written[0].starts_with("Shop.")) << written[0];
  EXPECT_TRUE(shell.errors.empty());
}

}  // namespace
}  // namespace brantor
