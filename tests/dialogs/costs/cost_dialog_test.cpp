// The property cost dialog, driven by the user's controls.
#include "dialogs/costs/cost_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSpinBox>
#include <QToolTip>

#include "core/model/container/data.h"
#include "core/model/container/model.h"
#include "core/model/costs/cost.h"
#include "dialogs/costs/amounts_on_ok.h"
#include "dialogs/costs/cost_rules.h"
#include "dialogs/modal_script.h"
#include "support/let_unit_model.h"
#include "support/scripted_message_boxes.h"
#include "support/window_picture.h"
#include "ui/editors/formatted_edit.h"
#include "ui/editors/profile_combo.h"

namespace brantor {
namespace {

using testing::Click;
using testing::ModalScript;

// A service charge of 5,000 a year of a property in pounds with one let unit.
class CostDialog : public ::testing::Test {
 protected:
  // Gives the property a currency, so that amounts of money are shown with a pound sign.
  CostDialog() { model.Property.CurrencyCode = "GBP"; }

  // Each step drives one dialog, in the order they open, so a test that opens a second dialog
  // passes two steps. The script ends with this call, so its captions and count are copied into
  // the fixture for the checks that follow.
  bool Execute(std::vector<ModalScript::Step> steps) {
    ModalScript script(std::move(steps));
    QWidget mainWindow;
    const bool confirmed = TCostDlgForm::Execute(cost, &mainWindow);
    captions = script.captions;
    unscripted = script.unscripted;
    return confirmed;
  }

