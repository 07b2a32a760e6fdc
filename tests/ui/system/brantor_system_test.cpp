/*
 * Checks the lifetime rules of the one TBrantorSystem: GetBrantorSystem finds it from construction
 * until its destruction begins and throws otherwise. The system owns the controller it is given,
 * and ProbeController records from its own destructor whether the system could still be reached at
 * that moment.
 */
#include "ui/system/brantor_system.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/model/container/model.h"
#include "support/expect_error.h"
#include "support/recording_controller.h"

namespace brantor {
namespace {

constexpr const char* kNotRunning = "The system is not running.";

// Notes in log when it goes, and whether the system could still be reached then.
class ProbeController : public testing::RecordingController {
 public:
  ProbeController(VModel& model, std::vector<std::string>& log)
      : RecordingController(model), log_(log) {}
  ~ProbeController() override {
    // The failed lookup has to be caught here, since an exception leaving a destructor ends the
    // program.
    try {
      GetBrantorSystem();
      log_.push_back("controller freed, system reachable");
    } catch (const EVError&) {
      log_.push_back("controller freed, system gone");
    }
  }

 private:
  std::vector<std::string>& log_;
};

TEST(BrantorSystem, IsReachableExactlyWhileItLivesAndOwnsItsController) {
  VModel model;
  std::vector<std::string> log;
  testing::ExpectError([] { GetBrantorSystem(); }, kNotRunning);
  {
    auto made = std::make_unique<ProbeController>(model, log);
    // The raw pointer is taken before the move empties made, so the identity check below has
    // something to compare with.
    ProbeController* controller = made.get();
    TBrantorSystem system(std::move(made));
    EXPECT_EQ(&GetBrantorSystem(), &system);
    EXPECT_EQ(&GetBrantorSystem().Controller(), controller);
    EXPECT_TRUE(log.empty());
  }
  // Nothing reaches a system half taken down: it is gone before its controller is freed.
  EXPECT_EQ(log, std::vector<std::string>{"controller freed, system gone"});
  testing::ExpectError([] { GetBrantorSystem(); }, kNotRunning);

  // Once the first system is gone another may be made in the same process.
  TBrantorSystem next(std::make_unique<testing::RecordingController>(model));
  EXPECT_EQ(&GetBrantorSystem(), &next);
}

TEST(BrantorSystem, RefusesASecondSystemOrOneWithoutController) {
  VModel model;
  testing::ExpectError([] { TBrantorSystem none(nullptr); }, "The system needs a controller.");
  // A refused construction must leave nothing registered behind it.
  testing::ExpectError([] { GetBrantorSystem(); }, kNotRunning);

  TBrantorSystem system(std::make_unique<testing::RecordingController>(model));
  testing::ExpectError(
      [&] { TBrantorSystem second(std::make_unique<testing::RecordingController>(model)); },
      "The system is already running.");
  // The failed second system must not displace or unregister the first.
  EXPECT_EQ(&GetBrantorSystem(), &system);
}

}  // namespace
}  // namespace brantor
