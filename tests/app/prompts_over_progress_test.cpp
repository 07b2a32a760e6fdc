// Questions and messages raised while a progress window runs its work stand above that window
// and have the keyboard; the progress window goes back on top once each is answered.
#include <gtest/gtest.h>

#include <QtCore/qtestsupport_core.h>
#include <QApplication>
#include <QMainWindow>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app_data.h"
#include "app/model_data.h"
#include "app/qt_model_dialogs.h"
#include "app/scripted_shell.h"
#include "core/model/container/data.h"
#include "dialogs/dialog_prompts.h"
#include "dialogs/message_box_notifier.h"
#include "dialogs/modal_script.h"
#include "support/temp_folder.h"
#include "ui/progress/progress.h"
#include "ui/progress/progress_dialog.h"
#include "ui/prompts/qt_prompts.h"

namespace brantor {
namespace {

using testing::ModalScript;

bool KeptOnTop(const QWidget& window) {
  return window.windowHandle() != nullptr &&
         window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
}

QWidget* ProgressWindow() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == "ProgressDlgForm" && window->isVisible()) return window;
  return nullptr;
}

// How a prompt stood while it was up, and the progress window once it was answered.
struct Look {
  QString caption;
  bool overTheProgress = false;  // transient for the shown progress window
  bool nothingKeptAbove = false;
  bool usable = false;  // enabled, and the active window
  bool progressOnTopAfter = false;
};

Look LookAt(const QDialog& prompt) {
  Look look;
  look.caption = prompt.windowTitle();
  const QWidget* progress = ProgressWindow();
  look.overTheProgress = progress != nullptr && prompt.windowHandle() != nullptr &&
                         prompt.windowHandle()->transientParent() == progress->windowHandle();
  look.nothingKeptAbove = true;
  for (const QWidget* window : QApplication::topLevelWidgets())
    if (window != &prompt && window->isVisible() && KeptOnTop(*window))
      look.nothingKeptAbove = false;
  look.usable = prompt.isEnabled() && QApplication::activeWindow() == &prompt;
  return look;
}

// The step that looks at the prompt, lets answer close it, then looks at the progress window.
ModalScript::Step Looked(std::vector<Look>& looks, std::function<void(QDialog&)> answer) {
  return [&looks, answer = std::move(answer)](QDialog& prompt) {
    looks.push_back(LookAt(prompt));
    answer(prompt);
    const QWidget* progress = ProgressWindow();
    looks.back().progressOnTopAfter = progress != nullptr && KeptOnTop(*progress);
  };
}

void ExpectStoodAbove(const std::vector<Look>& looks, const std::vector<QString>& captions) {
  ASSERT_EQ(looks.size(), captions.size());
  for (size_t i = 0; i < looks.size(); ++i) {
    SCOPED_TRACE(captions[i].toStdString());
    EXPECT_EQ(looks[i].caption, captions[i]);
    EXPECT_TRUE(looks[i].overTheProgress);
    EXPECT_TRUE(looks[i].nothingKeptAbove);
    EXPECT_TRUE(looks[i].usable);
    EXPECT_TRUE(looks[i].progressOnTopAfter);
  }
}

// The program's main window, shown and active, as when a valuer starts the work from it.
class ProgramWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &main; }, 2000));
  }

  QMainWindow main;
};

// A protected model opened as File > Open does, through the real progress window, with the
// password prompt and the program's message boxes.
class ProtectedModelOpen : public ProgramWindow {
 protected:
  ProtectedModelOpen()
      : modelData(data, {appData, shell, shell, passwordPrompt, newerVersionPrompt, shell},
                  {folder.Path().string(), folder.PathOf("Templates") + "/",
                   folder.Path().string() + "/"}) {
    SetNotifier(&notifier);
  }
  ~ProtectedModelOpen() override { SetNotifier(nullptr); }

  std::string ProtectedModel() {
    modelData.NewModel();
    shell.passwords = {"secret"};
    modelData.SetPassword();
    shell.fileNames = {folder.PathOf("protected.brm")};
    EXPECT_TRUE(modelData.SaveAs());
    EXPECT_TRUE(modelData.NewModel());
    return folder.PathOf("protected.brm");
  }

