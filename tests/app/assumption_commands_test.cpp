// The assumption and settings actions of the main window: each opens its dialog on the selected
// property or the portfolio, and only a confirmed change marks the model changed.
#include "app/assumption_commands.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QMainWindow>
#include <memory>
#include <string>

#include "app/main_actions.h"
#include "core/model/container/model.h"
#include "core/model/investment/property.h"
#include "dialogs/modal_script.h"
#include "support/recording_controller.h"
#include "support/scripted_message_boxes.h"
#include "ui/system/brantor_system.h"

namespace brantor {
namespace {

using testing::ModalScript;
using testing::Press;

// Binds the actions to a bare model and window, with a controller that only counts how often the
// model was marked changed.
class AssumptionCommandsTest : public ::testing::Test {
 protected:
  AssumptionCommandsTest() {
    BindAssumptionActions(
        actions, model, [] { return std::string("/models/Fund.brm"); }, window);
  }

  // Triggers the action with its dialog answered by step; the captions of the dialogs shown.
  std::vector<QString> Run(TActionId id, ModalScript::Step step) {
    // The script holds a single step, so one trigger may open one dialog. When the action opens
    // none, the step goes unused and the captions come back empty.
    ModalScript script({std::move(step)});
    actions.Action(id).trigger();
    return script.captions;
  }
  // The cast holds because system below is built with a RecordingController.
  int Modified() const {
    return static_cast<const testing::RecordingController&>(system.Controller()).modified;
  }

  VModel model;
  testing::ScriptedMessageBoxes boxes;
  // Declared after model and boxes because it keeps using both.
  TBrantorSystem system{std::make_unique<testing::RecordingController>(model),
                        TSystemServices{.MessageBoxes = &boxes}};
  QMainWindow window;
  // Runs a command directly, with no guard around it, so a failure reaches the test.
  TMainActions actions{window, [](const std::function<void()>& command) { command(); }};
};

// The count goes 0 after Cancel, 1 after OK on the assumptions, 2 after OK on the settings, and
// stays 2 when the profile setup is closed unchanged.
TEST_F(AssumptionCommandsTest, PropertyCommandsNeedASelectedPropertyAndMarkOnlyWhatOKConfirms) {
  EXPECT_TRUE(Run(TActionId::PropertyAssumptions, Press("OK")).empty());
  VProperty& property = model.Portfolio.GetProperties().AddProperty();
  model.SetSelectedProperty(&property);
  EXPECT_EQ(Run(TActionId::PropertyAssumptions, Press("Cancel")),
            std::vector<QString>{"Assumptions"});
  EXPECT_EQ(Modified(), 0);
  Run(TActionId::PropertyAssumptions, Press("OK"));
  EXPECT_EQ(Modified(), 1);
  EXPECT_EQ(Run(TActionId::PropertyValuationSettings,
                [](QDialog& dialog) {
                  // A property can override the settings above it, so the box is offered here; the
                  // portfolio test below expects it hidden.
                  EXPECT_TRUE(dialog.findChild<QWidget*>("chkOverride")->isVisible());
                  testing::Click(dialog, "OK");
                }),
            std::vector<QString>{"Settings"});
  EXPECT_EQ(Modified(), 2);
  EXPECT_EQ(Run(TActionId::PropertyProfileSetup, Press("Button2")),
            std::vector<QString>{"Property Profile Setup"});
  EXPECT_EQ(Modified(), 2);  // nothing added or assigned
}

TEST_F(AssumptionCommandsTest, PortfolioCommandsOpenOnTheModelsOwnSettingsAndOptions) {
  // Set beforehand so that the check after OK proves the dialog cleared it.
  model.Portfolio.ValuationSettings.OverrideParent = true;
  Run(TActionId::PortfolioValuationSettings, [](QDialog& dialog) {
    // isVisibleTo asks about the box itself, whether or not the dialog is on screen.
    EXPECT_FALSE(dialog.findChild<QWidget*>("chkOverride")->isVisibleTo(&dialog));
    testing::Click(dialog, "OK");
  });
  EXPECT_FALSE(model.Portfolio.ValuationSettings.OverrideParent);
  Run(TActionId::ExcelOptions, [](QDialog& dialog) {
    // The model's path was given as /models/Fund.brm, so a workbook in the same folder is kept by
    // its bare name.
    testing::Type(dialog, "FileName", "/models/Budget.xlsx");
    testing::Click(dialog, "OK");
  });
  EXPECT_EQ(model.ExcelOptions.FileName, "Budget.xlsx");
  EXPECT_EQ(Run(TActionId::PortfolioProfileSetup, Press("Button2")),
            std::vector<QString>{"Portfolio Profile Setup"});
  EXPECT_EQ(Run(TActionId::ToolsGlobalAssumptions, [](QDialog& dialog) { dialog.reject(); }),
            std::vector<QString>{"Global Assumptions"});
  // The two OKs count, for the settings and the Excel options; the profile setup and the rejected
  // dialog add nothing.
  EXPECT_EQ(Modified(), 2);
}

}  // namespace
}  // namespace brantor
