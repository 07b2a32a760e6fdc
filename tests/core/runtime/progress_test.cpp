#include "core/runtime/progress.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/runtime/command_list.h"
#include "core/runtime/error.h"

namespace brantor {
namespace {

using ::testing::ElementsAre;

// Records every call; asks to cancel once `cancelAfter` steps were taken.
class RecordingProgress : public VProgress {
 public:
  explicit RecordingProgress(int cancelAfter = -1) : cancelAfter_(cancelAfter) {}

  void SetMax(std::int32_t max) override { calls.push_back("SetMax " + std::to_string(max)); }
  void Step() override {
    ++position_;
    calls.push_back("Step");
  }
  void Refresh() override { calls.push_back("Refresh"); }
  void SetMessage(const std::string& text) override { calls.push_back("Message " + text); }
  void Start() override {
    position_ = 0;
    calls.push_back("Start");
  }
  void Finish() override { calls.push_back("Finish"); }
  void SetCaption(const std::string& text) override { calls.push_back("Caption " + text); }
  bool Cancelled() override { return cancelAfter_ >= 0 && position_ >= cancelAfter_; }

  std::vector<std::string> calls;

 private:
  int cancelAfter_;
  int position_ = 0;
};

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