  VMessageBoxNotifier notifier;
  testing::TempFolder folder;
  TAppData appData;
  testing::ScriptedShell shell;
  VPasswordDialogPrompt passwordPrompt;
  VNewerVersionDialogPrompt newerVersionPrompt;
  VData data;
  TModelData modelData;
};

TEST_F(ProtectedModelOpen, ThePasswordPromptAndTheWrongPasswordBoxStandAboveTheProgress) {
  const std::string fileName = ProtectedModel();
  const QString box = QApplication::applicationDisplayName();
  struct Case {
    const char* what;
    std::vector<const char*> passwords;  // typed in turn; Cancel after the last
    bool opened;
    std::vector<QString> captions;
  };
  const std::vector<Case> cases = {
      {"the right password", {"secret"}, true, {"Password Required"}},
      {"a wrong one, then Cancel, then the box",
       {"wrong"},
       false,
       {"Password Required", "Password Required", box}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Look> looks;
    std::vector<ModalScript::Step> steps;
    for (const char* password : c.passwords)
      steps.push_back(Looked(looks, testing::Answer("Password", password, "btnOK")));
    if (!c.opened) {
      steps.push_back(Looked(looks, [](QDialog& prompt) { testing::Click(prompt, "btnCancel"); }));
      steps.push_back(Looked(looks, [](QDialog& prompt) { prompt.accept(); }));
    }
    ModalScript script(steps);
    EXPECT_EQ(modelData.OpenFile(fileName), c.opened);
    EXPECT_EQ(script.unscripted, 0);
    ExpectStoodAbove(looks, c.captions);
    EXPECT_TRUE(main.isEnabled());
  }
}

// Every kind of question or message the work can raise while its progress window runs.
TEST_F(ProgramWindow, EveryPromptRaisedDuringTheWorkStandsAboveTheProgress) {
  VMessageBoxNotifier notifier;
  TQtPrompts boxes(&main);
  TQtModelDialogs modelDialogs(&main);
  struct Case {
    QString caption;
    std::function<void()> raise;
  };
  const std::vector<Case> cases = {
      {"Password Required",
       [] {
         std::string password;
         VPasswordDialogPrompt().PasswordRequired(password);
       }},
      {"Incompatible Version", [] { VNewerVersionDialogPrompt().NewerVersion(99); }},
      {QApplication::applicationDisplayName(), [&] { notifier.Error("Not an BRANTOR file."); }},
      {QApplication::applicationDisplayName(),
       [&] { notifier.Information("Portfolio has no properties."); }},
      {"Error", [&] { boxes.Error("Unable to open file"); }},
      {"Warning", [&] { boxes.Warning("Invalid date."); }},
      {"Information", [&] { boxes.Information("Done."); }},
      {"ORVANE BRANTOR", [&] { boxes.Confirm("Replace it?"); }},
      {"ORVANE BRANTOR", [&] { boxes.AskSaveChanges("Save changes?"); }},
      {"PISCES Import",
       [&] { modelDialogs.ShowPISCESMessages("PISCES Import", "Errors", {"Line 1"}); }},
      {"Open",
       [&] {
         boxes.OpenFileName("Open", "", {{"Models (*.brm)", "*.brm"}});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption.toStdString());
    std::vector<Look> looks;
    ModalScript script({Looked(looks, [](QDialog& prompt) { prompt.reject(); })});
    TbrProgress progress;
    progress.SetCaption("Loading");
    progress.Start();
    c.raise();
    EXPECT_TRUE(progress.Form().isVisible());
    progress.Finish();
    EXPECT_EQ(script.unscripted, 0);
    ExpectStoodAbove(looks, {c.caption});
  }
}

// File > Set Password > OK > Confirm Password > OK gives the keyboard back to the main window,
// so a Ctrl+S typed at once saves.
TEST_F(ProgramWindow, SetPasswordGivesTheKeyboardBackToTheMainWindow) {
  TQtModelDialogs modelDialogs(&main);
  ModalScript script({testing::Answer("txtPassword", "secret", "btnOK"),
                      testing::Answer("txtPassword", "secret", "btnOK")});
  std::string password;
  ASSERT_TRUE(modelDialogs.SetPassword(password));
  EXPECT_EQ(password, "secret");
  EXPECT_EQ(script.captions, (std::vector<QString>{"Set Password", "Confirm Password"}));
  EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &main; }, 2000));
}

}  // namespace
}  // namespace brantor
