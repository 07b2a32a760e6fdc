// What a window learns from the controller about changes made while a dialog of its was open.
#include "ui/system/custom_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/model/container/model.h"
#include "support/recording_controller.h"
#include "ui/system/brantor_system.h"
#include "ui/system/model_change.h"

namespace brantor {
namespace {

// An edit confirmed or cancelled, with or without a change confirmed in a dialog opened from it.
struct EditCase {
  const char* name;
  bool confirmed;
  int changesInside;
  bool changed;
};

class ControllerChanges : public ::testing::TestWithParam<EditCase> {};

TEST_P(ControllerChanges, AnEditChangedTheModelWhenConfirmedOrWhenAChangeWasMadeInside) {
  const EditCase& edit = GetParam();
  VModel model;
  const TBrantorSystem system(std::make_unique<testing::RecordingController>(model));
  auto& controller = static_cast<testing::RecordingController&>(system.Controller());
  MarkModelChanged();
  const bool changed = controller.ChangedModel([&] {
    for (int i = 0; i < edit.changesInside; ++i) MarkModelChanged();
    return edit.confirmed;
  });
  EXPECT_EQ(changed, edit.changed);
  EXPECT_EQ(controller.modified, 1 + edit.changesInside) << "every change is marked";
}

const EditCase kEdits[] = {
    {"Confirmed", true, 0, true},
    {"Cancelled", false, 0, false},
    {"CancelledAfterAChangeInside", false, 1, true},
    {"ConfirmedAfterChangesInside", true, 2, true},
};

INSTANTIATE_TEST_SUITE_P(EveryEdit, ControllerChanges, ::testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brantor
