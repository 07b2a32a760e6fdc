// Generated test portfolios: the dialogs' defaults give ten properties of ten units, profiles and
// categories; the update raises every rent by the percentage; Cancel changes nothing.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <set>

#include "core/model/container/data.h"
#include "core/runtime/clock.h"
#include "dialogs/modal_script.h"
#include "dialogs/test_data/test_data_choice.h"
#include "dialogs/test_data/test_data_create_dialog.h"
#include "dialogs/test_data/test_data_update_dialog.h"
#include "support/window_picture.h"
#include "ui/editors/date_edit.h"
#include "ui/editors/percent_edit.h"

namespace brantor {
namespace {

using testing::ModalScript;

// Creates and updates generated portfolios in the fixture's own model, by calling CreateTestData
// directly or through the two dialogs. Execute runs a dialog modally, so the ModalScript that
// plays the user has to exist before the call. The tests then read the model back to see what was
// replaced, raised or left alone. This fixed date feeds both the clock and the direct calls.
const TDateTime kToday = EncodeDate(2026, 12, 13);

class TestDataTest : public ::testing::Test {
 protected:
  // Members are initialised before this body runs, so clock_ is already complete. The destructor
  // body in turn runs before clock_ is destroyed, so the global clock is not left pointing at a
  // dead object.
  TestDataTest() { SetClock(&clock_); }
  ~TestDataTest() override { SetClock(nullptr); }

  // The pointers still belong to the portfolio. Fetch them again after creating test data, which
  // replaces the properties.
  std::vector<VProperty*> Properties() {
    auto items = data.Model.Portfolio.Properties.Items();
    return {items.begin(), items.end()};
  }
  std::vector<std::string> ProfileNames(VProperty& property) {
    std::vector<std::string> names;
    for (VCapProfile* profile : property.CapProfiles.Items()) names.push_back(profile->Name);
    return names;
  }
  // A property already there, which creating test data replaces.
  void AddOldProperty() {
    // release() ends the smart pointer's ownership, leaving the portfolio to hold the raw pointer.
    VProperty* old = data.Model.Portfolio.Properties.NewProperty().release();
    data.Model.Portfolio.Properties.Add(old);
    old->Name = "Old";
  }

