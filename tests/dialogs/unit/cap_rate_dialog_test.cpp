// The capitalisation profile dialog: rate captions by method, the exit methods and the implied
// growth of the shortcut DCF.
#include "dialogs/unit/cap/cap_rate_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>

#include "core/profiles/cap_profile.h"
#include "dialogs/modal_script.h"
#include "dialogs/unit/cap/cap_rate_layout.h"
#include "support/window_picture.h"
#include "ui/editors/enum_combo.h"
#include "ui/editors/percent_edit.h"

namespace brantor {
namespace {

using testing::Click;
using testing::ModalScript;

TEST(CapRateLayout, ImpliedGrowthOfAnAllRisksAndAnEquatedYield) {
  struct Case {
    // At 5 and 10 the years' purchase is 3.7908, so (20 - 3.7908) / (0.62092 / 0.05) = 1.30526,
    // whose fifth root is 1.05472: a growth of 5.472. With the equated yield below the all risks
    // yield, as in 6 and 5, the growth is negative. A zero in either place gives 0.
    double allRisks, equated, growth;
  };
  // g = ((1/k - YP(5 years at e)) / (v^5 / k))^(1/5) - 1, worked out by hand.
  const Case cases[] = {{5, 10, 5.472},
                        {6, 12, 6.672},
                        {7, 8, 1.147},
                        {6, 5, -1.130},
                        // 1/k is below the years' purchase: no growth gives that return.
                        {30, 10, 0},
                        {5, 0, 0},
                        {0, 10, 0}};
  // The tolerance is half of the third decimal, the last one the dialog shows.
  for (const Case& c : cases)
    EXPECT_NEAR(TCapRateLayout::ImpliedGrowth(c.allRisks, c.equated), c.growth, 0.0005)
        << c.allRisks << " / " << c.equated;
}

TEST(CapRateLayout, RateCaptionsAndExitItems) {
  EXPECT_EQ(TCapRateLayout::RateLabel(TCapMethod::Hardcore, 1), "Layer rate:");
  EXPECT_EQ(TCapRateLayout::RateLabel(TCapMethod::ShortcutDCF, 2), "Implied growth rate:");
  EXPECT_EQ(TCapRateLayout::ExitRateLabel(TCapMethod::TermReversion, 1), "Exit Reversion rate:");
  // The exit list has no shortcut DCF, so that method falls back to item 0; the way back from item
  // -1, a combo box with nothing selected, gives the first method too.
  const std::pair<TCapMethod, int> items[] = {{TCapMethod::TermReversion, 0},
                                              {TCapMethod::Hardcore, 1},
                                              {TCapMethod::ShortcutDCF, 0},
                                              {TCapMethod::InitialYield, 2}};
  for (const auto& [method, item] : items)
    EXPECT_EQ(TCapRateLayout::ExitItem(method), item) << static_cast<int>(method);
  EXPECT_EQ(TCapRateLayout::ExitMethodOfItem(2), TCapMethod::InitialYield);
  EXPECT_EQ(TCapRateLayout::ExitMethodOfItem(-1), TCapMethod::TermReversion);
}

class CapRateDialog : public ::testing::Test {
 protected:
  // Runs the dialog over profile with one step to play the user. The call returns once the step
  // has closed the dialog, so a step has to end with a button such as OK or Cancel.
  bool Execute(ModalScript::Step step, bool nameEditable = false) {
    ModalScript script({std::move(step)});
    QWidget mainWindow;
    const bool confirmed = TCapRateDlgForm::Execute(profile, nameEditable, &mainWindow);
    // The script is local, so its count is copied out before it goes.
    unscripted = script.unscripted;
    return confirmed;
  }

