// The global assumptions: the bulk commands' clamps, the two grids reading the model live, and
// the dialog's side commands, "Copy" and the Apply boxes.
#include "dialogs/assumptions/global_assumptions_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QSpinBox>
#include <QToolBar>

#include "core/model/container/model.h"
#include "core/model/investment/property.h"
#include "dialogs/assumptions/assumption_columns.h"
#include "dialogs/assumptions/property_assumption_source.h"
#include "dialogs/assumptions/unit_assumption_source.h"
#include "dialogs/assumptions/update_property.h"
#include "dialogs/modal_script.h"
#include "support/recording_controller.h"
#include "support/scripted_message_boxes.h"
#include "support/window_picture.h"
#include "ui/editors/percent_edit.h"
#include "ui/grid/button_cell_delegate.h"
#include "ui/grid/grid_view.h"
#include "ui/system/brantor_system.h"

namespace brantor {
namespace {

using testing::Click;
using testing::ModalScript;

// The same number names the column to a command's Apply and selects the item in the dialog's
// combo, so the enum and the combo must keep one order.
constexpr int kInitialYield = static_cast<int>(TYieldColumn::InitialYield);
constexpr int kGrowthRate = static_cast<int>(TYieldColumn::GrowthRate);
constexpr int kFinalVoid = static_cast<int>(TPeriodColumn::FinalVoid);

// Applies the commands straight to one property, without a dialog, so each limit is tested apart
// from the controls that use it.
TEST(UpdateProperty, StepsStayWithinTheirRangeAndSetsWriteTheFirstYearOnly) {
  VProperty property;
  VGlobalAssumptions& assumptions = property.GlobalAssumptions;
  // 19.9 + 0.25 would be 20.15, so the step stops at 20. Below, 0.1 - 0.25 would be -0.15 and
  // stops at 0.
  assumptions.Rates.Rate1 = 19.9;
  TAdjustYield(0.25).Apply(property, kInitialYield);
  EXPECT_DOUBLE_EQ(assumptions.Rates.Rate1, 20);
  assumptions.Rates.Rate1 = 0.1;
  TAdjustYield(-0.25).Apply(property, kInitialYield);
  EXPECT_DOUBLE_EQ(assumptions.Rates.Rate1, 0);

  // 98 + 1 reaches the upper limit of 99 exactly. The second step shows that the limit holds once
  // reached, and the last one that a period of 0 does not turn negative.
  assumptions.FinalVoid.FinalVoidPeriod = 98;
  TAdjustPeriod(1).Apply(property, kFinalVoid);
  EXPECT_EQ(assumptions.FinalVoid.FinalVoidPeriod, 99);
  TAdjustPeriod(1).Apply(property, kFinalVoid);
  EXPECT_EQ(assumptions.FinalVoid.FinalVoidPeriod, 99);
  assumptions.FinalVoid.FinalVoidPeriod = 0;
  TAdjustPeriod(-1).Apply(property, kFinalVoid);
  EXPECT_EQ(assumptions.FinalVoid.FinalVoidPeriod, 0);

  VRateProfile& growth = assumptions.Growth.GrowthProfile;
  // The second year gets a rate of its own first, so a command that filled the whole profile would
  // be caught: after setting 3, year 0 reads 3 and year 1 still reads 2.
  growth.SetRate(1, 2);
  TSetYield(3).Apply(property, kGrowthRate);
  EXPECT_EQ(growth.GetRate(0), 3);
  EXPECT_EQ(growth.GetRate(1), 2);
}

TEST(UpdateProperty, NoColumnChosenChangesNothing) {
  VProperty property;
  property.GlobalAssumptions.Rates.Rate1 = 7;
  property.GlobalAssumptions.FinalVoid.FinalVoidPeriod = 4;
  // -1 is what a QComboBox reports when nothing is selected, and kYieldColumns lies just past the
  // last column. Both must be ignored rather than used to reach a field.
  for (const int column : {-1, kYieldColumns}) {
    TSetYield(3).Apply(property, column);
    TAdjustYield(1).Apply(property, column);
  }
  for (const int column : {-1, kPeriodColumns}) TSetPeriod(9).Apply(property, column);
  EXPECT_EQ(property.GlobalAssumptions.Rates.Rate1, 7);
  EXPECT_EQ(property.GlobalAssumptions.FinalVoid.FinalVoidPeriod, 4);
}

TEST(AssumptionColumns, AProfileWithoutYearsReadsZeroAndGainsItsFirstYear) {
  VRateProfile profile;
  // Empties the profile explicitly, so the read has no year to look at and must fall back to 0.
  // The write must first make room, which takes the count from 0 to 1.
  profile.SetCount(0);
  EXPECT_EQ(FirstYearRate(profile), 0);
  SetFirstYearRate(profile, 4.5);
  EXPECT_EQ(profile.GetCount(), 1);
  EXPECT_EQ(FirstYearRate(profile), 4.5);
}

// Three properties of two units each; the second unit of each is excluded from valuations.
class AssumptionsModel : public ::testing::Test {
 protected:
  // Every unit starts with a cap rate of 6 and a final void of 3. The copy test relies on these to
  // tell a unit that was written from one left alone.
  AssumptionsModel() {
    VPropertyList& properties = model.Portfolio.GetProperties();
    for (int number = 1; number <= 3; ++number) {
      VProperty& property = properties.AddProperty();
      property.Name = "Property " + std::to_string(number);
      property.Ref = "P" + std::to_string(number);
      for (int unitNumber = 1; unitNumber <= 2; ++unitNumber) {
        // The unit is released from its smart pointer and handed to the list, which takes it over;
        // the raw pointer then serves only to fill it in.
        VUnit* unit = property.Units.NewUnit().release();
        property.Units.Add(unit);
        unit->Ref = property.Ref + "/" + std::to_string(unitNumber);
        unit->Tenant = "Tenant " + std::to_string(unitNumber);
        unit->Include = unitNumber == 1;
        unit->LocalCapProfile.Rate1.Value = 6;
        unit->FinalVoidPeriod = 3;
      }
    }
  }
  // The index counts from 0 while names and refs count from 1, so Property(1) is "Property 2" with
  // ref "P2".
  VProperty& Property(int index) { return *model.Portfolio.GetProperties().GetItem(index); }

