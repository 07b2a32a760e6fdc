/*
 * Checks that exceptions thrown in guarded slots and commands end as error boxes, which scripted
 * message boxes record in place of real ones. The fixture's system is given those boxes, so each
 * test reads the outcome from them.
 */
#include "ui/guards/slot_guard.h"

#include <gtest/gtest.h>

#include <QObject>
#include <memory>
#include <stdexcept>

#include "core/model/container/model.h"
#include "support/recording_controller.h"
#include "support/scripted_message_boxes.h"
#include "ui/system/brantor_system.h"

namespace brantor {
namespace {

class Guard : public ::testing::Test {
 protected:
  VModel model;
  testing::ScriptedMessageBoxes boxes;
  // Declared last because it uses the model and the boxes: they are built before it and destroyed
  // after it.
  TBrantorSystem system{std::make_unique<testing::RecordingController>(model),
                        TSystemServices{.MessageBoxes = &boxes}};
};

// Qt does not let an exception leave a slot: the guarded one shows it once and the next signal
// is handled as usual.
TEST_F(Guard, AThrowingSlotShowsOneErrorBoxAndTheProgramGoesOn) {
  QObject sender;
  int calls = 0;
  ConnectGuarded(&sender, &QObject::objectNameChanged, &sender, [&] {
    // The count rises before the throw, so the first call fails and the second, at 2, returns
    // normally.
    if (++calls == 1) throw std::runtime_error("Rent cannot be negative");
  });
  sender.setObjectName("first");
  sender.setObjectName("second");
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(boxes.errors, std::vector<std::string>{"Rent cannot be negative"});
}

TEST_F(Guard, TheProcessIsBusyExactlyWhileAGuardedCommandRuns) {
  EXPECT_FALSE(TBusyScope::Busy());
  bool busyInside = false;
  Guarded([&] {
    busyInside = TBusyScope::Busy();
    // An int carries no message text, so the box falls back to "Unknown error".
    throw 42;
  });
  EXPECT_TRUE(busyInside);
  EXPECT_FALSE(TBusyScope::Busy());
  EXPECT_EQ(boxes.errors, std::vector<std::string>{"Unknown error"});
}

TEST_F(Guard, SlotsReceiveTheSignalsArguments) {
  QObject sender;
  QString seen;
  ConnectGuarded(&sender, &QObject::objectNameChanged, &sender,
                 [&](const QString& name) { seen = name; });
  sender.setObjectName("Shop");
  EXPECT_EQ(seen, "Shop");
}

}  // namespace
}  // namespace brantor
