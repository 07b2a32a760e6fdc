/*
 * Checks a progress that never cancels, and a command list that takes ownership of its commands
 * and hands them back by index for the caller to run.
 */
#include "core/runtime/progress.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/runtime/command_list.h"
#include "core/runtime/error.h"

namespace brantor {
namespace {

// Nested calculations run under the silent progress: however far they step, it never stops them.
TEST(Progress, SilentProgressNeverAsksToCancel) {
  VSilentProgress silent;
  silent.SetMax(2);
  silent.Start();
  EXPECT_FALSE(silent.Cancelled());
  for (int i = 0; i < 1000; ++i) silent.Step();
  EXPECT_FALSE(silent.Cancelled());
  silent.Finish();
  EXPECT_FALSE(silent.Cancelled());
}

// The list owns the command, so the runs are counted in a variable of the test, which must outlive
// the command.
class CountingCommand : public TgxCommand {
 public:
  explicit CountingCommand(int& runs) : runs_(runs) {}
  void Execute() override { ++runs_; }

 private:
  int& runs_;
};

TEST(CommandList, ListsCaptionsAndRunsTheChosenCommand) {
  int first = 0;
  int second = 0;
  TgxCommandList commands;
  EXPECT_EQ(commands.GetCount(), 0);
  commands.Add("Export grid", std::make_unique<CountingCommand>(first));
  commands.Add("Copy cell", std::make_unique<CountingCommand>(second));
  ASSERT_EQ(commands.GetCount(), 2);
  EXPECT_EQ(commands.GetName(1), "Copy cell");
  commands.GetCommand(1).Execute();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  // Indexes run from 0 to the count less one, so with two commands both 2 and -1 raise.
  EXPECT_THROW(commands.GetName(2), EVError);
  EXPECT_THROW(commands.GetCommand(-1), EVError);
}

}  // namespace
}  // namespace brantor
