#include "engine/dcf/gross_rent_row.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "core/model/units/unit.h"
#include "core/profiles/rate_profile.h"
#include "dcf_test_support.h"
#include "support/let_unit_model.h"

namespace brantor {
namespace {

using dcf_testing::D;
using Payments = std::vector<std::pair<TDateTime, double>>;

// The let unit of the shared model (100,000 a year from 1/1/2005, reviewed to its ERV of
// 120,000 on 1/1/2010) paying monthly in advance on the 1st, so that every change of rent
// falls on a payment date.
class GrossRentRowTest : public ::testing::Test, protected testing::LetUnitModel {
 protected:
  GrossRentRowTest() {
    Unit.RentReceived.Recurrence = TRentRecurrence::Monthly;
    Unit.RentReceived.Advance = true;
    Unit.RentReceived.DayOfMonth = 1;
  }

  // Only the rent paid matters here, not payments of nothing.
  static Payments PaymentsOf(const VRow& row) {
    Payments payments;
    for (int i = 0; i < row.Payments.Count(); ++i) {
      const VPayment& payment = row.Payments.GetItem(i);
      if (payment.Amount() != 0) payments.emplace_back(payment.Date(), payment.Amount());
    }
    return payments;
  }

  // Monthly payments of yearly / 12 from the first of `from`'s month up to, not including, `to`.
  static void AddMonthly(Payments& payments, TDateTime from, TDateTime to, double yearly) {
    for (TDateTime date = from; date < to; date = IncMonth(date, 1)) {
      payments.emplace_back(date, yearly / 12);
    }
  }

  static void ExpectPayments(const Payments& got, const Payments& expected) {
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].first, expected[i].first) << dcf_testing::DateText(expected[i].first);
      EXPECT_NEAR(got[i].second, expected[i].second, 1e-6)
          << dcf_testing::DateText(expected[i].first);
    }
  }
};

// Grown from the DCF's start at 10 % a year, the review of 1/1/2010 lets at 120,000 x 1.1^2 =
// 145,200; grown from the purchase it would be less.
TEST_F(GrossRentRowTest, RentStartsAtThePurchaseWhileGrowthRunsFromTheStart) {
  VRateProfile growth;
  growth.StartYear = 2007;
  for (int i = 0; i < growth.GetCount(); ++i) growth.SetRate(i, 10);
  VGrossRentRow row(Unit);
  row.Calculate(Options, &growth, D(2008, 1, 1), D(2009, 4, 1), D(2011, 4, 1));
  Payments expected;
  AddMonthly(expected, D(2009, 4, 1), D(2010, 1, 1), 100000);
  AddMonthly(expected, D(2010, 1, 1), D(2011, 4, 1), 145200);
  ExpectPayments(PaymentsOf(row), expected);
}

TEST_F(GrossRentRowTest, AUnitBoughtOnOrAfterItsSaleEarnsAndCostsNothing) {
  for (const bool oldGenerator : {false, true}) {
    for (const TDateTime purchase : {D(2012, 1, 1), D(2012, 6, 1)}) {
      SCOPED_TRACE(dcf_testing::DateText(purchase));
      Options.UseOldRentGenerator = oldGenerator;
      VGrossRentRow row(Unit);
      row.Calculate(Options, nullptr, D(2008, 1, 1), purchase, D(2012, 1, 1));
      EXPECT_TRUE(PaymentsOf(row).empty());
      EXPECT_EQ(row.CostEvents.Count(), 0);
    }
  }
}

// Indexed from 1/1/2008 by the property's assumed 3 %, the rent rises to 103,000 on 1/1/2009.
TEST_F(GrossRentRowTest, OnlyAnIndexationCoveringTheDCFIndexesTheRent) {
  Unit.LeaseType = TLeaseType::IndexLinked;
  VRateProfile& assumed = Property.GlobalAssumptions.Indexation.IndexationProfile;
  assumed.StartYear = 2005;
  assumed.SetRate(0, 3);
  Property.GlobalAssumptions.Indexation.Apply = true;
  struct ScopeCase {
    TIndexationScope scope;
    double from2009;
  };
  const ScopeCase cases[] = {
      {{TIndexationScopeItem::Valuation}, 100000},
      {{TIndexationScopeItem::DCF}, 103000},
      {{TIndexationScopeItem::Valuation, TIndexationScopeItem::DCF}, 103000}};
  for (const ScopeCase& c : cases) {
    Unit.IndexationScope = c.scope;
    VGrossRentRow row(Unit);
    row.Calculate(Options, nullptr, D(2008, 1, 1), D(2008, 1, 1), D(2009, 6, 1));
    Payments expected;
    AddMonthly(expected, D(2008, 1, 1), D(2009, 1, 1), 100000);
    AddMonthly(expected, D(2009, 1, 1), D(2009, 6, 1), c.from2009);
    SCOPED_TRACE(c.from2009);
    ExpectPayments(PaymentsOf(row), expected);
  }
}

// A tenant break on 1/7/2010 ends the lease there, so the unit is relet that day.
TEST_F(GrossRentRowTest, CostEventsAreTheLeaseEventsAndBreaksFromPurchaseToSale) {
  auto tenantBreak = std::make_unique<VBreak>();
  tenantBreak->BreakType = TBreakType::Absolute;
  tenantBreak->Date = D(2010, 7, 1);
  tenantBreak->Tenant = true;
  Unit.Breaks.Add(std::move(tenantBreak));
  Unit.Breaks.SetActiveBreakIndex(0);
  VGrossRentRow row(Unit);
  row.Calculate(Options, nullptr, D(2008, 1, 1), D(2009, 4, 1), D(2011, 4, 1));
  std::vector<std::pair<TTriggerEvent, TDateTime>> events;
  for (int i = 0; i < row.CostEvents.Count(); ++i) {
    events.emplace_back(row.CostEvents.GetEvent(i).Kind, row.CostEvents.GetEvent(i).Date);
  }
  EXPECT_EQ(events, (std::vector<std::pair<TTriggerEvent, TDateTime>>{
                        {TTriggerEvent::Review, D(2010, 1, 1)},
                        {TTriggerEvent::Relet, D(2010, 7, 1)},
                        {TTriggerEvent::TenantBreak, D(2010, 7, 1)}}));
}

}  // namespace
}  // namespace brantor
