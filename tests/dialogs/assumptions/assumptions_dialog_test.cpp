// The property assumptions dialog: each page's controls follow its Apply box, the exit methods
// it offers and those it does not, and Cancel.
#include "dialogs/assumptions/assumptions_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QSpinBox>
#include <QTabWidget>

#include "core/model/assumptions/global_assumptions.h"
#include "dialogs/assumptions/exit_method_choice.h"
#include "dialogs/modal_script.h"
#include "support/window_picture.h"
#include "ui/editors/enum_combo.h"
#include "ui/editors/percent_edit.h"

namespace brantor {
namespace {

using testing::Click;
using testing::ModalScript;
using testing::Press;
using testing::Type;

// Runs each stored method to its list item and back again. ShortcutDCF is not in the list, so it
// maps to item 0 and comes back as TermReversion; the three offered methods return unchanged.
TEST(ExitMethodChoice, OffersThreeMethodsAndStoresAnyOtherAsTermAndReversion) {
  const struct {
    TCapMethod Stored;
    int Item;
    TCapMethod Saved;
  } cases[] = {
      {TCapMethod::TermReversion, 0, TCapMethod::TermReversion},
      {TCapMethod::Hardcore, 1, TCapMethod::Hardcore},
      {TCapMethod::ShortcutDCF, 0, TCapMethod::TermReversion},
      {TCapMethod::InitialYield, 2, TCapMethod::InitialYield},
  };
  for (const auto& [stored, item, saved] : cases) {
    EXPECT_EQ(ExitMethodItem(stored), item) << static_cast<int>(stored);
    EXPECT_EQ(ExitMethodOfItem(ExitMethodItem(stored)), saved) << static_cast<int>(stored);
  }
  EXPECT_EQ(ExitMethodItems()[2].Caption, "Initial");
}

// The name must be the object name of a check box in the dialog, since the found pointer is
// dereferenced at once. The same holds for the two helpers below.
QCheckBox& Box(QDialog& dialog, const char* name) {
  return *dialog.findChild<QCheckBox*>(name);
}
TEnumCombo& Combo(QDialog& dialog, const char* name) {
  return *dialog.findChild<TEnumCombo*>(name);
}
// Searches for a plain QWidget, so it finds controls of any kind by name; the tests use it for the
// growth button as well as for panels.
QWidget& Panel(QDialog& dialog, const char* name) {
  return *dialog.findChild<QWidget*>(name);
}

// Rates and Break get values without being applied, while ExitRates and FinalVoid are applied, so
// both enabled and disabled parts can be seen in one dialog. The stored exit method is
// deliberately one that the list does not offer.
class AssumptionsDialog : public ::testing::Test {
 protected:
  AssumptionsDialog() {
    assumptions.Rates.Method = TCapMethod::Hardcore;
    assumptions.Rates.Rate1 = 6.5;
    assumptions.Rates.Rate2 = 7;
    assumptions.ExitRates.Apply = true;
    assumptions.ExitRates.ExitMethod = TCapMethod::ShortcutDCF;
    assumptions.ExitRates.ExitRate1 = 8;
    assumptions.FinalVoid.Apply = true;
    assumptions.FinalVoid.FinalVoidPeriod = 9;
    assumptions.Break.BreakRule = TBreakRule::NextLandlord;
  }
  VGlobalAssumptions assumptions;
};

TEST_F(AssumptionsDialog, ControlsOfAnUnappliedPartAreDisabledButKeepTheirValuesAndAreSaved) {
  // Runs while Execute is showing the dialog. It first checks the state the fixture produces, then
  // edits several pages and confirms; the checks after Execute look at what was stored.
  ModalScript script({[](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Assumptions");
    EXPECT_EQ(dialog.findChild<QTabWidget*>("Pages")->currentIndex(), 0);
    EXPECT_FALSE(Box(dialog, "btnApplyRates").isChecked());
    EXPECT_FALSE(Panel(dialog, "pnlRates").isEnabled());
    EXPECT_EQ(Combo(dialog, "Method").currentText(), "Hardcore");
    EXPECT_EQ(dialog.findChild<TPercentEdit*>("Rate1")->text(), "6.500%");
    EXPECT_TRUE(Panel(dialog, "pnlExitRates").isEnabled());
    EXPECT_EQ(Combo(dialog, "ExitMethod").currentText(), "Term & Reversion");
    EXPECT_FALSE(Panel(dialog, "btnGrowth").isEnabled());
    EXPECT_TRUE(Panel(dialog, "pnlFinalVoid").isEnabled());
    EXPECT_FALSE(Panel(dialog, "pnlBreak").isEnabled());
    testing::SaveWindowPicture(dialog, "assumptions_rates.png");
    auto& pages = *dialog.findChild<QTabWidget*>("Pages");
    const char* pictures[] = {"", "assumptions_exit_rates.png", "assumptions_growth.png",
                              "assumptions_lease.png"};
    // Page 0 has its picture already, so the loop starts at 1 and the first entry is only a
    // filler. A further page in the dialog needs a further name in the array.
    for (int page = 1; page < pages.count(); ++page) {
      pages.setCurrentIndex(page);
      testing::SaveWindowPicture(dialog, pictures[page]);
    }

    // The rates stay unapplied, yet the new value must be stored: unticking Apply switches a part
    // off without discarding what was entered.
    Type(dialog, "Rate2", "7.25");
    Box(dialog, "btnApplyGrowth").setChecked(true);
    EXPECT_TRUE(Panel(dialog, "btnGrowth").isEnabled());
    Box(dialog, "btnApplyBreak").setChecked(true);
    EXPECT_TRUE(Panel(dialog, "pnlBreak").isEnabled());
    // Item 4 is the break rule None, as the check after Execute shows.
    Combo(dialog, "BreakRule").setCurrentIndex(4);
    // Item 2 is the initial yield method, the last of the three offered.
    Combo(dialog, "ExitMethod").setCurrentIndex(2);
    dialog.findChild<QSpinBox*>("RentFreePeriod")->setValue(3);
    Click(dialog, "OK");
  }});
  ASSERT_TRUE(TAssumptionsDlgForm::Execute(assumptions));
  // Rates.Apply stays false although Rate2 has changed, so the flag and the values are saved
  // independently. The final void period of 9 was not touched by the script and has to come
  // through unchanged.
  EXPECT_FALSE(assumptions.Rates.Apply);
  EXPECT_EQ(assumptions.Rates.Rate2, 7.25);
  EXPECT_EQ(assumptions.Rates.Method, TCapMethod::Hardcore);
  EXPECT_TRUE(assumptions.Growth.Apply);
  EXPECT_TRUE(assumptions.Break.Apply);
  EXPECT_EQ(assumptions.Break.BreakRule, TBreakRule::None);
  EXPECT_EQ(assumptions.ExitRates.ExitMethod, TCapMethod::InitialYield);
  EXPECT_EQ(assumptions.ReletRentFree.ReletRentFreePeriod, 3);
  EXPECT_EQ(assumptions.FinalVoid.FinalVoidPeriod, 9);
}

// Pressing OK without any edit is enough to change the stored method: ShortcutDCF is displayed as
// item 0, and the displayed item is what gets saved.
TEST_F(AssumptionsDialog, AnExitMethodNotOfferedIsSavedAsTermAndReversion) {
  ModalScript script({Press("OK")});
  ASSERT_TRUE(TAssumptionsDlgForm::Execute(assumptions));
  EXPECT_EQ(assumptions.ExitRates.ExitMethod, TCapMethod::TermReversion);
}

TEST_F(AssumptionsDialog, CancelLeavesTheAssumptionsButNotWhatTheGrowthDialogConfirmed) {
  // The growth button is enabled only while its part is applied, and the script needs to press it.
  assumptions.Growth.Apply = true;
  // The first step edits the dialog and opens the nested one. The second confirms the nested
  // dialog and then cancels the outer one, which it reaches as the parent of the dialog it was
  // given.
  ModalScript script({[](QDialog& dialog) {
                        Type(dialog, "Rate1", "9");
                        Box(dialog, "btnApplyRates").setChecked(true);
                        Click(dialog, "btnGrowth");
                      },
                      [](QDialog& rates) {
                        EXPECT_EQ(rates.windowTitle(), "Rates");
                        Click(rates, "OK");
                        Click(*qobject_cast<QDialog*>(rates.parentWidget()), "Cancel");
                      }});
  EXPECT_FALSE(TAssumptionsDlgForm::Execute(assumptions));
  // The typed 9 and the ticked box were held by the controls alone, so after Cancel the original
  // 6.5 and the unapplied state remain.
  EXPECT_EQ(assumptions.Rates.Rate1, 6.5);
  EXPECT_FALSE(assumptions.Rates.Apply);
  // Two captions confirm that the nested dialog really opened; without it the second step would
  // not have run.
  EXPECT_EQ(script.captions.size(), 2u);
}

}  // namespace
}  // namespace brantor