  FixedClock clock_{kToday};
  VData data;
};

TEST_F(TestDataTest, DefaultsGiveTenPropertiesOfTenUnitsWithProfilesCategoriesAndToday) {
  // Were the new properties added to the old one, the count below would be eleven.
  AddOldProperty();
  CreateTestData(data, TTestDataChoice::Defaults(kToday));
  const std::vector<VProperty*> properties = Properties();
  ASSERT_EQ(properties.size(), 10u);
  // Region and sector may differ between properties, so only membership of the set is checked.
  const std::set<std::string> regions{"South East", "South West", "Scotland", "Midlands"};
  const std::set<std::string> sectors{"Office", "Industrial", "Retail"};
  for (VProperty* property : properties) {
    EXPECT_NE(property->Name, "Old");
    EXPECT_EQ(property->Units.GetCount(), 10) << property->Name;
    EXPECT_EQ(ProfileNames(*property), (std::vector<std::string>{"Office", "Retail"}));
    EXPECT_TRUE(regions.contains(property->Categories.GetValue("Region"))) << property->Name;
    EXPECT_TRUE(sectors.contains(property->Categories.GetValue("Sector"))) << property->Name;
  }
  const VCapProfile& office = *properties.front()->CapProfiles.Items().front();
  EXPECT_DOUBLE_EQ(office.Rate1.Value, 5);
  EXPECT_DOUBLE_EQ(office.Rate2.Value, 6);
  EXPECT_DOUBLE_EQ(office.ExcessRate.Value, 7.5);
}

TEST_F(TestDataTest, ProfilesWithABlankNameAreLeftOut) {
  TTestDataChoice choice = TTestDataChoice::Defaults(kToday);
  choice.Properties = 2;
  // The second entry has real rates but a name of spaces only, and is still dropped; Office and
  // Shop keep their order across the gap.
  choice.CapProfiles = {{"Office", 5, 6, 7.5}, {"  ", 1, 2, 3}, {"", 0, 0, 0}, {"Shop", 7, 8, 9}};
  CreateTestData(data, choice);
  for (VProperty* property : Properties())
    EXPECT_EQ(ProfileNames(*property), (std::vector<std::string>{"Office", "Shop"}));
}

TEST_F(TestDataTest, CreateDialogShowsTheDefaultsAndGeneratesOnOK) {
  AddOldProperty();
  ModalScript script({[](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Create Test Data");
    EXPECT_EQ(dialog.findChild<QSpinBox*>("edtNoProperties")->value(), 10);
    EXPECT_EQ(dialog.findChild<QSpinBox*>("edtMinUnits")->value(), 10);
    // With minimum and maximum both ten, the number of units is fixed, which is why each property
    // made below must have exactly ten.
    EXPECT_EQ(dialog.findChild<QSpinBox*>("edtMaxUnits")->value(), 10);
    EXPECT_EQ(dialog.findChild<TDateEdit*>("ValuationDate")->text(), "13/12/2026");
    auto& grid = *dialog.findChild<QTableWidget*>("CapProfilesGrid");
    EXPECT_EQ(grid.item(0, 0)->text(), "Office");
    EXPECT_EQ(grid.item(1, 0)->text(), "Retail");
    EXPECT_EQ(grid.item(1, 3)->text(), "8.5");
    // A line with a leading colon names a category and the lines after it are its values.
    EXPECT_TRUE(dialog.findChild<QPlainTextEdit*>("Categories")
                    ->toPlainText()
                    .startsWith(":Region\nSouth East\n"));
    auto& pages = *dialog.findChild<QTabWidget*>("Pages");
    testing::SaveWindowPicture(dialog, "test_data_create_general.png");
    pages.setCurrentIndex(1);
    testing::SaveWindowPicture(dialog, "test_data_create_profiles.png");
    pages.setCurrentIndex(2);
    testing::SaveWindowPicture(dialog, "test_data_create_categories.png");
    // A third profile typed without a name does not count.
    grid.setItem(2, 1, new QTableWidgetItem("4"));
    // Three differs from the default ten, so the count below proves that the typed number was
    // used.
    dialog.findChild<QSpinBox*>("edtNoProperties")->setValue(3);
    testing::Click(dialog, "OK");
  }});
  ASSERT_TRUE(TTestDataCreateDlgForm::Execute(data));
  const std::vector<VProperty*> properties = Properties();
  ASSERT_EQ(properties.size(), 3u);
  for (VProperty* property : properties) {
    EXPECT_EQ(property->Units.GetCount(), 10);
    EXPECT_EQ(ProfileNames(*property), (std::vector<std::string>{"Office", "Retail"}));
  }
}

TEST_F(TestDataTest, CancelLeavesTheModelAsItWas) {
  AddOldProperty();
  {
    // The inner scope ends this script before the next one is set up.
    ModalScript script({testing::Press("Cancel")});
    EXPECT_FALSE(TTestDataCreateDlgForm::Execute(data));
  }
  ASSERT_EQ(Properties().size(), 1u);
  EXPECT_EQ(Properties().front()->Name, "Old");
  CreateTestData(data, TTestDataChoice::Defaults(kToday));
  // Copied before the dialog runs, so that the comparison afterwards has the old figure.
  const Money rent = Properties().front()->Units.Items().front()->CurrentRent;
  ModalScript script({testing::Press("Cancel")});
  EXPECT_FALSE(TTestDataUpdateDlgForm::Execute(data.Model));
  EXPECT_EQ(Properties().front()->Units.Items().front()->CurrentRent, rent);
}

TEST_F(TestDataTest, UpdateRaisesEveryRentAndERVByFivePerCentUnlessChanged) {
  CreateTestData(data, TTestDataChoice::Defaults(kToday));
  // Keeps the old figures beside a pointer to the unit, through which the new ones are read after
  // the update.
  struct Before {
    VUnit* unit;
    double rent, erv;
  };
  std::vector<Before> before;
  for (VProperty* property : Properties())
    for (VUnit* unit : property->Units.Items())
      before.push_back({unit, unit->CurrentRent.ToDouble(), unit->ERV.Value});
  // Ten properties of ten units; an empty list would let the loop below pass without checking
  // anything.
  ASSERT_EQ(before.size(), 100u);
  // Filled in by the script while the dialog is open and compared after Execute returns.
  QString shown;
  ModalScript script({[&](QDialog& dialog) {
    shown = dialog.findChild<TPercentEdit*>("RentIncrease")->text();
    testing::SaveWindowPicture(dialog, "test_data_update.png");
    testing::Click(dialog, "OK");
  }});
  ASSERT_TRUE(TTestDataUpdateDlgForm::Execute(data.Model));
  EXPECT_EQ(shown, "5.000%");
  for (const Before& unit : before) {
    // A rent of zero would satisfy the next check even if nothing had been raised.
    EXPECT_GT(unit.rent, 0);
    // A rent of 10,000 must become 10,500 to within 0.0001; the ERV's tolerance instead scales
    // with its size.
    EXPECT_NEAR(unit.unit->CurrentRent.ToDouble(), unit.rent * 1.05, 0.0001);
    EXPECT_NEAR(unit.unit->ERV.Value, unit.erv * 1.05, 1e-9 * unit.erv);
  }
}

}  // namespace
}  // namespace brantor
