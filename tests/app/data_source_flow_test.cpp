// The Model menu's data-source commands: edit, refresh after showing the changes, and revert.
#include "app/data_source_flow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/brantor_controller.h"
#include "app/data_source_dialogs.h"
#include "app/shell_model.h"
#include "core/model/data_source/change_log.h"
#include "core/model/data_source/error_log.h"
#include "core/model/investment/property.h"
#include "core/model/units/unit.h"
#include "files/datasources/data_source_files.h"
#include "support/recording_notifier.h"
#include "ui/system/brantor_system.h"

namespace brantor {
namespace {

using data_source_test::FileProperty;
using data_source_test::PISCESDocument;

class ScriptedDataSourceDialogs : public VDataSourceDialogs {
 public:
  // The caption is logged before the hook is looked at, so a cancelled edit also shows that the
  // dialog opened and with which folder. With no hook set the source stays untouched and the
  // answer is false.
  bool Edit(VDataSource& source, const std::string& modelFolder) override {
    shown.push_back("Data Source in " + modelFolder);
    if (!edit) return false;
    edit(source);
    return true;
  }
  // The lines are copied first and the hook runs next, so a test can alter the files after the
  // changes were shown and before the answer goes back to the flow. The answer is read last, so
  // the hook could still change it.
  bool ConfirmChanges(const VChangeLog& changeLog) override {
    shown.push_back("DataSource Change Log");
    changes = changeLog.Lines;
    if (whileAsking) whileAsking();
    return proceed;
  }
  void ShowErrors(const std::string& caption, const VErrorLog& errorLog) override {
    shown.push_back(caption);
    errors = errorLog.Lines;
  }

  std::function<void(VDataSource&)> edit;  // unset: Cancel
  bool proceed = true;
  std::function<void()> whileAsking;
  std::vector<std::string> shown;
  std::vector<std::string> changes;
  std::vector<std::string> errors;
};

// Between two calls only the rent differs. The refs "E" and "S1" stay the same, so a file written
// later describes the same unit with another rent.
FileProperty East(int rent) {
  return FileProperty("East House", "E", {{"Shop 1", "S1", rent, 14000, "01/01/2010"}});
}

class DataSourceFlow : public ::testing::Test {
 protected:
  // The model is saved first because the source names its files without a folder: "east.pie" is
  // looked for beside fund.brx. SaveAs takes its name from the queued one, so that has to be
  // pushed before the call. The rent is the one unit field the source is set to bring in.
  DataSourceFlow() {
    shell.shell.fileNames.push_back(shell.folder.PathOf("fund.brx"));
    EXPECT_TRUE(shell.modelData.SaveAs());
    Source().Options.UnitFields = {TDataSourceUnitField::CurrentRent};
  }

  VDataSource& Source() { return shell.data.Source; }
  VPropertyList& Properties() { return shell.data.Model.Portfolio.Properties; }
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before a command reads it. A second call replaces the earlier file.
  void WriteDataFile(const FileProperty& property) {
    std::ofstream(shell.folder.PathOf("east.pie")) << PISCESDocument({property});
  }
  // The model made of the data file's properties, saved as it is.
  void RevertToFile(int rent) {
    // The file, the source's entry and the answer to "Revert now?" all have to be in place before
    // Revert runs. Afterwards the mark and the logged views are cleared, so a test sees only what
    // its own command did. The shell's questions are not cleared.
    WriteDataFile(East(rent));
    Source().AddFile("east.pie", "");
    shell.shell.confirmAnswers = {true};
    flow.Revert();
    shell.modelData.Modified = false;
    views.clear();
  }
  // Needs at least one property with one unit in the model.
  double FirstRent() { return Properties().GetItem(0)->Units.GetItem(0)->CurrentRent.ToDouble(); }

