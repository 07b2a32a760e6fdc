// The model options dialog: every option on its control, the apportionment method numbered from
// ERV, the threshold kept while switched off, and Cancel.
#include "dialogs/options/model_options_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QSpinBox>
#include <QTabWidget>

#include "core/model/settings/model_options.h"
#include "dialogs/modal_script.h"
#include "support/window_picture.h"
#include "ui/editors/enum_combo.h"

namespace brantor {
namespace {

using testing::ModalScript;

// The name is the control's object name and must exist in the dialog, as the reference is taken
// straight from the lookup.
TEnumCombo& Combo(QDialog& dialog, const char* name) {
  return *dialog.findChild<TEnumCombo*>(name);
}
QCheckBox& Box(QDialog& dialog, const char* name) {
  return *dialog.findChild<QCheckBox*>(name);
}

// Neighbouring options get different values, such as Ref and Tenant for the two columns and false
// and true for the two apportionment boxes, so a control tied to the wrong option shows up.
VModelOptions SomeOptions() {
  VModelOptions options;
  options.Column1 = TUnitField::Ref;
  options.Column2 = TUnitField::Tenant;
  options.UnitSort = TUnitField::Name;
  options.ApportionRentStartExit = false;
  options.ApportionRentReviews = true;
  options.UseOldRentGenerator = true;
  options.ApportionRentMethod = TApportionRentMethod::Period;
  options.ApportionMethod = TApportionMethod::Area;
  options.ReportOptions.ValuationHeadRentDetail = true;
  options.ReportOptions.ValuationCostDetail = false;
  options.YPPerp = true;
  options.YPPerpThreshold = 80;
  options.RentFreeERV = true;
  return options;
}

// Follows each option both ways: from the model to its control, then from the changed control back
// to the model. Options the script leaves alone, such as Column2 and the head rent detail, must
// come back unchanged.
TEST(ModelOptionsDialog, ShowsEveryOptionAndStoresTheChangesOnOK) {
  VModelOptions options = SomeOptions();
  ModalScript script({[](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Options");
    auto& pages = *dialog.findChild<QTabWidget*>("Pages");
    EXPECT_EQ(pages.currentIndex(), 0);
    EXPECT_EQ(Combo(dialog, "Column1").currentText(), "Unit Ref");
    EXPECT_EQ(Combo(dialog, "Column2").currentText(), "Tenant Name");
    EXPECT_EQ(Combo(dialog, "UnitSortBy").currentText(), "Unit Name");
    EXPECT_EQ(Combo(dialog, "ApportionMethod").currentText(), "Area");
    EXPECT_FALSE(Box(dialog, "ApportionRent").isChecked());
    EXPECT_TRUE(Box(dialog, "ApportionReviews").isChecked());
    // These two controls are present but hidden. Visibility is asked relative to the dialog, so
    // the answer does not depend on whether the dialog itself is on the screen.
    EXPECT_FALSE(Box(dialog, "LegacyRentGenerator").isVisibleTo(&dialog));
    EXPECT_FALSE(Combo(dialog, "ApportionRentMethod").isVisibleTo(&dialog));
    EXPECT_TRUE(Box(dialog, "HeadRentDetail").isChecked());
    EXPECT_FALSE(Box(dialog, "CostDetail").isChecked());
    EXPECT_TRUE(Box(dialog, "RentFreeERV").isChecked());
    EXPECT_EQ(dialog.findChild<QSpinBox*>("YPPerpThreshold")->value(), 80);
    testing::SaveWindowPicture(dialog, "model_options_cashflow.png");
    // A tab widget shows one page at a time, so each page is made current before its picture is
    // taken.
    pages.setCurrentIndex(1);
    testing::SaveWindowPicture(dialog, "model_options_reports.png");
    pages.setCurrentIndex(2);
    testing::SaveWindowPicture(dialog, "model_options_compatibility.png");

    // The entries are picked by position, and the checks after Execute name what they stand for: 2
    // is Tenant in Column1, 1 is Ref in UnitSortBy and 2 is Number in ApportionMethod.
    Combo(dialog, "Column1").setCurrentIndex(2);
    Combo(dialog, "UnitSortBy").setCurrentIndex(1);
    Combo(dialog, "ApportionMethod").setCurrentIndex(2);
    Box(dialog, "ApportionRent").setChecked(true);
    Box(dialog, "CostDetail").setChecked(true);
    Box(dialog, "RentFreeERV").setChecked(false);
    dialog.findChild<QSpinBox*>("YPPerpThreshold")->setValue(120);
    testing::Click(dialog, "OK");
  }});
  // Nothing below would mean anything if the dialog had been cancelled, so the test stops here in
  // that case.
  ASSERT_TRUE(TModelOptionsDlgForm::Execute(options));
  EXPECT_EQ(options.Column1, TUnitField::Tenant);
  // Column1 was changed to the field Column2 already had; the dialog accepts the same field in
  // both.
  EXPECT_EQ(options.Column2, TUnitField::Tenant);
  EXPECT_EQ(options.UnitSort, TUnitField::Ref);
  EXPECT_EQ(options.ApportionMethod, TApportionMethod::Number);
  EXPECT_TRUE(options.ApportionRentStartExit);
  EXPECT_TRUE(options.ReportOptions.ValuationCostDetail);
  EXPECT_TRUE(options.ReportOptions.ValuationHeadRentDetail);
  EXPECT_FALSE(options.RentFreeERV);
  EXPECT_EQ(options.YPPerpThreshold, 120);
  // Options the dialog no longer offers keep what they were.
  EXPECT_TRUE(options.UseOldRentGenerator);
  // The hidden controls must not write over these values on OK, or a model would lose them just by
  // having its options confirmed.
  EXPECT_EQ(options.ApportionRentMethod, TApportionRentMethod::Period);
}

// OK alone changes such a model: Default has no text of its own in the list, so ERV is shown and
// then stored, though the user picked nothing.
TEST(ModelOptionsDialog, AModelWithoutItsOwnApportionmentShowsERVAndGetsIt) {
  VModelOptions options;
  options.ApportionMethod = TApportionMethod::Default;
  QString shown;
  ModalScript script({[&](QDialog& dialog) {
    shown = Combo(dialog, "ApportionMethod").currentText();
    testing::Click(dialog, "OK");
  }});
  ASSERT_TRUE(TModelOptionsDlgForm::Execute(options));
  EXPECT_EQ(shown, "ERV");
  EXPECT_EQ(options.ApportionMethod, TApportionMethod::ERV);
}

TEST(ModelOptionsDialog, ClearingTheYPPerpetuityDisablesTheThresholdButKeepsIt) {
  VModelOptions options = SomeOptions();
  // Both flags start as the opposite of what is expected, so the test fails if the step never
  // runs.
  bool enabledBefore = false;
  bool enabledAfter = true;
  ModalScript script({[&](QDialog& dialog) {
    auto* threshold = dialog.findChild<QSpinBox*>("YPPerpThreshold");
    enabledBefore = threshold->isEnabled();
    // The threshold is read right after the box is cleared, with no events processed between, so
    // the box must disable it at once.
    Box(dialog, "YPPerp").setChecked(false);
    enabledAfter = threshold->isEnabled();
    testing::Click(dialog, "OK");
  }});
  ASSERT_TRUE(TModelOptionsDlgForm::Execute(options));
  EXPECT_TRUE(enabledBefore);
  EXPECT_FALSE(enabledAfter);
  EXPECT_FALSE(options.YPPerp);
  // A disabled threshold is still stored, so the 80 is there again when the option is switched
  // back on.
  EXPECT_EQ(options.YPPerpThreshold, 80);
}

// The script changes two lists and two boxes, and the expected values are those SomeOptions set.
// The dialog therefore has to hold its edits in the controls until OK rather than write them to
// the options as they are made.
TEST(ModelOptionsDialog, CancelLeavesEveryOptionAsItWas) {
  VModelOptions options = SomeOptions();
  ModalScript script({[](QDialog& dialog) {
    Combo(dialog, "Column1").setCurrentIndex(0);
    Combo(dialog, "ApportionMethod").setCurrentIndex(0);
    Box(dialog, "YPPerp").setChecked(false);
    Box(dialog, "HeadRentDetail").setChecked(false);
    testing::Click(dialog, "Cancel");
  }});
  EXPECT_FALSE(TModelOptionsDlgForm::Execute(options));
  EXPECT_EQ(options.Column1, TUnitField::Ref);
  EXPECT_EQ(options.ApportionMethod, TApportionMethod::Area);
  EXPECT_TRUE(options.YPPerp);
  EXPECT_TRUE(options.ReportOptions.ValuationHeadRentDetail);
}

}  // namespace
}  // namespace brantor
