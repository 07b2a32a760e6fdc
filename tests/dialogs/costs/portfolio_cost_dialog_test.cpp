// The portfolio cost dialog, driven by the user's controls.
#include "dialogs/costs/portfolio_cost_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "core/model/costs/portfolio_cost.h"
#include "core/model/investment/portfolio.h"
#include "dialogs/costs/amounts_on_ok.h"
#include "dialogs/modal_script.h"
#include "support/let_unit_model.h"
#include "support/window_picture.h"
#include "ui/editors/profile_combo.h"

namespace brantor {
namespace {

using testing::Click;
using testing::ModalScript;

// An audit fee of 50 of a portfolio in pounds.
class PortfolioCostDialog : public ::testing::Test {
 protected:
  // The pound must be known before a dialog opens, since Execute names the currency by its code.
  // The fee of 50 is valid under each basis tried below.
  PortfolioCostDialog() {
    testing::KnowPounds();
    cost->Name = "Audit";
    cost->Amount = 50;
  }

  // The currency is passed in by the caller. As the script ends with this call, its captions and
  // its count of unscripted dialogs are copied out for the checks.
  bool Execute(std::vector<ModalScript::Step> steps) {
    ModalScript script(std::move(steps));
    QWidget mainWindow;
    const bool confirmed = TPortfolioCostDlgForm::Execute(*cost, "GBP", &mainWindow);
    captions = script.captions;
    unscripted = script.unscripted;
    return confirmed;
  }

  VPortfolio portfolio;
  // The cost is held here by its own pointer and not added to the portfolio's list. Declared after
  // the portfolio that made it, it is destroyed first.
  std::unique_ptr<VPortfolioCost> cost = portfolio.Costs.NewCost();
  std::vector<QString> captions;
  int unscripted = 0;
};

QString Text(QWidget& dialog, const char* name) {
  return dialog.findChild<QLineEdit*>(name)->text();
}

TEST_F(PortfolioCostDialog, TheBasisChangesOnlyTheEditorOfTheAmount) {
  // Collects the same 50 as each basis shows it: as money, as a percentage and as a rate with two
  // decimals.
  std::vector<QString> shown;
  ASSERT_TRUE(Execute({[&](QDialog& dialog) {
    testing::SaveWindowPicture(dialog, "portfolio_cost_dialog.png");
    for (const char* basis : {"btnAmount", "btnERV", "btnAreaRate"}) {
      Click(dialog, basis);
      shown.push_back(Text(dialog, "Amount"));
    }
    // Goes back to the percentage before OK, so the basis stored is the last one clicked and the
    // number has survived four switches.
    Click(dialog, "btnERV");
    Click(dialog, "OK");
  }}));
  EXPECT_EQ(captions, (std::vector<QString>{"Portfolio Cost"}));
  EXPECT_EQ(shown, (std::vector<QString>{"\xC2\xA3"
                                         "50",
                                         "50.000%",
                                         "\xC2\xA3"
                                         "50.00"}));
  EXPECT_EQ(cost->Basis, TCostBasis::ERV);
  EXPECT_DOUBLE_EQ(cost->Amount, 50);
}

TEST_F(PortfolioCostDialog, OKRefusesAnAmountTheBasisSwitchedToCannotTake) {
  // Runs the cases shared with the property cost dialog, so both dialogs must refuse and accept
  // the same amounts.
  testing::ExpectAmountsOnOK(
      *cost, [this](std::vector<ModalScript::Step> steps) { return Execute(std::move(steps)); });
}

TEST_F(PortfolioCostDialog, AVoidScheduleDisablesTheSpreadButStillSavesIt) {
  std::vector<bool> enabled;
  ASSERT_TRUE(Execute({[&](QDialog& dialog) {
    // The spread is set while its box is still enabled. The void schedule then disables the box,
    // but OK must still store the 6.
    dialog.findChild<QSpinBox*>("Spread")->setValue(6);
    Click(dialog, "btnVoid");
    enabled.push_back(dialog.findChild<QSpinBox*>("Spread")->isEnabled());
    Click(dialog, "OK");
  }}));
  EXPECT_EQ(enabled, std::vector<bool>{false});
  EXPECT_EQ(cost->Schedule, TCostSchedule::VoidPeriod);
  EXPECT_EQ(cost->Spread, 6);
}

TEST_F(PortfolioCostDialog, EditWithANonRecurringScheduleOpensNothing) {
  ASSERT_TRUE(Execute({[](QDialog& dialog) {
    Click(dialog, "btnNonRecurring");
    // A non-recurring schedule has nothing to edit. The single caption and the zero count below
    // show that no second dialog came up.
    Click(dialog, "btnEditSchedule");
    Click(dialog, "OK");
  }}));
  EXPECT_EQ(captions, (std::vector<QString>{"Portfolio Cost"}));
  EXPECT_EQ(unscripted, 0);
  EXPECT_EQ(cost->Schedule, TCostSchedule::NonRecurring);
}

TEST_F(PortfolioCostDialog, APropertysGrowthProfileIsListedInBracketsAndKeptWhenUntouched) {
  testing::LetUnitModel model;
  auto foreign = std::make_unique<VRateProfile>(&model.Property.GrowthProfiles);
  foreign->Name = "High Street Growth";
  // Kept as a reference because the release below empties the smart pointer and passes the profile
  // to the property's list.
  VRateProfile& profile = *foreign;
  model.Property.GrowthProfiles.Add(foreign.release());
  cost->GrowthProfileRef.SetObject(profile);
  QStringList items;
  QString current;
  bool profileEnabled = true;
  ASSERT_TRUE(Execute({[&](QDialog& dialog) {
    auto* combo = dialog.findChild<TProfileCombo*>("GrowthProfile");
    for (int item = 0; item < combo->count(); ++item) items << combo->itemText(item);
    current = combo->currentText();
    profileEnabled = combo->isEnabled();
    Click(dialog, "OK");
  }}));
  // Only the ends of the list are checked: "Local" leads and the foreign profile comes last.
  EXPECT_EQ(items.back(), "(High Street Growth)");
  EXPECT_EQ(items.front(), "Local");
  EXPECT_EQ(current, "(High Street Growth)");
  // The combo is disabled, so the user could not have chosen the profile again. OK must still keep
  // the cost's reference to that very object.
  EXPECT_FALSE(profileEnabled);
  EXPECT_EQ(&cost->GetGrowthProfile(), &profile);
}

}  // namespace
}  // namespace brantor
