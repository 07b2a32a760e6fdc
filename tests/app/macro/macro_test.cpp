/*
 * Runs macros built from recording commands and checks when a run ends early and what it leaves
 * behind. Commands and progress write to one log, so the order of commands and step reports can be
 * compared as a list. The later tests use the data source refresh, in a macro and on its own, and
 * look at its result, its error file and the model.
 */
#include "app/macro/macro.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/macro/data_source_commands.h"
#include "core/model/container/data.h"
#include "support/temp_folder.h"

namespace brantor {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using Log = std::vector<std::string>;

// Logs its name, runs the optional callback and only then returns its result, so a test can make
// something happen while the command is still at work.
class LoggedCommand : public TbrCommand {
 public:
  LoggedCommand(std::string name, bool result, Log& log, std::function<void()> during = {})
      : name_(std::move(name)), result_(result), log_(log), during_(std::move(during)) {}
  bool Execute() override {
    log_.push_back(name_);
    // Calling an empty std::function throws, so the callback is tested first.
    if (during_) during_();
    return result_;
  }

 private:
  std::string name_;
  bool result_;
  Log& log_;
  std::function<void()> during_;
};

// Steps are logged but the cancel queries are not; a cancel shows only in where the log ends.
class LoggedProgress : public TbrMacroProgress {
 public:
  explicit LoggedProgress(Log& log) : log_(log) {}
  void StepDone(int index) override { log_.push_back("StepDone " + std::to_string(index)); }
  bool GetCancelled() override { return cancelled; }
  bool cancelled = false;

 private:
  Log& log_;
};

TEST(MacroTest, StopsAtTheFirstFailureOrCancel) {
  // A failing command gets no StepDone, so a failure in the second ends the log at c1. A cancelled
  // one still finishes and reports its step before the run stops. A cancel during the last command
  // makes the result false although no command was left, and an empty macro succeeds.
  const struct {
    const char* what;
    std::vector<bool> results;
    int cancelDuring;  // the command (from 0) during which the user cancels; -1 never
    bool result;
    Log log;
  } cases[] = {
      {"all pass",
       {true, true, true},
       -1,
       true,
       {"c0", "StepDone 0", "c1", "StepDone 1", "c2", "StepDone 2"}},
      {"second fails", {true, false, true}, -1, false, {"c0", "StepDone 0", "c1"}},
      {"first fails", {false, true}, -1, false, {"c0"}},
      {"cancel during the second",
       {true, true, true},
       1,
       false,
       {"c0", "StepDone 0", "c1", "StepDone 1"}},
      {"cancel during the last", {true, true}, 1, false, {"c0", "StepDone 0", "c1", "StepDone 1"}},
      {"empty", {}, -1, true, {}},
  };
  for (const auto& c : cases) {
    // Log, progress and macro are declared in this order because each later one refers to the one
    // before it.
    Log log;
    LoggedProgress progress(log);
    TbrMacro macro(progress);
    for (std::size_t index = 0; index < c.results.size(); ++index) {
      std::function<void()> during;
      // The index is cast to int because, compared as unsigned, -1 would turn into a huge number.
      if (static_cast<int>(index) == c.cancelDuring)
        during = [&progress] { progress.cancelled = true; };
      macro.Add(std::make_unique<LoggedCommand>("c" + std::to_string(index), c.results[index], log,
                                                during));
    }
    EXPECT_EQ(macro.GetCount(), static_cast<int>(c.results.size())) << c.what;
    EXPECT_EQ(macro.Execute(), c.result) << c.what;
    EXPECT_EQ(log, c.log) << c.what;
  }
}

TEST(MacroTest, ClearFreesTheCommandsAndTheSilentSinkNeverCancels) {
  Log log;
  TbrMacroSilentProgress silent;
  TbrMacro macro(silent);
  macro.Add(std::make_unique<LoggedCommand>("gone", true, log));
  macro.Clear();
  EXPECT_EQ(macro.GetCount(), 0);
  macro.Add(std::make_unique<LoggedCommand>("a", true, log));
  macro.Add(std::make_unique<LoggedCommand>("b", true, log));
  EXPECT_TRUE(macro.Execute());
  EXPECT_THAT(log, ElementsAre("a", "b"));
}

// A refresh whose files cannot be read writes the reasons to the error file, changes nothing
// and stops the macro; the commands after it do not run.
TEST(MacroTest, DataSourceRefreshWithErrorsStopsTheMacroAndLeavesTheModel) {
  testing::TempFolder folder;
  VData data;
  // A property without a reference cannot be matched to the files.
  data.Model.Portfolio.Properties.AddProperty().Name = "Kept";
  const std::string errorFile = folder.PathOf("DataSourceErrors.txt");
  Log log;
  TbrMacroSilentProgress silent;
  TbrMacro macro(silent);
  macro.Add(
      std::make_unique<TbrDataSourceRefresh>(data.Source, errorFile, folder.Path().string() + "/"));
  macro.Add(std::make_unique<LoggedCommand>("after", true, log));

  // The refresh returns false, so the macro ends before the logged command and the log stays
  // empty.
  EXPECT_FALSE(macro.Execute());

  EXPECT_THAT(log, IsEmpty());
  EXPECT_FALSE(data.Source.Preview);
  // ASSERT, because the next line reads item 0 and needs it to exist.
  ASSERT_EQ(data.Model.Portfolio.Properties.GetCount(), 1);
  EXPECT_EQ(data.Model.Portfolio.Properties.GetItem(0)->Name, "Kept");
  std::ifstream file(errorFile);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_THAT(text, HasSubstr("Missing Property Reference (Name: Kept"));
}

TEST(MacroTest, CleanDataSourceRefreshGoesOnWithoutAnErrorFile) {
  testing::TempFolder folder;
  VData data;
  const std::string errorFile = folder.PathOf("DataSourceErrors.txt");
  // No property was added to this model, so there is none without a reference to report.
  TbrDataSourceRefresh refresh(data.Source, errorFile, "");
  EXPECT_TRUE(refresh.Execute());
  EXPECT_FALSE(data.Source.Preview);
  EXPECT_FALSE(std::filesystem::exists(errorFile));
}

}  // namespace
}  // namespace brantor
