// The rental profile dialog and its grid's source: keeping a profile by hand.
#include "dialogs/unit/profile/rental_profile_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>

#include "core/model/container/model.h"
#include "core/model/units/calc_unit_rental_profile.h"
#include "core/profiles/rental_row.h"
#include "dialogs/modal_script.h"
#include "support/let_unit_model.h"
#include "support/recording_controller.h"
#include "support/scripted_message_boxes.h"
#include "support/window_picture.h"
#include "ui/editors/date_edit.h"
#include "ui/editors/money_edit.h"
#include "ui/system/brantor_system.h"

namespace brantor {
namespace {

using testing::Click;
using testing::Day;
using testing::ModalScript;

// The let unit's automatic profile at 1/1/2007: its lease start, the review of 2010, the expiry
// and the relet.
class RentalProfile : public ::testing::Test {
 protected:
  RentalProfile()
      : system(std::make_unique<testing::RecordingController>(model),
               TSystemServices{.MessageBoxes = &boxes}) {
    // Auto goes on before the calculation, so the rows are the automatic ones and a test that
    // wants manual ones has to turn it off.
    unit.RentalProfile.Auto = true;
    unit.CalcRentalProfile(date, let.Options);
  }

  // Takes one step for each modal dialog, in the order they open, as a step may click a button
  // that opens the next. It edits the unit's own profile, which is where the tests look
  // afterwards.
  bool Execute(std::vector<ModalScript::Step> steps, bool headLease = false) {
    ModalScript script(std::move(steps));
    QWidget mainWindow;
    const bool confirmed = TRentalProfileDlgForm::Execute(unit.RentalProfile, calculator, headLease,
                                                          "GBP", date, &mainWindow);
    unscripted = script.unscripted;
    return confirmed;
  }

  // The events alone, in row order: enough to see a row added or dropped.
  std::vector<TRentEvent> Events() const {
    std::vector<TRentEvent> events;
    for (int row = 0; row < unit.RentalProfile.GetCount(); ++row)
      events.push_back(unit.RentalProfile.GetRow(row).Event);
    return events;
  }

