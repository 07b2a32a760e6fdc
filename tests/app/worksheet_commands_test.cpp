// Tools > Unit Analysis and Property Analysis: the layout is chosen first, and only then saved
// and the workbook written and opened.
#include "app/worksheet_commands.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QMainWindow>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/main_actions.h"
#include "core/model/container/model.h"
#include "core/runtime/progress.h"
#include "core/settings/paths.h"
#include "dialogs/modal_script.h"
#include "support/quiet_services.h"
#include "support/recording_controller.h"
#include "support/recording_notifier.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_folder.h"
#include "ui/progress/progress_factory.h"
#include "ui/prompts/document_opener.h"
#include "ui/system/brantor_system.h"

namespace brantor {
namespace {

using testing::ModalScript;

class WorksheetCommandsTest : public ::testing::Test {
 protected:
  WorksheetCommandsTest() {
    paths.ExcelReportsPath = folder.PathOf("") + "/";
    paths.TempPath = paths.ExcelReportsPath;
    BindWorksheetActions(actions, model, paths, progress, window);
  }

  // Runs the property analysis with the "Table" dialog closed by OK or Cancel.
  void RunPropertyAnalysis(bool ok) {
    ModalScript script({[ok](QDialog& dialog) { ok ? dialog.accept() : dialog.reject(); }});
    actions.Action(TActionId::ToolsExcelPropertyAnalysis).trigger();
  }

  std::string LayoutFile() const { return paths.ExcelReportsPath + "PropertyAnalysis.ini"; }

  VModel model;
  testing::ScriptedMessageBoxes boxes;
  testing::RecordingOpener opener;
  testing::RecordingNotifier notifier;
  TBrantorSystem system{std::make_unique<testing::RecordingController>(model),
                        TSystemServices{.MessageBoxes = &boxes, .DocumentOpener = &opener}};
  testing::TempFolder folder;
  VPaths paths{{}};
  testing::SilentProgressFactory progress;
  QMainWindow window;
  TMainActions actions{window, [](const std::function<void()>& command) { command(); }};
};

TEST_F(WorksheetCommandsTest, ACancelledLayoutWritesNoFileAndShowsNothing) {
  RunPropertyAnalysis(false);
  EXPECT_FALSE(std::filesystem::exists(LayoutFile()));
  EXPECT_TRUE(notifier.informations.empty());
  EXPECT_TRUE(opener.opened.empty());
}

TEST_F(WorksheetCommandsTest, AChosenLayoutIsSavedBeforeTheWorkbookIsWritten) {
  RunPropertyAnalysis(true);
  EXPECT_TRUE(std::filesystem::exists(LayoutFile()));
  // An empty portfolio gives no workbook to open.
  EXPECT_EQ(notifier.informations, (std::vector<std::string>{"Portfolio has no properties."}));
  EXPECT_TRUE(opener.opened.empty());
}

TEST_F(WorksheetCommandsTest, UnitAnalysisWithoutASelectedPropertyDoesNothing) {
  ModalScript script;
  actions.Action(TActionId::ToolsExcelUnitAnalysis).trigger();
  EXPECT_TRUE(script.captions.empty());
  EXPECT_FALSE(std::filesystem::exists(paths.ExcelReportsPath + "UnitAnalysis.ini"));
}

}  // namespace
}  // namespace brantor
