#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../dcf_test_support.h"
#include "core/model/costs/cost.h"
#include "core/model/settings/model_options.h"
#include "core/model/tenures/minimum_rent.h"
#include "core/model/units/unit.h"
#include "core/profiles/rent_received.h"
#include "core/profiles/rental_profile.h"
#include "core/runtime/error.h"
#include "engine/dcf/calculators/calc_base.h"
#include "engine/dcf/calculators/calc_rent.h"
#include "engine/dcf/dcf_columns.h"
#include "engine/dcf/gross_rent_item_row.h"
#include "engine/dcf/gross_rent_row.h"
#include "engine/dcf/rows/cost_row.h"
#include "engine/payments/payment_list.h"
#include "support/let_unit_model.h"

namespace brantor {
namespace {

using dcf_testing::D;

// 10 % of each quarter's 25,000 is worked on the year's 100,000 and paid back by the quarter.
TEST(HeadRentRowTest, AnAsWhenHeadRentTakesItsPercentageOfEachUnitPayment) {
  VPaymentList unitPayments;
  for (int month : {1, 4, 7, 10}) unitPayments.AddPayment(D(2008, month, 1), 25000);
  VMinimumRent noMinimum;
  VCalcLinkedRent calc(10, unitPayments, noMinimum, 4, 1, "the tenure Ground Lease for Unit 1");
  VPaymentList payments;
  calc.Calculate(payments, D(2008, 1, 1), D(2009, 1, 1));
  payments.Negate();
  ASSERT_EQ(payments.Count(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(payments.GetItem(i).Date(), unitPayments.GetItem(i).Date());
    EXPECT_DOUBLE_EQ(payments.GetItem(i).Amount(), -2500);
  }

  VCalcLinkedRent never(10, unitPayments, noMinimum, 0, 1, "the tenure Ground Lease for Unit 1");
  EXPECT_THROW(
      {
        try {
          never.Calculate(payments, D(2008, 1, 1), D(2009, 1, 1));
        } catch (const EVError& error) {
          EXPECT_NE(std::string(error.what()).find("Ground Lease for Unit 1"), std::string::npos);
          throw;
        }
      },
      EVError);
}

// A fixed head rent is shared; a geared one is the percentage (held in the row) of the base.
TEST(HeadRentRowTest, TheUnitBearsItsShareOfEachHeadLeaseProfileRow) {
  dcf_testing::DisplaySettingsGuard display;
  VRentalProfile source;
  source.AddRow(TRentEvent::LeaseStart, TRentBasis::Current, D(2000, 1, 1),
                Money::FromDouble(40000));
  source.AddRow(TRentEvent::Review, TRentBasis::Geared, D(2010, 1, 1), Money::FromDouble(25));
  VRentalProfile unitRent;
  unitRent.AddRow(TRentEvent::LeaseStart, TRentBasis::Current, D(2005, 1, 1),
                  Money::FromDouble(160000));
  const auto base = VCalcBase::CreatePassingRent(unitRent);
  VRentalProfile working;
  VMinimumRent noMinimum;
  VRentReceived rentReceived;
  VModelOptions options;
  VCalcHeadLeaseProfile calc(working, source, noMinimum, rentReceived, *base, 0.25, options,
                             "the tenure Ground Lease for Unit 1");
  VPaymentList payments;
  calc.Calculate(payments, D(2008, 1, 1), D(2008, 1, 1));  // no window: only the profile
  ASSERT_EQ(working.GetCount(), 2);
  EXPECT_DOUBLE_EQ(working.GetRow(0).Amount, 10000);  // 40,000 x 0.25
  EXPECT_EQ(working.GetRow(0).Log.back(), "Head rent amount apportioned to 25.000%");
  EXPECT_DOUBLE_EQ(working.GetRow(1).Amount, 40000);  // 25 % of 160,000
  EXPECT_EQ(payments.Count(), 0);
  EXPECT_DOUBLE_EQ(source.GetRow(0).Amount, 40000);
}

// A unit bought on or after its sale is never held: no costs, where one bought before bears
// the cost, negative.
TEST(CostRowTest, AUnitNeverHeldBearsNoCosts) {
  struct HeldCase {
    TDateTime purchase;
    std::vector<double> expected;
  };
  const HeldCase cases[] = {{D(2008, 1, 1), {-5000}}, {D(2012, 1, 1), {}}, {D(2011, 1, 1), {}}};
  for (const HeldCase& c : cases) {
    testing::LetUnitModel model;
    VGrossRentRow rent(model.Unit);
    rent.Calculate(model.Options, nullptr, D(2008, 1, 1), c.purchase, D(2011, 1, 1));
    VCost cost;
    cost.Name = "Repairs";
    cost.Schedule = TCostSchedule::NonRecurring;
    cost.Date = D(2009, 6, 1);
    cost.Amount = 5000;
    VCostRow row(rent, 1, cost);
    row.Calculate(nullptr, D(2008, 1, 1), D(2011, 1, 1));
    std::vector<double> amounts;
    for (int i = 0; i < row.Payments.Count(); ++i)
      amounts.push_back(row.Payments.GetItem(i).Amount());
    EXPECT_EQ(amounts, c.expected);
  }
}

// A unit let from 1/1/2008 with six months rent free, its lease ending 31/12/2010 into a void
// of twelve months: a cost of 6,000 through each rent-free period and void is spread 6 x 1,000
// from 1/1/2008 and 12 x 500 from 1/1/2011. The void is found first; laid out, the unit's row
// and the cost's item row, which gathers it, still show 6,000 in both years.
TEST(CostRowTest, VoidCostsShowInTheirYearsInTheUnitsRowAndTheItemRow) {
  testing::LetUnitModel model;
  model.Unit.Lease.StartDate = D(2008, 1, 1);
  model.Unit.Lease.ExpiryDate = D(2010, 12, 31);
  model.Unit.Lease.ReviewFrequency = 0;
  model.Unit.NextReviewDate = kEmptyDate;
  model.Unit.RentFreePeriod = 6;
  model.Unit.FinalVoidPeriod = 12;
  VGrossRentRow rent(model.Unit);
  rent.Calculate(model.Options, nullptr, D(2008, 1, 1), D(2008, 1, 1), D(2013, 1, 1));
  VCost cost;
  cost.Name = "Void Rates";
  cost.Schedule = TCostSchedule::VoidPeriod;
  cost.VoidPeriod.Include(TVoidPeriodKind::FinalVoid, true);
  cost.VoidPeriod.Include(TVoidPeriodKind::RentFree, true);
  cost.Amount = 6000;
  VCostRow row(rent, 1, cost);
  row.Calculate(nullptr, D(2008, 1, 1), D(2013, 1, 1));
  ASSERT_EQ(row.Payments.Count(), 18);
  VGrossRentItemRow item(&cost);
  item.AddPayments(row);

  VDCFColumns columns;
  columns.Build(12, D(2008, 1, 1), D(2013, 1, 1));
  const std::vector<double> years{-6000, 0, 0, -6000, 0};  // 2008 to 2012
  row.Layout(columns, kFirstValueColumn);
  EXPECT_EQ(dcf_testing::CellValues(row), years);
  item.Layout(columns, kFirstValueColumn);
  EXPECT_EQ(dcf_testing::CellValues(item), years);
}

}  // namespace
}  // namespace brantor
