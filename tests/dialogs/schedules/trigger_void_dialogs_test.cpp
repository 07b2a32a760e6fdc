// The trigger and void-period dialogs: sets of flags and the delays of a void.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QSpinBox>

#include "core/profiles/trigger.h"
#include "core/profiles/void_period.h"
#include "dialogs/modal_script.h"
#include "dialogs/schedules/trigger_dialog.h"
#include "dialogs/schedules/void_dialog.h"
#include "support/window_picture.h"

namespace brantor {
namespace {

using testing::ModalScript;

// Ticks the boxes named, unticks the others, takes a picture and presses button.
ModalScript::Step Tick(std::vector<const char*> names, const char* button, const char* picture) {
  // Captures by value, since the step runs after this function has returned and its parameters are
  // gone.
  return [=](QDialog& dialog) {
    // Clearing every box first makes the result depend on the names alone, whatever the dialog
    // showed when it opened.
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) box->setChecked(false);
    for (const char* name : names) dialog.findChild<QCheckBox*>(name)->setChecked(true);
    testing::SaveWindowPicture(dialog, picture);
    testing::Click(dialog, button);
  };
}

// Each ticked box adds one bit: all five give 1 + 2 + 4 + 8 + 16 = 31, two of them give 2 + 16 =
// 18, and none gives 0.
TEST(TriggerDialog, StoresTheTickedEventsAsBitsAndCancelKeepsThem) {
  const std::pair<std::vector<const char*>, std::uint8_t> cases[] = {
      {{"btnReview", "btnRelet", "btnVacant", "btnTenantBreak", "btnLandlordBreak"}, 31},
      {{"btnRelet", "btnLandlordBreak"}, 18},
      {{}, 0}};
  for (const auto& [ticked, events] : cases) {
    VTrigger trigger;
    // A start value that none of the cases expects, so a dialog that stored nothing on OK would
    // fail each of them.
    trigger.Events = 4;
    {
      // The inner block ends this script before the one for OK is made.
      ModalScript script({Tick(ticked, "Cancel", "trigger_dialog.png")});
      EXPECT_FALSE(TTriggerDlgForm::Execute(trigger));
    }
    EXPECT_EQ(trigger.Events, 4);
    ModalScript script({Tick(ticked, "OK", "trigger_dialog.png")});
    EXPECT_TRUE(TTriggerDlgForm::Execute(trigger));
    EXPECT_EQ(trigger.Events, events);
  }
}

TEST(VoidDialog, StoresTheTickedVoidsAndDelaysAndKeepsWhatItDoesNotShow) {
  VVoidPeriod period;
  period.Periods = 2;
  period.Frequency = 24;
  // A negative delay needs a spin box whose range reaches below zero; with QSpinBox's default
  // minimum of 0 it would show 0 and store that on OK.
  period.EndDelay = -2;
  bool finalTicked = false;
  int shownEndDelay = 0;
  ModalScript script({[&](QDialog& dialog) {
    // Read before Tick runs, because Tick unticks every box first. Periods starts at 2, which
    // shows as the final void.
    finalTicked = dialog.findChild<QCheckBox*>("btnFinalVoid")->isChecked();
    shownEndDelay = dialog.findChild<QSpinBox*>("EndDelay")->value();
    dialog.findChild<QSpinBox*>("StartDelay")->setValue(6);
    // Tick only builds a step, so it is called at once with this dialog. It comes last because its
    // OK closes the dialog. The three boxes store 1 + 2 + 4 = 7.
    Tick({"btnInitialVoid", "btnFinalVoid", "btnRentFree"}, "OK", "void_dialog.png")(dialog);
  }});
  ASSERT_TRUE(TVoidDlgForm::Execute(period));
  EXPECT_TRUE(finalTicked);
  EXPECT_EQ(shownEndDelay, -2);
  EXPECT_EQ(period.Periods, 7);
  EXPECT_EQ(period.StartDelay, 6);
  EXPECT_EQ(period.EndDelay, -2);
  EXPECT_EQ(period.Frequency, 24);
}

}  // namespace
}  // namespace brantor