  testing::LetUnitModel model;
  // Refers to the cost inside the model, so a test sees what the dialog stored without fetching it
  // again. It has to come after the model, which its initialiser uses.
  VCost& cost = model.AddCost("Service Charge", TCostBasis::Amount, 5000);
  std::vector<QString> captions;
  int unscripted = 0;
};

// The result of findChild is used unchecked, so the name must be that of a line edit in the
// dialog.
QString Text(QWidget& dialog, const char* name) {
  return dialog.findChild<QLineEdit*>(name)->text();
}

// Types as a user would: setText does not emit editingFinished, and without that signal the editor
// would not take the text as a finished entry.
void Enter(QWidget& dialog, const char* name, const QString& text) {
  auto* edit = dialog.findChild<QLineEdit*>(name);
  edit->setText(text);
  emit edit->editingFinished();
}

bool Enabled(QWidget& dialog, const char* name) {
  return dialog.findChild<QWidget*>(name)->isEnabled();
}

TEST(CostRules, AUnitIsListedByNameElseRefElseTenant) {
  struct TCase {
    const char* Name;
    const char* Ref;
    const char* Tenant;
    const char* Caption;
  };
  // Each row empties one more field, so the caption moves from name to ref to tenant, and is blank
  // when all three are.
  const TCase cases[] = {{"Unit 1", "U1", "Acme", "Unit 1"},
                         {"", "U1", "Acme", "U1"},
                         {"", "", "Acme", "Acme"},
                         {"", "", "", ""}};
  for (const TCase& c : cases) {
    VUnit unit;
    unit.Name = c.Name;
    unit.Ref = c.Ref;
    unit.Tenant = c.Tenant;
    EXPECT_EQ(TCostRules::ScopeCaption(unit), c.Caption) << c.Name << c.Ref << c.Tenant;
  }
}

TEST_F(CostDialog, TheBasisChoosesTheAmountsEditorAndKeepsTheNumber) {
  // 50 is allowed under every basis, so no switch is refused and only the format changes.
  cost.Amount = 50;
  std::vector<QString> shown;
  ASSERT_TRUE(Execute({[&](QDialog& dialog) {
    testing::SaveWindowPicture(dialog, "cost_dialog.png");
    // The area rate comes last and is therefore the basis OK stores.
    for (const char* basis : {"btnAmount", "btnERV", "btnPassingRent", "btnAreaRate"}) {
      Click(dialog, basis);
      shown.push_back(Text(dialog, "Amount"));
    }
    Click(dialog, "OK");
  }}));
  EXPECT_EQ(captions, (std::vector<QString>{"Cost"}));
  // The pound sign is written as its UTF-8 bytes in a literal of its own. Joined to the digits,
  // the hex escape would run on and swallow them. Money shows no decimals here, an area rate two
  // and a percentage three.
  EXPECT_EQ(shown, (std::vector<QString>{"\xC2\xA3"
                                         "50",
                                         "50.000%", "50.000%",
                                         "\xC2\xA3"
                                         "50.00"}));
  EXPECT_EQ(cost.Basis, TCostBasis::Rate);
  EXPECT_DOUBLE_EQ(cost.Amount, 50);
}

// A percentage of the rent takes what the same cost's percentage takes in the costs grid.
TEST_F(CostDialog, APercentageOfTheRentIsBoundedAsInTheCostsGrid) {
  cost.Amount = 50;
  testing::ScriptedMessageBoxes boxes;
  QString shown;
  bool open = false;
  ASSERT_TRUE(Execute({[&](QDialog& dialog) {
    // The editor reports to the scripted boxes, which record its warnings, so no real message box
    // halts the test.
    dialog.findChild<TFormattedEdit*>("Amount")->SetMessageBoxes(boxes);
    Click(dialog, "btnPassingRent");
    // Just over the limit of 1000, and a figure that would pass as a plain amount of money.
    Enter(dialog, "Amount", "1000.5");
    shown = Text(dialog, "Amount");
    QApplication::processEvents();
    // This OK must leave the dialog open, as the same step goes on to correct the rate and press
    // OK again.
    Click(dialog, "OK");
    QApplication::processEvents();
    open = dialog.isVisible();
    // The user mends the rate.
    Enter(dialog, "Amount", "40");
    Click(dialog, "OK");
  }}));
  // Refused, the rate stays as typed, and OK refuses it again.
  EXPECT_EQ(shown, "1000.5");
  EXPECT_TRUE(open);
  EXPECT_EQ(cost.Basis, TCostBasis::PassingRent);
  EXPECT_DOUBLE_EQ(cost.Amount, 40);
  const std::string refusal =
      "'1000.5' is not a rate the program can work with. Type a percentage between -1000 and "
      "1000.";
  // The same warning twice: once when the field was left and once when OK was pressed.
  EXPECT_EQ(boxes.warnings, (std::vector<std::string>{refusal, refusal}));
}

TEST_F(CostDialog, OKRefusesAnAmountTheBasisSwitchedToCannotTake) {
  // The helper sets the cost's name, basis and amount afresh for each of its cases, so the
  // fixture's 5,000 plays no part. It needs only a way to show the dialog, which is why Execute is
  // passed in.
  testing::ExpectAmountsOnOK(
      cost, [this](std::vector<ModalScript::Step> steps) { return Execute(std::move(steps)); });
}

TEST_F(CostDialog, TheScopeListsEveryUnitAndStoresTheChosenOne) {
  // Two units are added without a name: this one is listed by its tenant, the next has nothing to
  // go by and appears as a blank item.
  VUnit& tenantOnly = model.AddUnit("");
  tenantOnly.Tenant = "Acme";
  model.AddUnit("");
  QStringList items;
  ASSERT_TRUE(Execute({[&](QDialog& dialog) {
    auto* scope = dialog.findChild<QComboBox*>("Scope");
    for (int item = 0; item < scope->count(); ++item) items << scope->itemText(item);
    // Item 0 is "All Units" and the units follow in the model's order, so item 2 is the second
    // unit, the one with only a tenant.
    scope->setCurrentIndex(2);
    Click(dialog, "OK");
  }}));
  EXPECT_EQ(items, (QStringList{"All Units", "Unit 1", "Acme", ""}));
  EXPECT_EQ(cost.GetApplyUnit(), &tenantOnly);
}

// What the tooltip says once the mouse rests on the box; empty when none shows.
QString TipOver(QWidget& box) {
  // Sends the box the event Qt raises when the mouse rests on a widget, so no pointer has to move.
  // The event needs the position both within the box and on the screen.
  const QPoint middle = box.rect().center();
  QHelpEvent hover(QEvent::ToolTip, middle, box.mapToGlobal(middle));
  QApplication::sendEvent(&box, &hover);
  const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
  // Hides the tip before returning, so that the next call cannot read this one's text.
  QToolTip::hideText();
  return tip;
}

// A unit named at length widens neither the Scope box nor the dialog past the screen, so OK and
// Cancel stay in reach; the box cuts the name and shows it whole on hover, and a choice that fits
// shows no tip.
TEST_F(CostDialog, AUnitsLongNameKeepsTheDialogWithinTheScreen) {
  QStringList words;
  // 25 times 19 characters and 24 spaces make a name of 499 characters, meant to be wider than the
  // screen.
  for (int word = 0; word < 25; ++word) words << "Kestrel Parade Unit";
  model.AddUnit(words.join(' ').toStdString());
  int width = 0;
  int room = 0;
  QString shortTip;
  QString longTip;
  ASSERT_TRUE(Execute({[&](QDialog& dialog) {
    auto* scope = dialog.findChild<QComboBox*>("Scope");
    // Lets pending layout and paint events run first, so that the tip is judged on the box's real
    // width.
    QApplication::processEvents();
    shortTip = TipOver(*scope);
    scope->setCurrentIndex(scope->count() - 1);
    QApplication::processEvents();
    longTip = TipOver(*scope);
    // The frame counts as part of the dialog's width, and the room is the screen less what the
    // desktop reserves, such as a taskbar.
    width = dialog.frameGeometry().width();
    room = dialog.screen()->availableGeometry().width();
    testing::SaveWindowPicture(dialog, "cost_dialog_long_scope.png");
    Click(dialog, "OK");
  }}));
  EXPECT_EQ(shortTip, "");
  EXPECT_EQ(longTip, words.join(' '));
  EXPECT_LE(width, room);
}

TEST_F(CostDialog, AVoidScheduleDisablesTheSpreadAndEditsTheVoidPeriods) {
  std::vector<bool> spread;
  ASSERT_TRUE(Execute({[&](QDialog& dialog) {
                         spread.push_back(Enabled(dialog, "Spread"));
                         Click(dialog, "btnVoid");
                         spread.push_back(Enabled(dialog, "Spread"));
                         // Opens the second dialog from within this step. The click returns only
                         // after the second step has closed it, and then OK confirms the cost.
                         Click(dialog, "btnEditSchedule");
                         Click(dialog, "OK");
                       },
                       [](QDialog& voids) { Click(voids, "OK"); }}));
  // The second caption shows which editor the void schedule leads to; a recurring one opens
  // "Recurrence" instead.
  EXPECT_EQ(captions, (std::vector<QString>{"Cost", "Void Periods"}));
  EXPECT_EQ(spread, (std::vector<bool>{true, false}));
  EXPECT_EQ(cost.Schedule, TCostSchedule::VoidPeriod);
}

TEST_F(CostDialog, CapitalEnablesTheDiscountRateAndOkStoresIt) {
  std::vector<bool> discount;
  ASSERT_TRUE(Execute({[&](QDialog& dialog) {
    discount.push_back(Enabled(dialog, "DiscountRate"));
    Click(dialog, "btnCapital");
    discount.push_back(Enabled(dialog, "DiscountRate"));
    Enter(dialog, "DiscountRate", "7.5");
    // Only the DCF box is cleared. The valuation flag is checked below to show that the two are
    // stored independently.
    dialog.findChild<QCheckBox*>("btnIncludeDCF")->setChecked(false);
    Click(dialog, "OK");
  }}));
  EXPECT_EQ(discount, (std::vector<bool>{false, true}));
  EXPECT_EQ(cost.Type, TCostType::Capital);
  EXPECT_DOUBLE_EQ(cost.DiscountRate, 7.5);
  EXPECT_FALSE(cost.IncludeDCF);
  EXPECT_TRUE(cost.IncludeValuation);
}

TEST_F(CostDialog, AnotherPropertysGrowthProfileIsListedInBracketsAndKept) {
  // A profile owned by a second property, which the cost's own property does not have in its list.
  VProperty& other = model.Portfolio.Properties.AddProperty();
  auto foreign = std::make_unique<VRateProfile>(&other.GrowthProfiles);
  foreign->Name = "Other Growth";
  // Taken before the release below, which leaves the smart pointer empty and gives the profile to
  // its list.
  VRateProfile& profile = *foreign;
  other.GrowthProfiles.Add(foreign.release());
  cost.GrowthProfileRef.SetObject(profile);
  cost.ApplyInflation = true;
  QStringList items;
  QString current;
  ASSERT_TRUE(Execute({[&](QDialog& dialog) {
    auto* combo = dialog.findChild<TProfileCombo*>("GrowthProfile");
    for (int item = 0; item < combo->count(); ++item) items << combo->itemText(item);
    current = combo->currentText();
    Click(dialog, "OK");
  }}));
  // Brackets mark a profile from elsewhere. It is listed because the cost already refers to it.
  EXPECT_EQ(items, (QStringList{"Local", "(Other Growth)"}));
  EXPECT_EQ(current, "(Other Growth)");
  // Compares addresses, so a copy with the same name and rates would fail.
  EXPECT_EQ(&cost.GetGrowthProfile(), &profile);
}

TEST_F(CostDialog, ConfirmingAddsTheGroupToTheModelOnce) {
  cost.Group = "Zeta Outgoings";
  // The groups belong to the program-wide data and outlast this test. The count is therefore
  // compared with the one before, and the group is removed at the end.
  SortedTextList& groups = VData::Instance().Model.GetCostGroups();
  const int before = groups.Count();
  // The first OK adds the group; the second finds it there and must not add it again.
  for (int time = 0; time < 2; ++time) ASSERT_TRUE(Execute({testing::Press("OK")}));
  EXPECT_TRUE(groups.Contains("Zeta Outgoings"));
  EXPECT_EQ(groups.Count(), before + 1);
  groups.Remove("Zeta Outgoings");
}

TEST_F(CostDialog, CancelLeavesTheCostAndItsRulesAsTheyWere) {
  ASSERT_FALSE(Execute({[](QDialog& dialog) {
                          Enter(dialog, "Name", "Insurance");
                          Enter(dialog, "Amount", "9,999");
                          // Switches the schedule away and back, so the rules are edited after a
                          // change of schedule, and Edit then opens "Recurrence".
                          Click(dialog, "btnNonRecurring");
                          Click(dialog, "btnRecurring");
                          Click(dialog, "btnEditSchedule");
                          Click(dialog, "Cancel");
                        },
                        [](QDialog& recurrence) {
                          // This inner dialog is confirmed, yet the outer one is cancelled. Its
                          // date must therefore be held back until the outer OK, or the cost would
                          // no longer have an empty start date.
                          Enter(recurrence, "StartDate", "01/01/2010");
                          Click(recurrence, "OK");
                        }}));
  EXPECT_EQ(captions, (std::vector<QString>{"Cost", "Recurrence"}));
  EXPECT_EQ(cost.Name, "Service Charge");
  EXPECT_DOUBLE_EQ(cost.Amount, 5000);
  EXPECT_EQ(cost.Recurrence.StartDate, kEmptyDate);
}

}  // namespace
}  // namespace brantor
