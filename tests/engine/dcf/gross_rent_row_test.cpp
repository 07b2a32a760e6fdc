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

// Paid monthly in advance on the 16th, bought on 1/12/2009 and sold on 1/3/2010, so the purchase,
// the review of 1/1/2010 and the sale all fall between payment dates. Monthly rent is 8,333.33
// before the review and 10,000 after it. The payments of 16/11, 16/12, 16/1 and 16/2 are:
//   16/11 from the start: 8,333.33 x 15/30 (1/12 to 16/12 of 16/11 to 16/12) = 4,166.67,
//         else the whole 8,333.33;
//   16/12 over the review: (16 x 8,333.33 + 15 x 10,000) / 31 = 9,139.78, else 10,000;
//   16/1: 10,000;
//   16/2 to the sale: 10,000 x 13/28 (16/2 to 1/3 of 16/2 to 16/3) = 4,642.86, else 10,000.
TEST_F(GrossRentRowTest, TheOptionsApportionReviewsAndStartAndExitSeparately) {
  Unit.RentReceived.DayOfMonth = 16;
  struct FlagCase {
    bool reviews;
    bool startExit;
    double total;
  };
  const double month = 100000.0 / 12;
  const double review = (16 * month + 15 * 10000) / 31;
  const FlagCase cases[] = {
      {true, true, month * 15 / 30 + review + 10000 + 10000.0 * 13 / 28},  // 27,949.31
      {true, false, month + review + 10000 + 10000},                       // 37,473.12
      {false, true, month * 15 / 30 + 10000 + 10000 + 10000.0 * 13 / 28},  // 28,809.52
      {false, false, month + 10000 + 10000 + 10000},                       // 38,333.33
  };
  for (const FlagCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "reviews " << c.reviews << ", start/exit " << c.startExit);
    Options.ApportionRentReviews = c.reviews;
    Options.ApportionRentStartExit = c.startExit;
    VGrossRentRow row(Unit);
    row.Calculate(Options, nullptr, D(2008, 1, 1), D(2009, 12, 1), D(2010, 3, 1));
    double total = 0;
    for (const auto& [date, amount] : PaymentsOf(row)) total += amount;
    EXPECT_NEAR(total, c.total, 1e-6);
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
