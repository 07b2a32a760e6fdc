#include "core/runtime/progress.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/runtime/command_list.h"
#include "core/runtime/error.h"
#include "support/recording_progress.h"

namespace brantor {
namespace {

using ::testing::ElementsAre;
using testing::RecordingProgress;

// A producer that follows the calling order: it stops at a cancel but always finishes.
int Produce(VProgress& progress, int items) {
  progress.SetMax(items);
  progress.SetCaption("Loading");
  progress.Start();
  int done = 0;
  for (int i = 0; i < items && !progress.Cancelled(); ++i) {
    progress.SetMessage(std::to_string(i));
    progress.Step();
    ++done;
  }
  progress.Finish();
  return done;
}

TEST(Progress, SilentProgressNeverStopsAProducer) {
  VSilentProgress silent;
  EXPECT_EQ(Produce(silent, 1000), 1000);
  EXPECT_FALSE(silent.Cancelled());
}

TEST(Progress, FinishFollowsACancel) {
  RecordingProgress progress(/*cancelAfter=*/2);
  EXPECT_EQ(Produce(progress, 5), 2);
  EXPECT_THAT(progress.calls, ElementsAre("SetMax 5", "Caption Loading", "Start", "Message 0",
                                          "Step", "Message 1", "Step", "Finish"));
}

TEST(Progress, EmptyRunIsValid) {
  RecordingProgress progress;
  EXPECT_EQ(Produce(progress, 0), 0);
  EXPECT_THAT(progress.calls, ElementsAre("SetMax 0", "Caption Loading", "Start", "Finish"));
}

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
  EXPECT_THROW(commands.GetName(2), EVError);
  EXPECT_THROW(commands.GetCommand(-1), EVError);
}

}  // namespace
}  // namespace brantor