  // The order of these members matters: the controller and the flow are built from the shell and
  // the dialogs, so those come first and are destroyed last.
  testing::RecordingNotifier notifier;
  testing::ShellModel shell;
  // The program's controller, the one way the model is marked changed.
  TBrantorSystem system{std::make_unique<TBrantorController>(shell.modelData, shell.shell, nullptr),
                        TSystemServices{.MessageBoxes = &shell.shell}};
  ScriptedDataSourceDialogs dialogs;
  std::vector<std::string> views;
  // The two callbacks log different words, so a test can check which views were told and in which
  // order.
  TDataSourceFlow flow{
      shell.modelData,
      shell.shell,
      dialogs,
      {[this] { views.push_back("refresh"); }, [this] { views.push_back("units"); }}};
};

TEST_F(DataSourceFlow, RevertReplacesTheModelByTheFilesBesideTheModel) {
  RevertToFile(10000);
  ASSERT_EQ(Properties().GetCount(), 1);
  EXPECT_EQ(Properties().GetItem(0)->Ref, "E");
  EXPECT_EQ(shell.shell.questions, (std::vector<std::string>{"Revert now?"}));
}

// A fresh source lists no files. No answer is queued, as both commands give their message before
// they would ask or show anything.
TEST_F(DataSourceFlow, AnEmptySourceSaysSoAndDoesNothing) {
  flow.Refresh();
  flow.Revert();
  EXPECT_EQ(shell.shell.informations,
            (std::vector<std::string>{"Data source is empty.", "Data source is empty."}));
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_FALSE(shell.modelData.Modified);
}

// The model holds 10000 and the file now says 12000, so the log has lines to show, and the
// scripted yes lets the second run write 12000. The preview flag has to be off again afterwards.
TEST_F(DataSourceFlow, ARefreshShowsTheChangesAndAppliesThemOnYes) {
  RevertToFile(10000);
  WriteDataFile(East(12000));
  flow.Refresh();
  EXPECT_EQ(dialogs.shown, (std::vector<std::string>{"DataSource Change Log"}));
  EXPECT_FALSE(dialogs.changes.empty());
  EXPECT_DOUBLE_EQ(FirstRent(), 12000);
  EXPECT_TRUE(shell.modelData.Modified);
  EXPECT_EQ(views, (std::vector<std::string>{"refresh", "units"}));
  EXPECT_FALSE(Source().Preview);
}

// The refresh reads the file once to find the changes. That run must leave no trace: the rent is
// still 10000, the mark is clear and no view was told.
TEST_F(DataSourceFlow, NoLeavesTheModelAsItWas) {
  RevertToFile(10000);
  WriteDataFile(East(12000));
  dialogs.proceed = false;
  flow.Refresh();
  EXPECT_DOUBLE_EQ(FirstRent(), 10000);
  EXPECT_FALSE(shell.modelData.Modified);
  EXPECT_TRUE(views.empty());
}

// The file still says 10000, as the model does. A message takes the place of an empty change log,
// so no dialog opens.
TEST_F(DataSourceFlow, FilesAsTheModelIsGiveNoChanges) {
  RevertToFile(10000);
  flow.Refresh();
  EXPECT_EQ(shell.shell.informations, (std::vector<std::string>{"No changes detected."}));
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(DataSourceFlow, AMissingFileAbortsTheRefreshWithItsErrors) {
  RevertToFile(10000);
  // The source still lists the file, so the run that looks for changes already fails. The change
  // log is then not offered, which is why the errors are the one dialog shown.
  std::filesystem::remove(shell.folder.PathOf("east.pie"));
  flow.Refresh();
  EXPECT_EQ(dialogs.shown, (std::vector<std::string>{"There were errors.  Refresh aborted"}));
  EXPECT_FALSE(dialogs.errors.empty());
  EXPECT_FALSE(shell.modelData.Modified);
}

// A file that goes while the user reads the changes: the applying run's errors are shown too.
TEST_F(DataSourceFlow, ErrorsOfTheApplyingRunAreShown) {
  RevertToFile(10000);
  WriteDataFile(East(12000));
  // The hook runs inside the question, so the first run read 12000 and the second finds no file.
  // The yes cannot bring in the new rent, and 10000 stays.
  dialogs.whileAsking = [this] { std::filesystem::remove(shell.folder.PathOf("east.pie")); };
  flow.Refresh();
  EXPECT_EQ(dialogs.shown, (std::vector<std::string>{"DataSource Change Log",
                                                     "There were errors.  The refresh may be "
                                                     "incomplete"}));
  EXPECT_DOUBLE_EQ(FirstRent(), 10000);
}

TEST_F(DataSourceFlow, ARevertWithAMissingFileShowsItsError) {
  Source().AddFile("gone.pie", "");
  shell.shell.confirmAnswers = {true};
  flow.Revert();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0], "There were errors.  Files that did not load were left out");
}

// With the properties cleared, OK in the edit dialog goes straight on to the refresh, so two
// dialogs follow one command. The folder handed to the first ends in a slash.
TEST_F(DataSourceFlow, EditingTheSourceOfAModelWithNoPropertyRefreshesAtOnce) {
  Properties().Clear();
  WriteDataFile(East(10000));
  dialogs.edit = [](VDataSource& source) { source.AddFile("east.pie", ""); };
  flow.EditDataSource();
  EXPECT_EQ(dialogs.shown,
            (std::vector<std::string>{"Data Source in " + shell.folder.Path().string() + "/",
                                      "DataSource Change Log"}));
  EXPECT_EQ(Properties().GetCount(), 1);
  EXPECT_TRUE(shell.modelData.Modified);
}

// Each command that changes the model goes through the controller's count, which a window reads
// to learn whether its work changed the model.
TEST_F(DataSourceFlow, EachChangeIsCountedByTheController) {
  WriteDataFile(East(10000));
  // The order counts: the edit puts the file into the source, and Revert needs a source that is
  // not empty.
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"Data Source... OK",
       [this] {
         dialogs.edit = [](VDataSource& source) { source.AddFile("east.pie", ""); };
         flow.EditDataSource();
       }},
      {"Revert",
       [this] {
         shell.shell.confirmAnswers = {true};
         flow.Revert();
       }},
  };
  for (const auto& [name, command] : commands) {
    SCOPED_TRACE(name);
    // Cleared on each turn, or the mark left by the edit would let a Revert that marks nothing
    // pass.
    shell.modelData.Modified = false;
    // The work itself returns false, so a true answer has to come from the change the command
    // made.
    EXPECT_TRUE(system.Controller().ChangedModel([&] {
      command();
      return false;
    }));
    EXPECT_TRUE(shell.modelData.Modified);
  }
  EXPECT_EQ(Properties().GetItem(0)->Ref, "E");
}

// No edit hook is set, which the scripted dialog treats as Cancel.
TEST_F(DataSourceFlow, ACancelledEditChangesNothing) {
  flow.EditDataSource();
  EXPECT_FALSE(shell.modelData.Modified);
  EXPECT_EQ(Source().GetCount(), 0);
}

}  // namespace
}  // namespace brantor
