// Property and Portfolio > DCF open the DCF window, whose sheet's memory goes back to the system
// once it closed.
#include "app/dcf_commands.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QMainWindow>
#include <memory>

#include "app/facade/report_application.h"
#include "app/main_actions.h"
#include "core/model/container/model.h"
#include "core/model/investment/property.h"
#include "dialogs/modal_script.h"
#include "support/let_unit_model.h"
#include "support/quiet_services.h"
#include "support/recording_controller.h"
#include "support/recording_memory_release.h"
#include "support/scripted_message_boxes.h"
#include "ui/system/brantor_system.h"

namespace brantor {
namespace {

class Passing : public VPortfolioValidator {
 public:
  bool Validate(VCustomPortfolio&) override { return passes; }
  bool passes = true;
};

class DCFCommandsTest : public ::testing::Test {
 protected:
  DCFCommandsTest() {
    testing::KnowPounds();
    // A property of no units has a DCF of its purchase and sale alone.
    VProperty& property = model.Portfolio.Properties.AddProperty();
    property.CurrencyCode = "GBP";
    model.SetSelectedProperty(&property);
    BindDCFActions(actions, model, validator, progress, window);
  }

  VModel model;
  testing::ScriptedMessageBoxes boxes;
  testing::RecordingMemoryRelease memory;
  TBrantorSystem system{std::make_unique<testing::RecordingController>(model),
                        TSystemServices{.MessageBoxes = &boxes, .MemoryRelease = &memory}};
  Passing validator;
  testing::SilentProgressFactory progress;
  QMainWindow window;
  TMainActions actions{window, [](const std::function<void()>& command) { command(); }};
};

TEST_F(DCFCommandsTest, ClosingTheWindowHandsBackItsMemory) {
  for (const TActionId id : {TActionId::PropertyDCF, TActionId::PortfolioDiscountedCashflow}) {
    const int before = memory.released;
    testing::ModalScript script({[](QDialog& dialog) { dialog.reject(); }});
    actions.Action(id).trigger();
    EXPECT_EQ(script.captions.size(), 1u);
    EXPECT_EQ(memory.released, before + 1);
  }
  // A portfolio that fails its checks opens nothing and frees nothing.
  validator.passes = false;
  actions.Action(TActionId::PortfolioDiscountedCashflow).trigger();
  EXPECT_EQ(memory.released, 2);
}

}  // namespace
}  // namespace brantor
