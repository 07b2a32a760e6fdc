/*
 * Checks the one payment a unit's exit value gives: its date, how it scales with income, and its
 * absence when there is nothing to value. Each test first changes the shared unit or property,
 * then calls NewRow, which calculates a fresh row over the fixture's DCF window.
 */
#include "engine/dcf/rows/unit_exit_value_row.h"

#include <gtest/gtest.h>

#include "../dcf_test_support.h"
#include "core/profiles/rate_profile.h"
#include "engine/dcf/dcf.h"
#include "support/let_unit_model.h"

namespace brantor {
namespace {

using dcf_testing::D;
using dcf_testing::DateText;

// The let unit in a DCF from 1/1/2008 to 1/1/2013 with no rental growth.
class UnitExitValueRowTest : public ::testing::Test, protected testing::LetUnitModel {
 protected:
  UnitExitValueRowTest() {
    dcf_.Settings.StartDate = D(2008, 1, 1);
    dcf_.Settings.ExitDate = D(2013, 1, 1);
  }

  // Replaces row_ and so destroys the row before it: a reference from an earlier call dangles, and
  // figures to compare must be copied out first.
  VUnitExitValueRow& NewRow() {
    row_ = std::make_unique<VUnitExitValueRow>(Unit, Options, dcf_, growth_, Property);
    row_->Calculate(dcf_.Settings.StartDate, dcf_.Settings.ExitDate);
    return *row_;
  }

  VDCFSettings settings_;
  // Initialised from settings_, which must therefore stay declared above it.
  VDCF dcf_{settings_};
  VRateProfile growth_;
  std::unique_ptr<VUnitExitValueRow> row_;
};

TEST_F(UnitExitValueRowTest, TheExitValueIsReceivedOnTheSaleDate) {
  struct Case {
    TDateTime Sale;
    TDateTime Expected;
  };
  // The earlier of sale and exit counts: no sale date or one in 2014 gives the exit, 1/1/2013.
  const Case cases[] = {
      {kEmptyDate, D(2013, 1, 1)}, {D(2011, 4, 1), D(2011, 4, 1)}, {D(2014, 1, 1), D(2013, 1, 1)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(DateText(c.Sale));
    Property.Sale.Date = c.Sale;
    const VUnitExitValueRow& row = NewRow();
    EXPECT_EQ(row.CurrencyCode, "GBP");
    ASSERT_EQ(row.Payments.Count(), 1);
    EXPECT_EQ(DateText(row.Payments.GetItem(0).Date()), DateText(c.Expected));
    EXPECT_GT(row.Payments.GetItem(0).Amount(), 0);
  }
}

// Capitalisation is linear in the income: twice the rent and rental value is worth twice as
// much at the exit.
TEST_F(UnitExitValueRowTest, TwiceTheIncomeIsWorthTwiceAsMuch) {
  const double single = NewRow().Payments.GetItem(0).Amount();
  Unit.CurrentRent = Money::FromDouble(200000);
  Unit.ERV.Value = 240000;
  EXPECT_NEAR(NewRow().Payments.GetItem(0).Amount(), 2 * single, 1e-6 * single);
}

TEST_F(UnitExitValueRowTest, AUnitWorthNothingAtTheExitPaysNothing) {
  Unit.CurrentRent = Money::FromDouble(0);
  Unit.ERV.Value = 0;
  // No payment at all, not one of zero.
  EXPECT_EQ(NewRow().Payments.Count(), 0);
}

}  // namespace
}  // namespace brantor
