// The rate profile dialog: name, start year and the yearly rates.
#include "dialogs/profiles/rate_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QFont>
#include <QLineEdit>
#include <QSpinBox>
#include <vector>

#include "core/profiles/rate_profile.h"
#include "dialogs/modal_script.h"
#include "support/window_picture.h"

namespace brantor {
namespace {

using testing::Click;
using testing::ModalScript;

// Runs the rate profile dialog on one fixture profile and checks what that profile holds once the
// dialog has closed. A test passes Execute a step, which is queued before the modal call and acts
// on the open dialog: it finds widgets by object name, edits rates through the grid's model and
// ends with OK or Cancel. Name, start year and rates can also be copied out into a plain value, so
// that the profile before and after compares with ==.
struct Shown {
  std::string Name;
  int StartYear;
  std::vector<double> Rates;
  bool operator==(const Shown&) const = default;
};

Shown Of(const VRateProfile& profile) {
  Shown shown{profile.Name, profile.StartYear, {}};
  for (int index = 0; index < profile.GetCount(); ++index)
    shown.Rates.push_back(profile.GetRate(index));
  return shown;
}

class RateDialog : public ::testing::Test {
 protected:
  RateDialog() {
    profile.Name = "RPI";
    profile.StartYear = 2007;
    profile.SetRate(0, 2.5);
    profile.SetRate(1, 3.25);
  }

  // The script has to exist before the modal call, which does not return until the step has closed
  // the dialog. True means the dialog was confirmed, false that it was cancelled.
  bool Execute(bool nameEditable, ModalScript::Step step) {
    ModalScript script({std::move(step)});
    QWidget mainWindow;
    return TRateDlgForm::Execute(profile, nameEditable, &mainWindow);
  }

  VRateProfile profile;
};

QString Cell(QDialog& dialog, int row, int column) {
  auto* grid = dialog.findChild<QAbstractItemView*>("Grid");
  return grid->model()->index(row, column).data().toString();
}

// Rates are held by position, not by year: 3.25 is rate 1, so it belongs to 2008 while the start
// is 2007 and to 2011 once the start is 2010.
TEST_F(RateDialog, MovingTheStartYearRenumbersTheYearsAndKeepsEachRateInItsRow) {
  std::vector<QString> before, after;
  bool rateHeaderBold = false;
  ASSERT_TRUE(Execute(true, [&](QDialog& dialog) {
    before = {Cell(dialog, 0, 0), Cell(dialog, 0, 1), Cell(dialog, 1, 0), Cell(dialog, 1, 1)};
    dialog.findChild<QSpinBox*>("StartYear")->setValue(2010);
    after = {Cell(dialog, 0, 0), Cell(dialog, 0, 1), Cell(dialog, 1, 0), Cell(dialog, 1, 1)};
    const QAbstractItemModel& rates = *dialog.findChild<QAbstractItemView*>("Grid")->model();
    rateHeaderBold = rates.headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>().bold();
    testing::SaveWindowPicture(dialog, "rate_dialog.png");
    Click(dialog, "OK");
  }));
  EXPECT_EQ(before, (std::vector<QString>{"2007", "2.500", "2008", "3.250"}));
  EXPECT_EQ(after, (std::vector<QString>{"2010", "2.500", "2011", "3.250"}));
  EXPECT_TRUE(rateHeaderBold);
  EXPECT_EQ(profile.StartYear, 2010);
  EXPECT_EQ(profile.GetRateForYear(2011), 3.25);
}

TEST_F(RateDialog, ATypedRateIsStoredWithoutItsSignAndALockedNameStays) {
  bool nameEnabled = true;
  ASSERT_TRUE(Execute(false, [&](QDialog& dialog) {
    nameEnabled = dialog.findChild<QLineEdit*>("Name")->isEnabled();
    auto* grid = dialog.findChild<QAbstractItemView*>("Grid");
    // Row 2 lies past the two rates the fixture set, so this also shows that a new rate can be
    // entered below them.
    grid->model()->setData(grid->model()->index(2, 1), -4.125);
    // An empty QVariant stands for a cleared cell: the 3.25 held there becomes 0.
    grid->model()->setData(grid->model()->index(1, 1), QVariant());
    Click(dialog, "OK");
  }));
  EXPECT_FALSE(nameEnabled);
  EXPECT_EQ(profile.Name, "RPI");
  EXPECT_EQ(profile.GetRate(2), 4.125);
  EXPECT_EQ(profile.GetRate(1), 0);
}

TEST_F(RateDialog, CancelLeavesTheProfileAsItWas) {
  const Shown stored = Of(profile);
  ASSERT_FALSE(Execute(true, [](QDialog& dialog) {
    testing::Type(dialog, "Name", "CPI");
    dialog.findChild<QSpinBox*>("StartYear")->setValue(2012);
    auto* grid = dialog.findChild<QAbstractItemView*>("Grid");
    grid->model()->setData(grid->model()->index(0, 1), 9.0);
    Click(dialog, "Cancel");
  }));
  EXPECT_EQ(Of(profile), stored);
}

}  // namespace
}  // namespace brantor
