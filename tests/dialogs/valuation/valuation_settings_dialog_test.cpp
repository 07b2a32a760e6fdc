// The valuation settings dialog: a portfolio's own settings, a property's that take the
// portfolio's or override them, the parent copied once per opening and a typed value kept across
// unticking "Override".
#include "dialogs/valuation/valuation_settings_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>

#include "dialogs/modal_script.h"
#include "dialogs/valuation/settings_override.h"
#include "support/window_picture.h"
#include "ui/editors/enum_combo.h"
#include "ui/editors/percent_edit.h"

namespace brantor {
namespace {

using testing::Click;
using testing::ModalScript;
using testing::Type;

// The parent record of these tests. Its tax rate of 40 against the 25 of PropertySettings tells
// which of the two records a value was read from.
VValuationSettings PortfolioSettings() {
  VValuationSettings settings;
  settings.YPMethod = TYPMethod::QuarterlyInAdvance;
  settings.UseNominalRate = true;
  settings.SinkingFund = 3;
  settings.TaxRate = 40;
  settings.ReversionEvent = TReversionEvent::Relet;
  settings.RunningYieldsBasis = TRunningYieldsBasis::NetSay;
  return settings;
}

// The property's own record. YPMethod is left at its default, AnnuallyInArrears, so a quarterly
// method seen in a test can only have come from the parent. The flag decides whether
// TSettingsOverride starts on these values or on the parent's.
VValuationSettings PropertySettings(bool overriding) {
  VValuationSettings settings;
  settings.TaxRate = 25;
  settings.HardcoreMethod = THardcoreMethod::LayerRate;
  settings.OverrideParent = overriding;
  return settings;
}

TEST(SettingsOverride, ShowsTheParentUntilOverridingAndCopiesItOnlyOnce) {
  const VValuationSettings parent = PortfolioSettings();
  VValuationSettings settings = PropertySettings(false);
  // Save writes through to settings, so the record must outlive rules; until then the edits stay
  // inside rules.
  TSettingsOverride rules(settings, &parent);
  EXPECT_FALSE(rules.Overriding());
  EXPECT_EQ(rules.Shown().TaxRate, 40);

  rules.SetOverriding(true, rules.Shown());
  EXPECT_EQ(rules.Shown().TaxRate, 40);  // begins from the parent's values
  EXPECT_EQ(rules.Shown().YPMethod, TYPMethod::QuarterlyInAdvance);

  VValuationSettings typed = rules.Shown();
  typed.TaxRate = 33;
  // Unticking hands over what was on screen. The 33 is put aside as the property's own value while
  // Shown goes back to the parent's 40.
  rules.SetOverriding(false, typed);
  EXPECT_EQ(rules.Shown().TaxRate, 40);
  // The values passed here are the parent's 40, yet 33 comes back: on ticking, the second argument
  // must not replace the values put aside, or the typed rate would be lost.
  rules.SetOverriding(true, rules.Shown());
  EXPECT_EQ(rules.Shown().TaxRate, 33);  // the parent is not copied over it again

  rules.Save(rules.Shown());
  EXPECT_TRUE(settings.OverrideParent);
  EXPECT_EQ(settings.TaxRate, 33);
}

// Settings that open with the flag set count as already begun, so the copy made at a first tick
// must not happen here. It would turn 25 into 40 and lose the LayerRate method.
TEST(SettingsOverride, AlreadyOverridingSettingsAreNeverReplacedByTheParent) {
  const VValuationSettings parent = PortfolioSettings();
  VValuationSettings settings = PropertySettings(true);
  TSettingsOverride rules(settings, &parent);
  rules.SetOverriding(false, rules.Shown());
  rules.SetOverriding(true, rules.Shown());
  EXPECT_EQ(rules.Shown().TaxRate, 25);
  EXPECT_EQ(rules.Shown().HardcoreMethod, THardcoreMethod::LayerRate);
}

// Without a parent, Overriding() stays true even after SetOverriding(false), which keeps the
// fields open to editing. The saved flag is false all the same, although the record came in with
// it set.
TEST(SettingsOverride, SettingsWithoutAParentStandForThemselvesAndNeverOverride) {
  VValuationSettings settings = PropertySettings(true);
  TSettingsOverride rules(settings, nullptr);
  EXPECT_TRUE(rules.Overriding());
  rules.SetOverriding(false, rules.Shown());
  EXPECT_TRUE(rules.Overriding());
  rules.Save(rules.Shown());
  EXPECT_FALSE(settings.OverrideParent);
  EXPECT_EQ(settings.TaxRate, 25);
}

// The name is the widget's Qt object name. findChild searches the whole tree below the dialog and
// gives null when name or class does not match, so a widget renamed in the dialog has to be
// renamed here too.
TEnumCombo& Combo(QDialog& dialog, const char* name) {
  return *dialog.findChild<TEnumCombo*>(name);
}
TPercentEdit& Percent(QDialog& dialog, const char* name) {
  return *dialog.findChild<TPercentEdit*>(name);
}
QCheckBox& Override(QDialog& dialog) {
  return *dialog.findChild<QCheckBox*>("chkOverride");
}

TEST(ValuationSettingsDialog, APropertyThatDoesNotOverrideShowsThePortfoliosValuesDisabled) {
  const VValuationSettings parent = PortfolioSettings();
  VValuationSettings settings = PropertySettings(false);
  // The script has to be set up before Execute, which returns only when the dialog has closed; the
  // checks run while it is open.
  ModalScript script({[](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Settings");
    EXPECT_TRUE(Override(dialog).isVisible());
    EXPECT_FALSE(Override(dialog).isChecked());
    EXPECT_EQ(Percent(dialog, "TaxRate").text(), "40.000%");
    EXPECT_FALSE(Percent(dialog, "TaxRate").isEnabled());
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("rbQuarterlyInAdvance")->isChecked());
    EXPECT_EQ(Combo(dialog, "RunningYieldsBasis").currentText(), "Net Say");
    EXPECT_FALSE(Combo(dialog, "HardcoreMethod").isEnabled());
    testing::SaveWindowPicture(dialog, "valuation_settings_property.png");
    Click(dialog, "Cancel");
  }});
  EXPECT_FALSE(TValuationSettingsDlgForm::Execute(settings, &parent));
  // The 40 on screen was the parent's. After Cancel the record still holds its own 25 and its
  // default method, so displaying the parent must not write to it.
  EXPECT_EQ(settings.TaxRate, 25);
  EXPECT_EQ(settings.YPMethod, TYPMethod::AnnuallyInArrears);
}

// The rate goes 40 (copied at the first tick), 12.5 (typed), 40 (parent shown after unticking) and
// 12.5 again at the second tick. OK then saves the typed rate and the clicked method beside the
// values copied from the portfolio.
TEST(ValuationSettingsDialog, ATaxRateTypedBeforeUntickingOverrideIsKeptWhenTickedAgain) {
  const VValuationSettings parent = PortfolioSettings();
  VValuationSettings settings = PropertySettings(false);
  ModalScript script({[](QDialog& dialog) {
    Override(dialog).click();
    EXPECT_TRUE(Percent(dialog, "TaxRate").isEnabled());
    EXPECT_EQ(Percent(dialog, "TaxRate").text(), "40.000%");
    Type(dialog, "TaxRate", "12.5");
    Override(dialog).click();
    EXPECT_EQ(Percent(dialog, "TaxRate").text(), "40.000%");
    Override(dialog).click();
    EXPECT_EQ(Percent(dialog, "TaxRate").text(), "12.500%");
    dialog.findChild<QRadioButton*>("rbMonthlyInAdvance")->click();
    Click(dialog, "OK");
  }});
  ASSERT_TRUE(TValuationSettingsDlgForm::Execute(settings, &parent));
  EXPECT_TRUE(settings.OverrideParent);
  EXPECT_EQ(settings.TaxRate, 12.5);
  EXPECT_EQ(settings.YPMethod, TYPMethod::MonthlyInAdvance);
  EXPECT_EQ(settings.SinkingFund, 3);  // from the portfolio
  EXPECT_EQ(settings.ReversionEvent, TReversionEvent::Relet);
}

TEST(ValuationSettingsDialog, ThePortfoliosOwnSettingsHaveNoOverrideAndNeverCarryIt) {
  VValuationSettings settings = PropertySettings(true);
  // 7 matches none of the three radio buttons. The dialog must open with none checked, and OK must
  // not turn that state into one of the known methods.
  settings.YPMethod = static_cast<TYPMethod>(7);
  ModalScript script({[](QDialog& dialog) {
    // isVisibleTo asks whether the box would show whenever the dialog does, so the check finds a
    // box that was itself hidden, whatever the state of the window.
    EXPECT_FALSE(Override(dialog).isVisibleTo(&dialog));
    EXPECT_TRUE(Percent(dialog, "TaxRate").isEnabled());
    for (const char* name : {"rbAnnuallyInArrears", "rbQuarterlyInAdvance", "rbMonthlyInAdvance"})
      EXPECT_FALSE(dialog.findChild<QRadioButton*>(name)->isChecked()) << name;
    Combo(dialog, "PurchCostsPosition").setCurrentIndex(1);
    testing::SaveWindowPicture(dialog, "valuation_settings_portfolio.png");
    Click(dialog, "OK");
  }});
  ASSERT_TRUE(TValuationSettingsDlgForm::Execute(settings, nullptr));
  EXPECT_FALSE(settings.OverrideParent);
  EXPECT_EQ(settings.PurchCostsPosition, TPurchCostsPosition::After);
  EXPECT_EQ(static_cast<int>(settings.YPMethod), 7);  // no button checked keeps it
}

}  // namespace
}  // namespace brantor