  VCapProfile profile;
  int unscripted = 0;
};

// The name has to be the object name of a percent edit in the dialog, as findChild gives null for
// any other.
TPercentEdit& Rate(QDialog& dialog, const char* name) {
  return *dialog.findChild<TPercentEdit*>(name);
}

void Enter(QDialog& dialog, const char* name, const QString& text) {
  Rate(dialog, name).setText(text);
  // setText alone does not emit editingFinished, which a user leaving the field would cause.
  emit Rate(dialog, name).editingFinished();
}

TEST_F(CapRateDialog, AShortcutDCFWorksOutItsGrowthRate) {
  profile.Method = TCapMethod::ShortcutDCF;
  QString growth, label, sound;
  // Starts at the value the test rules out, so a step that did not run cannot pass.
  bool typed = true;
  ASSERT_TRUE(Execute([&](QDialog& dialog) {
    Enter(dialog, "Rate1", "5");
    Enter(dialog, "Rate2", "10");
    growth = Rate(dialog, "ExcessRate").text();
    typed = Rate(dialog, "ExcessRate").isEnabled();
    label = dialog.findChild<QLabel*>("lblExcessRate")->text();
    testing::SaveWindowPicture(dialog, "cap_rate_dialog.png");
    // At 30 and 10 no growth gives that return, so the field shows 0; the 5 is then put back so
    // that OK stores 5.472.
    Enter(dialog, "Rate1", "30");
    sound = Rate(dialog, "ExcessRate").text();
    Enter(dialog, "Rate1", "5");
    Click(dialog, "OK");
  }));
  EXPECT_EQ(growth, "5.472%");
  EXPECT_FALSE(typed);
  EXPECT_EQ(label, "Implied growth rate:");
  EXPECT_EQ(sound, "0.000%");
  EXPECT_NEAR(profile.ExcessRate.Value, 5.472, 0.0005);
  EXPECT_EQ(unscripted, 0);
}

TEST_F(CapRateDialog, ATermRateFillsAnEmptyReversionRate) {
  ASSERT_TRUE(Execute([](QDialog& dialog) {
    Enter(dialog, "Rate1", "6");
    Click(dialog, "OK");
  }));
  EXPECT_EQ(profile.Rate1.Value, 6);
  // Rate2 was not typed: it took the 6 entered as Rate1.
  EXPECT_EQ(profile.Rate2.Value, 6);
}

TEST_F(CapRateDialog, AnInitialYieldShowsOneRateAndAnUnlistedExitMethodSavesAsTheFirst) {
  profile.ExitMethod = TCapMethod::ShortcutDCF;
  profile.Name = "Prime";
  bool rate2Shown = true, excessShown = true, exit2Shown = true, nameEditable = true;
  int exitItem = -1;
  ASSERT_TRUE(Execute([&](QDialog& dialog) {
    // Read before anything is changed: the shortcut DCF is not in the list, so the first item
    // shows.
    exitItem = dialog.findChild<QComboBox*>("ExitMethod")->currentIndex();
    dialog.findChild<TEnumCombo*>("Method")->SetValue(3);
    dialog.findChild<QComboBox*>("ExitMethod")->setCurrentIndex(2);
    // isHidden tells whether the edit itself was hidden; isVisible would also depend on its
    // parents being shown.
    rate2Shown = !Rate(dialog, "Rate2").isHidden();
    excessShown = !Rate(dialog, "ExcessRate").isHidden();
    exit2Shown = !Rate(dialog, "ExitRate2").isHidden();
    nameEditable = dialog.findChild<QLineEdit*>("Name")->isEnabled();
    dialog.findChild<QComboBox*>("ExitMethod")->setCurrentIndex(0);
    Click(dialog, "OK");
  }));
  EXPECT_EQ(exitItem, 0);
  EXPECT_FALSE(rate2Shown);
  EXPECT_FALSE(excessShown);
  EXPECT_FALSE(exit2Shown);
  EXPECT_FALSE(nameEditable);
  EXPECT_EQ(profile.Method, TCapMethod::InitialYield);
  EXPECT_EQ(profile.ExitMethod, TCapMethod::TermReversion);
}

TEST_F(CapRateDialog, CancelLeavesTheProfile) {
  profile.Rate1.Value = 7;
  ASSERT_FALSE(Execute([](QDialog& dialog) {
    // The edit is finished before Cancel, so the 9 has been entered in full and still must not
    // reach the profile.
    Enter(dialog, "Rate1", "9");
    Click(dialog, "Cancel");
  }));
  EXPECT_EQ(profile.Rate1.Value, 7);
}

}  // namespace
}  // namespace brantor
