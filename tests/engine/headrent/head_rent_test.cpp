/*
 * Checks the head rent charged to one unit by two calculators: one reads a fixed amount or a
 * percentage from the head lease's own profile, the other takes a set percentage of gross rent.
 * HeadRentDeduction decides whether a percentage is worked on the unit's own figures or on the
 * tenure's total and then shared by the unit's portion. The result comes back positive, while the
 * explanatory lines show it as a negative deduction. Those lines pile up in a shared list, so
 * tests clear it between calculations whose text they compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/lines/line_list.h"
#include "core/model/tenures/tenure.h"
#include "engine/headrent/calc_linked_head_rent.h"
#include "engine/headrent/calc_profile_head_rent.h"
#include "support/expect_error.h"
#include "support/let_unit_model.h"

namespace brantor {
namespace {

using testing::Day;
using Lines = std::vector<std::string>;

// Lines in no known currency, so amounts print in the plain pattern.
Lines TextsOf(const VLineList& lines) {
  // The texts are copied into strings of their own, so they do not depend on the line list
  // afterwards.
  Lines texts;
  for (int i = 0; i < lines.GetCount(); ++i) {
    const VLine line = lines.GetLine(i);
    texts.push_back(std::string(line.Text) + ": " + std::string(line.AmountText));
  }
  return texts;
}

// A head lease whose profile holds one row from 1/1/2000, a unit's profile passing 80,000 and a
// tenure whose units pass 400,000 with a total ERV of 500,000.
class HeadRentTest : public ::testing::Test {
 protected:
  HeadRentTest() : headLease_(tenure_.CreateHeadLease()) {
    unitProfile_.AddRow(TRentEvent::LeaseStart, TRentBasis::Current, Day(1, 1, 2005),
                        Money::FromDouble(80000));
    // The total is five times the unit's 80,000, so a portion of 0.2 stands for this unit's share
    // of the passing rent.
    tenure_.RentSchedule.Add({Day(1, 1, 2005), 400000});
    tenure_.TotalERV = 500000;
  }

  // Replaces the profile, so just one row can apply. The amount is money for a fixed rent but
  // percentage points for a geared one: 12.5 means 12.5 %.
  void SetHeadLeaseRow(TRentBasis basis, double amount) {
    headLease_.RentalProfile.Clear();
    headLease_.RentalProfile.AddRow(TRentEvent::LeaseStart, basis, Day(1, 1, 2000),
                                    Money::FromDouble(amount));
  }

  // The default date falls after both the head lease row of 2000 and the unit's row of 2005, so
  // both are in force. The 90,000 is the unit's ERV.
  double ProfileHeadRent(double portion, TDateTime date = Day(1, 1, 2007)) {
    return VCalcProfileHeadRent(headLease_, 90000, unitProfile_)
        .Calculate(&lines_, date, 0, portion);
  }

  // headLease_ refers to the lease that tenure_ creates, so tenure_ has to be declared, and so
  // initialised, first.
  VTenure tenure_;
  VHeadLease& headLease_;
  VRentalProfile unitProfile_;
  VLineList lines_;
};

TEST_F(HeadRentTest, AFixedHeadRentIsSharedByPortionShowingTheWhole) {
  SetHeadLeaseRow(TRentBasis::Amount, 10000);
  EXPECT_EQ(ProfileHeadRent(0.25), 2500);
  EXPECT_EQ(TextsOf(lines_), (Lines{"Head Rent (0.2500): -10,000"}));

  lines_.Clear();
  // A fixed amount is shared by portion under either deduction setting, so the result and the text
  // stay the same.
  headLease_.HeadRentDeduction = THeadRentDeduction::TotalGrossRent;
  EXPECT_EQ(ProfileHeadRent(0.25), 2500);
  EXPECT_EQ(TextsOf(lines_), (Lines{"Head Rent (0.2500): -10,000"}));
}

TEST_F(HeadRentTest, AGearedHeadRentPerUnitIsItsPercentageOfTheUnitsRent) {
  SetHeadLeaseRow(TRentBasis::Geared, 12.5);
  // 12.5 % of 80,000: the portion scales only a margin, base rent or minimum.
  EXPECT_EQ(ProfileHeadRent(0.25), 10000);
  EXPECT_EQ(TextsOf(lines_),
            (Lines{"Head Rent on Passing Rent: 80,000", "Head Rent @ 12.500%: -10,000"}));

  lines_.Clear();
  headLease_.HeadRentGearedTo = THeadRentGearedTo::RentalValue;
  EXPECT_EQ(ProfileHeadRent(0.25), 11250);  // 12.5 % of the unit's ERV of 90,000
  EXPECT_EQ(TextsOf(lines_),
            (Lines{"Head Rent on Rental Value: 90,000", "Head Rent @ 12.500%: -11,250"}));

  lines_.Clear();
  // The gearing to rental value still applies and gives 11,250; the minimum wins because 0.25 x
  // 60,000 = 15,000 is higher.
  headLease_.MinimumRent.Minimum = Money::FromDouble(60000);
  EXPECT_EQ(ProfileHeadRent(0.25), 15000);  // the minimum for a quarter of the head lease
}

TEST_F(HeadRentTest, AGearedHeadRentOnTheTotalIsTheUnitsPortionOfTheWhole) {
  SetHeadLeaseRow(TRentBasis::Geared, 12.5);
  headLease_.HeadRentDeduction = THeadRentDeduction::TotalGrossRent;
  EXPECT_EQ(ProfileHeadRent(0.2), 10000);  // 0.2 x 12.5 % of 400,000
  EXPECT_EQ(TextsOf(lines_),
            (Lines{"Head Rent on Total Passing Rent: 400,000", "Head Rent @ 12.500%: -50,000",
                   "Head Rent (0.2000): -50,000"}));

  lines_.Clear();
  // On passing rent the total's share equals the unit's own 12.5 % of 80,000. On rental value they
  // differ, 12,500 against 11,250, which shows that the tenure's ERV is used and not the unit's.
  headLease_.HeadRentGearedTo = THeadRentGearedTo::RentalValue;
  EXPECT_EQ(ProfileHeadRent(0.2), 12500);  // 0.2 x 12.5 % of the tenure's 500,000
  EXPECT_EQ(TextsOf(lines_).front(), "Head Rent on Total Rental Value: 500,000");
}

TEST_F(HeadRentTest, NoHeadLeaseRowInForceMeansNoHeadRent) {
  SetHeadLeaseRow(TRentBasis::Amount, 10000);
  // The day before the row starts: the result is zero and no line is written.
  EXPECT_EQ(ProfileHeadRent(0.25, Day(31, 12, 1999)), 0);
  EXPECT_EQ(lines_.GetCount(), 0);
}

TEST_F(HeadRentTest, AnAsAndWhenHeadRentPerUnitIsAPercentageOfItsGrossRent) {
  headLease_.HeadRentPercentage = 10;
  VCalcLinkedHeadRent linked(headLease_);
  // 10 % of the 50,000 passed in; the portion of 0.5 plays no part until there is a margin.
  EXPECT_EQ(linked.Calculate(&lines_, Day(1, 1, 2007), 50000, 0.5), 5000);
  EXPECT_EQ(TextsOf(lines_), (Lines{"Head Rent @ 10.000%: -5,000"}));

  // A margin of 20,000 on half the head lease takes 10,000 off the rent first.
  headLease_.MinimumRent.Margin = Money::FromDouble(20000);
  // (50,000 - 10,000) x 10 % = 4,000. The calculator was made before the margin was set, so it
  // must read the lease on each call. A null list gives the result without any text.
  EXPECT_EQ(linked.Calculate(nullptr, Day(1, 1, 2007), 50000, 0.5), 4000);
}

TEST_F(HeadRentTest, AnAsAndWhenHeadRentOnTheTotalIsTheUnitsPortionOfTheWhole) {
  headLease_.HeadRentPercentage = 10;
  headLease_.HeadRentDeduction = THeadRentDeduction::TotalGrossRent;
  VCalcLinkedHeadRent linked(headLease_);
  // 0.25 x 10 % x 400,000 = 10,000: the rent comes from the tenure's schedule, and the 50,000
  // passed in is not used.
  EXPECT_EQ(linked.Calculate(&lines_, Day(1, 1, 2007), 50000, 0.25), 10000);
  EXPECT_EQ(TextsOf(lines_), (Lines{"Total Gross Rent: 400,000", "Head Rent @ 10.000%: -40,000",
                                    "Head Rent (0.2500): -40,000"}));
}

TEST_F(HeadRentTest, SettingsOutsideTheirListsStopTheCalculation) {
  SetHeadLeaseRow(TRentBasis::Geared, 12.5);
  headLease_.HeadRentDeduction = static_cast<THeadRentDeduction>(7);
  // Both calculators raise this same text, so the linked one also names VCalcProfileHeadRent.
  const std::string deduction =
      "Unknown VHeadLease.HeadRentDeduction in VCalcProfileHeadRent.Calculate()";
  testing::ExpectError([&] { ProfileHeadRent(1); }, deduction);
  testing::ExpectError(
      [&] { VCalcLinkedHeadRent(headLease_).Calculate(nullptr, Day(1, 1, 2007), 1, 1); },
      deduction);

  // Gearing is read on the per-unit path and on the total path, so each is tried. The deduction is
  // set back to a known value, leaving the gearing as the only unknown setting.
  for (THeadRentDeduction each :
       {THeadRentDeduction::EachUnit, THeadRentDeduction::TotalGrossRent}) {
    headLease_.HeadRentDeduction = each;
    headLease_.HeadRentGearedTo = static_cast<THeadRentGearedTo>(7);
    testing::ExpectError([&] { ProfileHeadRent(1); },
                         "Unknown VHeadLease.HeadRentGearedTo in VUnitValuation.CalcHeadRent");
  }
}

}  // namespace
}  // namespace brantor