  // Being in the base class, the model is built before the members of a derived fixture, which may
  // therefore refer to it as they are initialised.
  VModel model;
};

using AssumptionSources = AssumptionsModel;

TEST_F(AssumptionSources, ReadTheModelAtEveryAskAndShowPartlyAppliedAsGrey) {
  // The source is made before the edits below. It sees them without being told, so it cannot be
  // working from values cached at construction.
  TdsPropertyAssumptions properties(model.Portfolio.GetProperties());
  EXPECT_EQ(properties.RecordCount(), 3);
  Property(1).GlobalAssumptions.Rates.Rate2 = 8.5;
  // Only growth is ticked and the other kinds are not, so the box that sums them up must be partly
  // checked.
  Property(1).GlobalAssumptions.Growth.Apply = true;
  // Yield columns run on from kFirstYield, so an offset of 1 is Rate2. GetValue gives the bare
  // number, while the index's display text below has three decimals and a percent sign.
  EXPECT_EQ(properties.GetValue(1, TdsPropertyAssumptions::kFirstYield + 1).toDouble(), 8.5);
  EXPECT_EQ(properties.index(1, TdsPropertyAssumptions::kApply).data(Qt::CheckStateRole),
            QVariant(Qt::PartiallyChecked));
  EXPECT_EQ(properties.index(1, TdsPropertyAssumptions::kFirstYield + 1).data().toString(),
            "8.500%");
  EXPECT_EQ(properties.index(0, TdsPropertyAssumptions::kCmd).data().toString(), "Copy");

  // Ticking a grey box applies every kind; a rate emptied becomes 0.
  ASSERT_TRUE(properties.setData(properties.index(1, TdsPropertyAssumptions::kApply), Qt::Checked,
                                 Qt::CheckStateRole));
  EXPECT_EQ(Property(1).GlobalAssumptions.GetApplyState(), TApplyState::Checked);
  properties.SetValue(1, TdsPropertyAssumptions::kFirstYield + 1, QVariant());
  EXPECT_EQ(Property(1).GlobalAssumptions.Rates.Rate2, 0);
  // An invalid QVariant stands for a cleared cell. A rule has no zero to fall back on as a rate
  // does, so it becomes Selected.
  properties.SetValue(2, TdsPropertyAssumptions::kBreakRule, QVariant());
  EXPECT_EQ(Property(2).GlobalAssumptions.Break.BreakRule, TBreakRule::Selected);
}

TEST_F(AssumptionSources, TheUnitsAreThoseOfTheMasterRecordNamedByTenantWhenUnnamed) {
  // No master record is set yet, so the source has no property to take units from and counts none.
  TdsUnitAssumptions units(model.Portfolio.GetProperties());
  EXPECT_EQ(units.RecordCount(), 0);
  // Record 2 is the third property, which is why the unit refs below begin with "P3".
  units.SetMasterRecord(2);
  ASSERT_EQ(units.RecordCount(), 2);
  // Only the first unit gets a name, after the master record was set. The second has none and
  // falls back to its tenant.
  Property(2).Units.GetItem(0)->Name = "Shop";
  EXPECT_EQ(units.GetValue(0, TdsUnitAssumptions::kName).toString(), "Shop");
  EXPECT_EQ(units.GetValue(1, TdsUnitAssumptions::kName).toString(), "Tenant 2");
  EXPECT_EQ(units.GetValue(1, TdsUnitAssumptions::kRef).toString(), "P3/2");
  // Each cell leads to a different part of the unit: growth to the first year of its local
  // profile, rent free to the next lease, and the exit yield to ExitRate2 of the cap profile.
  units.SetValue(1, TdsUnitAssumptions::kGrowth, 2.75);
  units.SetValue(1, TdsUnitAssumptions::kRentFree, 4);
  units.SetValue(1, TdsUnitAssumptions::kExitRevYield, 7.5);
  const VUnit& unit = *Property(2).Units.GetItem(1);
  EXPECT_EQ(unit.LocalGrowthProfile.GetRate(0), 2.75);
  EXPECT_EQ(unit.NextLease.RentFreePeriod, 4);
  EXPECT_EQ(unit.LocalCapProfile.ExitRate2.Value, 7.5);
  units.SetMasterRecord(-1);
  EXPECT_EQ(units.RecordCount(), 0);
}

class GlobalAssumptionsDialog : public AssumptionsModel {
 protected:
  // The script must exist before the dialog opens, because Execute does not return until the
  // dialog closes and the step runs in between. The result tells whether anything was changed, not
  // how the dialog was closed: the tests below reject it and still expect true.
  bool Execute(ModalScript::Step step) {
    ModalScript script({std::move(step)});
    return TGlobalAssumptionsGridDlgForm::Execute(model);
  }
  // The script hands over a plain QDialog. The cast holds only for the dialog opened by Execute
  // above, and gives the tests its two grids.
  static auto& Dialog(QDialog& dialog) {
    return static_cast<TGlobalAssumptionsGridDlgForm&>(dialog);
  }