  testing::LetUnitModel let;
  // A reference into let, so let has to be declared before it; the calculator in turn needs both.
  VUnit& unit = let.Unit;
  TDateTime date = Day(1, 1, 2007);
  VCalcUnitRentalProfile calculator{unit, let.Options};
  // Serves the controller alone; the unit under test lives in let.
  VModel model;
  testing::ScriptedMessageBoxes boxes;
  TBrantorSystem system;
  int unscripted = 0;
};

TEST_F(RentalProfile, TheSourcePricesATypedAmountAndAChangedBasis) {
  // A profile of its own, so the unit's automatic rows play no part; the calculator still prices
  // from the unit.
  VRentalProfile profile;
  profile.AddRow(TRentEvent::Review, TRentBasis::ERV, Day(1, 1, 2010), Money::FromDouble(120000));
  profile.AddRow(TRentEvent::Relet, TRentBasis::Geared, Day(1, 1, 2015), Money::FromDouble(80));
  TdsRentalProfile source;
  // The calculator and date are what a change of basis is priced with, so they are set before any
  // cell is.
  source.SetCalculator(&calculator, date);
  source.SetProfile(&profile);
  // A typed amount turns the ERV basis into Amount, since the figure is now the user's; on the
  // geared row it is a percentage, so the basis stays.
  source.SetValue(0, TdsRentalProfile::kAmount, 125000.0);
  EXPECT_EQ(profile.GetRow(0).Basis, TRentBasis::Amount);
  source.SetValue(1, TdsRentalProfile::kAmount, 85.0);
  EXPECT_EQ(profile.GetRow(1).Basis, TRentBasis::Geared);
  EXPECT_EQ(source.KindOf(1, TdsRentalProfile::kAmount), TColumnKind::Percent);
  // Back to Full ERV: the unit's ERV of 120,000.
  source.SetValue(0, TdsRentalProfile::kBasis, static_cast<int>(TRentBasis::FullERV));
  EXPECT_EQ(profile.GetRow(0).Amount, 120000);
  // Only a review or step changes its event.
  EXPECT_TRUE(source.IsEditable(0, TdsRentalProfile::kEvent));
  EXPECT_FALSE(source.IsEditable(1, TdsRentalProfile::kEvent));
  EXPECT_EQ(source.EnumChoices(0, TdsRentalProfile::kEvent).size(), 2u);
  EXPECT_EQ(source.EnumChoices(0, TdsRentalProfile::kBasis).size(), 7u);
  // Head lease mode adds one basis, Geared, at the end of the seven.
  source.SetHeadLeaseMode(true);
  const TEnumChoices headLease = source.EnumChoices(0, TdsRentalProfile::kBasis);
  ASSERT_EQ(headLease.size(), 8u);
  EXPECT_EQ(headLease.back().Caption, "Geared");
  // Read-only wins over what the column and event would allow.
  source.SetReadOnly(true);
  EXPECT_FALSE(source.IsEditable(0, TdsRentalProfile::kAmount));
}

TEST_F(RentalProfile, AnAutomaticProfileIsReadOnlyUntilAutoIsUnticked) {
  const std::vector<TRentEvent> before = Events();
  bool editableAtFirst = true, editableAfter = false;
  ASSERT_TRUE(Execute({[&](QDialog& dialog) {
    auto* grid = dialog.findChild<QAbstractItemView*>("tvProfile");
    const QModelIndex amount = grid->model()->index(0, 1);
    editableAtFirst = grid->model()->flags(amount) & Qt::ItemIsEditable;
    testing::SaveWindowPicture(dialog, "rental_profile_dialog.png");
    // The same cell is asked before and after, so the change is due to the tick box alone;
    // unticking keeps the rows and just frees them.
    dialog.findChild<QCheckBox*>("chkAuto")->setChecked(false);
    editableAfter = grid->model()->flags(amount) & Qt::ItemIsEditable;
    Click(dialog, "OK");
  }}));
  EXPECT_FALSE(editableAtFirst);
  EXPECT_TRUE(editableAfter);
  EXPECT_EQ(Events(), before);
  EXPECT_FALSE(unit.RentalProfile.Auto);
}

TEST_F(RentalProfile, AnAddedReviewGoesInDateOrderAndTurnsAutoOff) {
  // The Add Review form is modal: the click returns once it is answered.
  ASSERT_TRUE(Execute({[](QDialog& dialog) {
                         // Click runs the second step before it returns, so the OK after it comes
                         // when the review has been added.
                         Click(dialog, "btnAdd");
                         Click(dialog, "OK");
                       },
                       [](QDialog& add) {
                         add.findChild<TDateEdit*>("Date")->setText("25/03/2015");
                         add.findChild<TMoneyEdit*>("Amount")->setText("60,000");
                         Click(add, "OK");
                       }}));
  EXPECT_EQ(unscripted, 0);
  EXPECT_FALSE(unit.RentalProfile.Auto);
  // IndexOfDate gives -1 for a date no row has, so GetRow below needs this check.
  const int added = unit.RentalProfile.IndexOfDate(Day(25, 3, 2015));
  ASSERT_GE(added, 0);
  const VRentalRow& row = unit.RentalProfile.GetRow(added);
  EXPECT_EQ(row.Event, TRentEvent::Review);
  EXPECT_EQ(row.Basis, TRentBasis::Amount);
  EXPECT_EQ(row.Amount, 60000);
  // Starts at 1 to compare each row with the one before; two rows may share a date.
  for (int index = 1; index < unit.RentalProfile.GetCount(); ++index)
    EXPECT_LE(unit.RentalProfile.GetRow(index - 1).Date, unit.RentalProfile.GetRow(index).Date);
}

TEST_F(RentalProfile, ResettingAsksFirstAndCancelKeepsTheProfile) {
  unit.RentalProfile.Auto = false;
  unit.RentalProfile.AddRow(TRentEvent::Step, TRentBasis::Amount, Day(1, 6, 2008),
                            Money::FromDouble(110000));
  // Puts the step of 1/6/2008 between the lease start of 2005 and the review of 2010.
  unit.RentalProfile.Sort();
  const std::vector<TRentEvent> kept = Events();
  // Declined: Auto stays off and nothing changes; Cancel then keeps the profile anyway.
  boxes.confirmAnswers = {false};
  ASSERT_FALSE(Execute({[](QDialog& dialog) {
    auto* autoBox = dialog.findChild<QCheckBox*>("chkAuto");
    autoBox->setChecked(true);
    // Declined, the box has already gone back to unticked when setChecked returns.
    EXPECT_FALSE(autoBox->isChecked());
    Click(dialog, "Cancel");
  }}));
  EXPECT_EQ(Events(), kept);
  // Accepted and confirmed: the automatic profile replaces the step.
  boxes.confirmAnswers = {true};
  ASSERT_TRUE(Execute({[](QDialog& dialog) {
    dialog.findChild<QCheckBox*>("chkAuto")->setChecked(true);
    Click(dialog, "OK");
  }}));
  EXPECT_TRUE(unit.RentalProfile.Auto);
  EXPECT_EQ(unit.RentalProfile.IndexOfDate(Day(1, 6, 2008)), -1);
  // One question for each Execute: neither OK nor Cancel asks again.
  EXPECT_EQ(boxes.questions,
            (std::vector<std::string>{
                "All manual steps or reviews will be lost.  Reset rental profile?",
                "All manual steps or reviews will be lost.  Reset rental profile?"}));
}

// Whatever cell is current, Ctrl+C takes every row, under the captions, ready for a sheet.
TEST_F(RentalProfile, CtrlCCopiesEveryRow) {
  QStringList lines;
  ASSERT_FALSE(Execute({[&](QDialog& dialog) {
    auto* grid = dialog.findChild<QAbstractItemView*>("tvProfile");
    // A cell away from the first row, so a copy of the current cell or row alone would give too
    // few lines.
    grid->setCurrentIndex(grid->model()->index(1, 1));
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    // sendEvent delivers at once, so the clipboard is ready on the next line.
    QApplication::sendEvent(grid, &copy);
    // A newline at the end would leave an empty last part; skipping it keeps the count to the
    // captions and the rows.
    lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    Click(dialog, "Cancel");
  }}));
  ASSERT_EQ(lines.size(), unit.RentalProfile.GetCount() + 1);
  EXPECT_TRUE(lines[0].startsWith("Date\t"));
  // The lease start of the let unit comes first.
  EXPECT_TRUE(lines[1].startsWith("01/01/2005\t"));
}

}  // namespace
}  // namespace brantor
