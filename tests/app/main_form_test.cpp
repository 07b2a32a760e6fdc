#include "app/main_form.h"

#include <gtest/gtest.h>

#include <QMenuBar>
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

// The window shows the program's title with the open model's name; its picture is kept in the
// build folder for a person to look at.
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
  EXPECT_TRUE(form.grab().save("main_form.png"));
}

}  // namespace
}  // namespace brantor