  // Declared before the system, which keeps its address, so that the boxes outlive it: members are
  // destroyed in reverse order.
  testing::ScriptedMessageBoxes boxes;
  TBrantorSystem system{std::make_unique<testing::RecordingController>(model),
                        TSystemServices{.MessageBoxes = &boxes}};
};

TEST_F(GlobalAssumptionsDialog, RemoveAllThenReopeningShowsEveryApplyBoxUnticked) {
  // One property has every kind applied and another just one, so the command has to clear both
  // full and partial ticks.
  Property(0).GlobalAssumptions.SetApplyState(TApplyState::Checked);
  Property(2).GlobalAssumptions.FinalVoid.Apply = true;
  EXPECT_TRUE(Execute([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Global Assumptions");
    EXPECT_FALSE(dialog.findChild<QToolBar*>("barLoad")->isVisibleTo(&dialog));
    // The unit grid has two rows on opening, so it already follows a property before the user
    // picks one.
    EXPECT_EQ(Dialog(dialog).UnitGrid().model()->rowCount(), 2);
    testing::SaveWindowPicture(dialog, "global_assumptions.png");
    Click(dialog, "GridRemoveAll");
    // Rejecting does not undo the command. Its changes are in the model already, which the second
    // run confirms by reading the boxes afresh.
    dialog.reject();
  }));
  std::vector<QVariant> states;
  Execute([&states](QDialog& dialog) {
    const QAbstractItemModel& grid = *Dialog(dialog).PropertyGrid().model();
    for (int row = 0; row < grid.rowCount(); ++row)
      states.push_back(grid.index(row, TdsPropertyAssumptions::kApply).data(Qt::CheckStateRole));
    dialog.reject();
  });
  EXPECT_EQ(states, std::vector<QVariant>(3, QVariant(Qt::Unchecked)));
}

TEST_F(GlobalAssumptionsDialog, SideCommandsChangeEveryPropertyOnlyWithAColumnOrRuleChosen) {
  // A rule set beforehand on one property would be overwritten if the break command ran with no
  // rule chosen.
  Property(1).GlobalAssumptions.Break.BreakRule = TBreakRule::NextMutual;
  EXPECT_TRUE(Execute([](QDialog& dialog) {
    Click(dialog, "btnSetYield");    // no column chosen
    Click(dialog, "btnApplyBreak");  // no rule chosen
    auto& value = *dialog.findChild<TPercentEdit*>("YieldValue");
    EXPECT_EQ(value.text(), "5.000%");
    // Beyond the commands' range: refused as typed, never brought into it.
    value.setText("25");
    // setText alone does not emit editingFinished, so the signal is sent by hand as if the user
    // had left the field.
    emit value.editingFinished();
    EXPECT_EQ(value.text(), "25");
    // Lets events queued by the refusal run before the next value is typed.
    QApplication::processEvents();
    // The upper limit itself is accepted, and is then shown in the percent format.
    value.setText("20");
    emit value.editingFinished();
    EXPECT_EQ(value.text(), "20.000%");
    dialog.findChild<QComboBox*>("YieldColumn")->setCurrentIndex(kGrowthRate);
    Click(dialog, "btnSetYield");
    // Set writes the box's starting value of 6 and the increment makes it 7, the figure expected
    // of each property below.
    EXPECT_EQ(dialog.findChild<QSpinBox*>("PeriodValue")->value(), 6);
    dialog.findChild<QComboBox*>("PeriodColumn")->setCurrentIndex(kFinalVoid);
    Click(dialog, "btnSetPeriod");
    Click(dialog, "btnIncPeriod");
    dialog.reject();
  }));
  for (int index = 0; index < 3; ++index) {
    const VGlobalAssumptions& assumptions = Property(index).GlobalAssumptions;
    EXPECT_EQ(assumptions.Growth.GrowthProfile.GetRate(0), 20) << index;
    EXPECT_EQ(assumptions.FinalVoid.FinalVoidPeriod, 7) << index;
    // Rate1 stays 0 because the first click had no column and the second went to growth.
    EXPECT_EQ(assumptions.Rates.Rate1, 0) << index;
  }
  EXPECT_EQ(Property(1).GlobalAssumptions.Break.BreakRule, TBreakRule::NextMutual);
  // A single warning: 25 is refused once, 20 passes, and the two clicks with nothing chosen stay
  // silent.
  EXPECT_EQ(boxes.warnings, std::vector<std::string>{"'25' is not a rate the program can work "
                                                     "with. Type a percentage between 0 and 20."});
}

TEST_F(GlobalAssumptionsDialog, CopyPutsOnlyTheAppliedPartsIntoTheIncludedUnitsOnceConfirmed) {
  VGlobalAssumptions& assumptions = Property(1).GlobalAssumptions;
  assumptions.Rates.Apply = true;
  assumptions.Rates.Rate1 = 5.5;
  assumptions.FinalVoid.FinalVoidPeriod = 12;  // not applied
  // The answers are used in order: the first click on Copy is declined and the second confirmed.
  boxes.confirmAnswers = {false, true};
  EXPECT_TRUE(Execute([](QDialog& dialog) {
    auto& grid = Dialog(dialog).PropertyGrid();
    grid.FocusRecord(1);
    const QModelIndex copy = grid.model()->index(1, TdsPropertyAssumptions::kCmd);
    // The Copy button is painted by a delegate and is no widget of its own, so the test emits the
    // delegate's signal with the cell's index instead of clicking.
    auto* button = qobject_cast<TButtonCellDelegate*>(
        grid.itemDelegateForColumn(TdsPropertyAssumptions::kCmd));
    ASSERT_NE(button, nullptr);
    for (int time = 0; time < 2; ++time) emit button->Clicked(copy);
    dialog.reject();
  }));
  ASSERT_EQ(boxes.questions.size(), 2u);
  EXPECT_EQ(boxes.questions[0],
            "Property 2\n\nAbout to copy assumptions to all units in this property.\n\nProceed?");
  const VUnit& included = *Property(1).Units.GetItem(0);
  const VUnit& excluded = *Property(1).Units.GetItem(1);
  // The rate goes from 6 to 5.5 because its part is applied. The final void keeps its 3, although
  // the property holds 12, because that part is not.
  EXPECT_EQ(included.LocalCapProfile.Rate1.Value, 5.5);
  EXPECT_EQ(included.FinalVoidPeriod, 3);
  EXPECT_EQ(excluded.LocalCapProfile.Rate1.Value, 6);
  // The same unit of a neighbouring property keeps its 6, so the copy stays within the row whose
  // button was pressed.
  EXPECT_EQ(Property(0).Units.GetItem(0)->LocalCapProfile.Rate1.Value, 6);
}

TEST_F(GlobalAssumptionsDialog, ClosingUntouchedReportsNoChange) {
  // Closes through the dialog's own action and with no command run, so Execute has no change to
  // report.
  EXPECT_FALSE(
      Execute([](QDialog& dialog) { dialog.findChild<QAction*>("FileClose")->trigger(); }));
}

}  // namespace
}  // namespace brantor
