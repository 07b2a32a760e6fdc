// Property > Sensitivity opens the sensitivity window on the selected property; its matrix and
// report leave the model as it was and unchanged.
#include "app/sensitivity_commands.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QMainWindow>
#include <QTableView>
#include <QToolButton>
#include <memory>

#include "app/main_actions.h"
#include "core/model/container/model.h"
#include "core/model/investment/property.h"
#include "dialogs/modal_script.h"
#include "reports/output/report_command.h"
#include "reports/valuation/valuation_report_fixture.h"
#include "support/let_unit_model.h"
#include "support/quiet_services.h"
#include "support/recording_controller.h"
#include "support/recording_memory_release.h"
#include "support/scripted_message_boxes.h"
#include "support/window_picture.h"
#include "ui/system/brantor_system.h"

namespace brantor {
namespace {

using testing::Day;
using testing::ModalScript;

// Takes the place of the report preview: each report sent to it only raises shown, so a test can
// tell how many times the window put one out without displaying it.
class CountingPreview : public ReportCommand {
 public:
  void Output(Report&) override { ++shown; }
  int shown = 0;
};

// One unit let at 100,000 until 2014 with an ERV of 120,000, valued on 1/1/2007 by term and
// reversion at 6 % and 7 %.
class SensitivityCommandsTest : public ::testing::Test {
 protected:
  // property_ is a reference into model_, so it can be bound here only because model_ is declared,
  // and so constructed, before it.
  SensitivityCommandsTest() : property_(model_.Portfolio.Properties.AddProperty()) {
    testing::KnowPounds();
    property_.Name = "High Street";
    property_.CurrencyCode = "GBP";
    property_.Date = Day(1, 1, 2007);
    std::unique_ptr<VUnit> unit = property_.Units.NewUnit();
    unit->Name = "Unit 1";
    testing::LetUnitModel::LetYearlyInAdvance(*unit, "Tenant", 100000);
    unit->ERV.Value = 120000;
    unit->LocalCapProfile.Method = TCapMethod::TermReversion;
    unit->LocalCapProfile.Rate1.Value = 6;
    unit->LocalCapProfile.Rate2.Value = 7;
    // The pointer is taken before release() empties the unique_ptr on the next line; the tests
    // read the unit through it afterwards.
    unit_ = unit.get();
    property_.Units.Add(unit.release());
    model_.SetSelectedProperty(&property_);
    BindSensitivityActions(actions_, model_, testing::SourceTreeReports, preview_, window_);
  }

  // The cast holds because system_ is built with a RecordingController below; another controller
  // there would make it undefined.
  int Modified() const {
    return static_cast<testing::RecordingController&>(system_.Controller()).modified;
  }

  // The order of these members matters: property_ refers into model_, system_ takes model_ and the
  // addresses of boxes_, progress_ and memory_, and actions_ takes window_. Each must be
  // constructed before its user and destroyed after it.
  VModel model_;
  VProperty& property_;
  VUnit* unit_ = nullptr;
  testing::ScriptedMessageBoxes boxes_;
  testing::SilentProgressFactory progress_;
  testing::RecordingMemoryRelease memory_;
  TBrantorSystem system_{
      std::make_unique<testing::RecordingController>(model_),
      TSystemServices{
          .MessageBoxes = &boxes_, .ProgressFactory = &progress_, .MemoryRelease = &memory_}};
  CountingPreview preview_;
  QMainWindow window_;
  // Runs a command on the spot, so its effects can be checked as soon as trigger() returns.
  TMainActions actions_{window_, [](const std::function<void()>& command) { command(); }};
};

TEST_F(SensitivityCommandsTest, TheWindowComputesAndReportsTheSelectedPropertyAndChangesNothing) {
  int rows = 0;
  // The script has to exist before the action is triggered, since its step works the dialog while
  // that is open. The row count is copied out to rows because the checks come after the window has
  // closed.
  ModalScript script({[&](QDialog& dialog) {
    dialog.findChild<QToolButton*>("mnuResults")->click();
    rows = dialog.findChild<QTableView*>("Grid")->model()->rowCount();
    dialog.resize(760, 520);
    testing::SaveWindowPicture(dialog, "sensitivity_from_menu.png");
    dialog.findChild<QAbstractButton*>("btnReport")->click();
    dialog.findChild<QAbstractButton*>("btnClose")->click();
  }});
  ASSERT_TRUE(actions_.Action(TActionId::PropertySensitivity).isEnabled());
  actions_.Action(TActionId::PropertySensitivity).trigger();
  EXPECT_EQ(script.captions, std::vector<QString>{"Sensitivity Analysis"});
  EXPECT_EQ(script.unscripted, 0);
  EXPECT_EQ(rows, 6);
  EXPECT_EQ(preview_.shown, 1);
  EXPECT_TRUE(boxes_.informations.empty());
  EXPECT_TRUE(boxes_.errors.empty());
  // The fixture's 120,000 and 6 must still stand after both the matrix and the report; Modified()
  // at 0 shows separately that the controller recorded no change.
  EXPECT_EQ(unit_->ERV.Value, 120000);
  EXPECT_EQ(unit_->LocalCapProfile.Rate1.Value, 6);
  EXPECT_EQ(Modified(), 0);
  // What the window's sensitivity runs freed goes back to the system once it closed.
  EXPECT_EQ(memory_.released, 1);
}

TEST_F(SensitivityCommandsTest, WithoutASelectedPropertyNothingOpens) {
  // Undoes the selection made by the fixture's constructor, after the actions were bound, so the
  // command has to look at the selection when it runs.
  model_.SetSelectedProperty(nullptr);
  ModalScript script;
  actions_.Action(TActionId::PropertySensitivity).trigger();
  EXPECT_TRUE(script.captions.empty());
  EXPECT_EQ(memory_.released, 0);
}

}  // namespace
}  // namespace brantor
