#include "app/main_form.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <filesystem>
#include <stdexcept>

#include "app/app_data.h"
#include "app/model_data.h"
#include "app/scripted_shell.h"
#include "app/slot_guard.h"
#include "core/model/container/data.h"
#include "support/temp_folder.h"

namespace brantor {
namespace {

TEST(SlotGuard, AnEscapingExceptionBecomesAnErrorBox) {
  testing::ScriptedShell shell;
  EXPECT_FALSE(RunGuarded(shell, [] { throw std::runtime_error("Disk full"); }));
  EXPECT_TRUE(RunGuarded(shell, [] {}));
  EXPECT_EQ(shell.errors, std::vector<std::string>{"Disk full"});
}

// The window's picture under a title bar of its title, as a window manager would frame it: a
// headless platform draws no frames.
QImage FramedPicture(QWidget& window) {
  const QPixmap content = window.grab();
  const int titleHeight = window.fontMetrics().height() + 8;
  QImage picture(content.width(), content.height() + titleHeight, QImage::Format_RGB32);
  picture.fill(window.palette().color(QPalette::Highlight));
  QPainter painter(&picture);
  painter.setPen(window.palette().color(QPalette::HighlightedText));
  painter.drawText(QRect(0, 0, content.width(), titleHeight), Qt::AlignCenter,
                   window.windowTitle());
  painter.drawPixmap(0, titleHeight, content);
  return picture;
}

// The window shows the program's title with the open model's name; its picture and the model
// are kept in the build folder, beside the test programs, for a person to look at and open.
TEST(MainForm, ShowsTheOpenModelsName) {
  testing::TempFolder folder;
  TAppData appData;
  testing::ScriptedShell shell;
  testing::NoPassword prompts;
  VData data;
  TModelData modelData(
      data, {appData, shell, shell, prompts, prompts, shell},
      {folder.Path().string(), folder.PathOf("Templates") + "/", folder.Path().string() + "/"});
  TMainForm form(modelData, shell);
  modelData.NewModel();
  shell.fileNames = {folder.PathOf("Shop.brx")};
  ASSERT_TRUE(modelData.SaveAs());
  ASSERT_TRUE(modelData.OpenFile(folder.PathOf("Shop.brx")));
  form.show();
  EXPECT_EQ(form.windowTitle(), "ORVANE BRANTOR - Shop.brx");
  EXPECT_EQ(form.menuBar()->actions().front()->text(), "&File");
  // Beside the test program, wherever it is run from.
  const std::string artefacts = QCoreApplication::applicationDirPath().toStdString() + "/";
  EXPECT_TRUE(FramedPicture(form).save(QString::fromStdString(artefacts + "main_form.png")));
  std::filesystem::copy_file(folder.PathOf("Shop.brx"), artefacts + "Shop.brx",
                             std::filesystem::copy_options::overwrite_existing);
}

QAction* FindAction(QMenu& menu, const QString& path) {
  const QStringList parts = path.split('/');
  for (QAction* action : menu.actions()) {
    if (action->text() != parts.front()) continue;
    if (parts.size() == 1) return action;
    return action->menu() ? FindAction(*action->menu(), parts.mid(1).join('/')) : nullptr;
  }
  return nullptr;
}

// Each File menu entry of the model's files is there, enabled, and reaches the model data
// module: an import through the menu replaces the model and the title loses the file's name.
TEST(MainForm, FileMenuReachesEveryModelFileCommand) {
  testing::TempFolder folder;
  TAppData appData;
  testing::ScriptedShell shell;
  testing::NoPassword prompts;
  VData data;
  TModelData modelData(
      data, {appData, shell, shell, prompts, prompts, shell},
      {folder.Path().string(), folder.PathOf("Templates") + "/", folder.Path().string() + "/"});
  TMainForm form(modelData, shell);
  modelData.NewModel();
  shell.fileNames = {folder.PathOf("Shop.brx")};
  ASSERT_TRUE(modelData.SaveAs());
  ASSERT_TRUE(modelData.OpenFile(folder.PathOf("Shop.brx")));
  QMenu& file = *form.menuBar()->actions().front()->menu();
  for (const char* entry :
       {"&New", "&Open...", "&Merge...", "&Close", "&Import/PISCES...", "&Export/PISCES...",
        "&Save", "Save &As...", "Save As &Template...", "Set Password...", "E&xit"}) {
    QAction* action = FindAction(file, entry);
    ASSERT_NE(action, nullptr) << entry;
    EXPECT_TRUE(action->isEnabled()) << entry;
  }
  EXPECT_EQ(form.windowTitle(), "ORVANE BRANTOR - Shop.brx");
  shell.piscesChoices = {
      TPISCESFileChoice{std::string(BRANTOR_TEST_DATA_DIR) + "/pisces/estate_1_5.pie", ""}};
  FindAction(file, "&Import/PISCES...")->trigger();
  EXPECT_EQ(form.windowTitle(), "ORVANE BRANTOR");
  EXPECT_EQ(shell.dialogs.back(), "PISCES Import");
  shell.passwords = {"secret"};
  FindAction(file, "Set Password...")->trigger();
  EXPECT_EQ(modelData.ModelFile.Password, "secret");
  EXPECT_EQ(shell.unscripted, 0);
}

}  // namespace
}  // namespace brantor
