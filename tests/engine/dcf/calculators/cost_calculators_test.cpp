/*
 * Checks dated cost payments by pairing a date calculator with a payment calculator. VCalcDates
 * turns a recurrence, a single date, cost events or void periods into occurrences, and
 * VCalcPayments puts an amount on them, writing the payments and their explanatory log lines into
 * a VPaymentList. Expected dates and amounts are compared exactly, so the figures are chosen to
 * divide evenly. Later cases lay a payment list out in yearly columns, drive amounts past the
 * range of a double, and compare runs with and without the explanations.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "../dcf_test_support.h"
#include "core/model/areas/area_schedule.h"
#include "core/profiles/dcf_cost_events.h"
#include "core/profiles/rate_profile.h"
#include "core/profiles/recurrence.h"
#include "core/profiles/rental_profile.h"
#include "core/profiles/trigger.h"
#include "core/profiles/void_period.h"
#include "core/runtime/error.h"
#include "engine/dcf/calculators/calc_dates.h"
#include "engine/dcf/calculators/calc_payments.h"
#include "engine/dcf/dcf_columns.h"
#include "engine/dcf/row.h"
#include "engine/payments/payment_list.h"

namespace brantor {
namespace {

using dcf_testing::CellValues;
using dcf_testing::D;
using dcf_testing::DateText;

// One payment reduced to what the tables below can spell out: its date as day/month/year text and
// its amount.
struct Paid {
  std::string date;
  double amount;
  // The defaulted comparison is exact on the amount, with no tolerance, so expected values must be
  // ones the arithmetic reaches precisely, such as 500 / 2 = 250.
  bool operator==(const Paid&) const = default;
};
using PaidList = std::vector<Paid>;

// Keeps the order of the payment list, so comparing two results checks the sequence as well as the
// contents.
PaidList PaidOf(const VPaymentList& payments) {
  PaidList paid;
  for (int i = 0; i < payments.Count(); ++i) {
    paid.push_back({DateText(payments.GetItem(i).Date()), payments.GetItem(i).Amount()});
  }
  return paid;
}

// Every three months from the 1st of January, as in a quarterly service charge.
void Quarterly(VRecurrence& recurrence, TRecurrenceAmount kind) {
  recurrence.Type = TRecurrenceType::Monthly;
  recurrence.Frequency = 3;
  // The windows used with this recurrence open on 1 January, so the first occurrence falls on the
  // opening day itself, followed by 1 April, 1 July and 1 October.
  recurrence.DayOfMonth = 1;
  // The kind decides the divisor: an annual amount is divided by the four occurrences of a year, a
  // total by the occurrences in the window.
  recurrence.Amount = kind;
}

// A recurring cost on an amount basis: its kind, spread and the unit's share over a window.
struct RecurringCase {
  const char* name;
  TRecurrenceAmount kind;
  double amount;
  // Months over which one occurrence is split; 0 leaves it whole, and so does a value that reaches
  // the three-month interval.
  int spread;
  // A fraction, not a percentage: 0.5 turns an occurrence of 1,000 into 500.
  double share;
  // Last day of the window, which opens on 1/1/2008 in each case. The total case needs the end of
  // 2009 to reach its eight occurrences.
  TDateTime end;
  PaidList expected;
};

// Runs each case through the whole chain: adjust to one occurrence, take the unit's share, then
// split. In the first case 4,000 / 4 = 1,000, times 0.5 = 500, and a spread of 2 gives 250 on the
// occurrence date and 250 a month later. Spread 3 would run into the next quarter's occurrence, so
// the 500 stays whole.
TEST(CostCalculatorTest, RecurringAmountsAreAdjustedApportionedAndSpread) {
  // 4,000 a year quarterly is 1,000 an occurrence; a total of 4,000 over eight is 500.
  const RecurringCase cases[] = {
      {"annual, half share, spread 2 below the interval of 3",
       TRecurrenceAmount::Annual,
       4000,
       2,
       0.5,
       D(2008, 12, 31),
       {{"01/01/2008", 250},
        {"01/02/2008", 250},
        {"01/04/2008", 250},
        {"01/05/2008", 250},
        {"01/07/2008", 250},
        {"01/08/2008", 250},
        {"01/10/2008", 250},
        {"01/11/2008", 250}}},
      {"annual, half share, spread equal to the interval is not spread",
       TRecurrenceAmount::Annual,
       4000,
       3,
       0.5,
       D(2008, 12, 31),
       {{"01/01/2008", 500}, {"01/04/2008", 500}, {"01/07/2008", 500}, {"01/10/2008", 500}}},
      {"total over eight occurrences",
       TRecurrenceAmount::Total,
       4000,
       0,
       1,
       D(2009, 12, 31),
       {{"01/01/2008", 500},
        {"01/04/2008", 500},
        {"01/07/2008", 500},
        {"01/10/2008", 500},
        {"01/01/2009", 500},
        {"01/04/2009", 500},
        {"01/07/2009", 500},
        {"01/10/2009", 500}}},
  };
  for (const RecurringCase& c : cases) {
    SCOPED_TRACE(c.name);
    dcf_testing::DisplaySettingsGuard display;
    VRecurrence recurrence;
    Quarterly(recurrence, c.kind);
    auto dates = VCalcDates::CreateRecurring(recurrence, c.spread);
    // The null first argument is the growth profile: without one the amount stays flat from year
    // to year.
    auto calc = VCalcPayments::CreateAmount(nullptr, c.amount, c.share);
    VPaymentList payments;
    calc->Calculate(*dates, payments, D(2008, 1, 1), c.end);
    EXPECT_EQ(PaidOf(payments), c.expected);
  }
}

// Pins the log text of a spread occurrence. The full working goes on the first of its payments,
// and the follow-on payment carries a single marker line instead of a copy.
TEST(CostCalculatorTest, ASpreadOccurrenceExplainsItsFirstPaymentAndMarksTheOthers) {
  dcf_testing::DisplaySettingsGuard display;
  VRecurrence recurrence;
  Quarterly(recurrence, TRecurrenceAmount::Annual);
  auto dates = VCalcDates::CreateRecurring(recurrence, 2);
  auto calc = VCalcPayments::CreateAmount(nullptr, 4000, 0.5);
  VPaymentList payments;
  calc->Calculate(*dates, payments, D(2008, 1, 1), D(2008, 12, 31));
  // Stops here if the list is short, since the checks below read items 0 and 1.
  ASSERT_EQ(payments.Count(), 8);
  // The lines follow the order of calculation: 4,000 / 4 = 1,000, half of that is 500, and 500
  // over 2 months is 250.
  const std::vector<std::string> first{"Amount = 4,000",
                                       "Adjusted to 1,000 per occurrence",
                                       "Apportioned by 50.000% to 500",
                                       "*** Spread Details ***",
                                       "Payment spread over 2 months",
                                       "One payment of 500 becomes 2 payments of 250"};
  EXPECT_EQ(payments.GetItem(0).Log().Lines(), first);
  // Item 1 is the February half of the January occurrence; the April occurrence starts at item 2.
  EXPECT_EQ(payments.GetItem(1).Log().Lines(),
            std::vector<std::string>{"Follow on spread payment"});
}

// Tries a single cost of 1,200 around the window 1/1/2008 to 31/12/2010. On the last day it is
// paid in full; one day after the end or one day before the start it yields an empty list. Spread
// over 12 months it keeps its day of the month, giving 100 on the 15th from January to December
// 2009.
TEST(CostCalculatorTest, AOneOffCostFallsInsideTheWindowEndsIncludedAndSpreadsMonthly) {
  struct OneOffCase {
    TDateTime date;
    int spread;
    PaidList expected;
  };
  PaidList twelve;
  for (int month = 1; month <= 12; ++month) {
    twelve.push_back({DateText(D(2009, month, 15)), 100});  // 1,200 over 12 months
  }
  const OneOffCase cases[] = {{D(2010, 12, 31), 0, {{"31/12/2010", 1200}}},
                              {D(2011, 1, 1), 0, {}},
                              {D(2007, 12, 31), 0, {}},
                              {D(2009, 1, 15), 12, twelve}};
  for (const OneOffCase& c : cases) {
    SCOPED_TRACE(DateText(c.date));
    auto dates = VCalcDates::CreateNonRecurring(c.date, c.spread);
    auto calc = VCalcPayments::CreateAmount(nullptr, 1200, 1);
    VPaymentList payments;
    calc->Calculate(*dates, payments, D(2008, 1, 1), D(2010, 12, 31));
    EXPECT_EQ(PaidOf(payments), c.expected);
  }
}

// A spread read from a damaged file, directly or through a void's end delay, is bounded at a
// hundred years: 1,200,000 becomes 1,200 monthly payments of 1,000 from 1/1/2008 to 1/12/2107.
TEST(CostCalculatorTest, AHugeSpreadIsBoundedAtAHundredYearsOfMonthlyPayments) {
  // The largest int makes the bound matter early: adding the six rent-free months to this delay
  // before limiting it would overflow.
  constexpr int kHuge = std::numeric_limits<int>::max();
  VRentalProfile profile;
  // Rent free from 1 January until the lease starts on 1 July is the void period that the end
  // delay then lengthens.
  profile.AddRow(TRentEvent::RentFree, TRentBasis::Current, D(2008, 1, 1), Money());
  profile.AddRow(TRentEvent::LeaseStart, TRentBasis::Current, D(2008, 7, 1),
                 Money::FromDouble(20000));
  VVoidPeriod voids;
  voids.Include(TVoidPeriodKind::RentFree, true);
  voids.EndDelay = kHuge;
  // Both ways of asking for too long a spread must end in the same 1,200 payments, so one set of
  // checks serves them.
  std::unique_ptr<VCalcDates> cases[] = {VCalcDates::CreateNonRecurring(D(2008, 1, 1), 100000),
                                         VCalcDates::CreateVoidPeriod(profile, voids)};
  for (std::unique_ptr<VCalcDates>& dates : cases) {
    dcf_testing::DisplaySettingsGuard display;
    VPaymentList payments;
    // The window closes in 2012 yet the payments run on to 2107: it limits when a cost may occur,
    // not how far its spread reaches.
    VCalcPayments::CreateAmount(nullptr, 1200000, 1)
        ->Calculate(*dates, payments, D(2008, 1, 1), D(2012, 12, 31));
    // Guards the read of item 1199, which lies 99 years and 11 months after 1/1/2008, hence
    // 1/12/2107.
    ASSERT_EQ(payments.Count(), 1200);
    EXPECT_EQ(DateText(payments.GetItem(1199).Date()), "01/12/2107");
    // An ASSERT ends the test at the first wrong amount, where an EXPECT could report 1,200
    // failures.
    for (int i = 0; i < payments.Count(); ++i) ASSERT_EQ(payments.GetItem(i).Amount(), 1000);
    // The spread line stands fifth, the same place it has in the log of the quarterly cost spread
    // over 2 months.
    EXPECT_EQ(payments.GetItem(0).Log().Lines().at(4), "Payment spread over 1200 months");
  }
}

// A break cuts the rent off, so a cost on the rent passing at a landlord's break, or on
// passing rent at a tenant's, reads the day before; other costs read the break date itself.
TEST(CostCalculatorTest, BreaksReadTheRentOfTheDayBeforeWhereTheRentEnds) {
  struct BreakCase {
    TTriggerEvent kind;
    TCostBasis basis;
    // The day whose rent the cost is worked on, which may differ from the day the cost is paid.
    TDateTime rentDate;
  };
  // ERV reads 1 July at a tenant's break but 30 June at a landlord's, so the choice rests on the
  // break and the basis together. A review does not end the rent, so passing rent there reads the
  // review date itself.
  const BreakCase cases[] = {
      {TTriggerEvent::TenantBreak, TCostBasis::PassingRent, D(2010, 6, 30)},
      {TTriggerEvent::TenantBreak, TCostBasis::ERV, D(2010, 7, 1)},
      {TTriggerEvent::TenantBreak, TCostBasis::Amount, D(2010, 7, 1)},
      {TTriggerEvent::LandlordBreak, TCostBasis::ERV, D(2010, 6, 30)},
      {TTriggerEvent::LandlordBreak, TCostBasis::PassingRent, D(2010, 6, 30)},
      {TTriggerEvent::Review, TCostBasis::PassingRent, D(2010, 7, 1)},
  };
  for (const BreakCase& c : cases) {
    VDCFCostEvents costEvents;
    // Lies inside the window but is left out of the trigger, so the single event expected below
    // also proves the filtering.
    costEvents.AddEvent(TTriggerEvent::Relet, D(2009, 1, 1));  // not triggering
    costEvents.AddEvent(c.kind, D(2010, 7, 1));
    VTrigger trigger;
    trigger.Include(c.kind, true);
    auto dates = VCalcDates::CreateTriggered(costEvents, 0, c.basis, trigger);
    VDCFEvents events;
    // Asks for the events directly, without a payment calculator, because the rent date is a field
    // of the event and not of a payment.
    dates->GenerateEvents(events, D(2008, 1, 1), D(2012, 1, 1));
    ASSERT_EQ(events.size(), 1u);
    // The payment date stays on the break in each case; the day before applies to the rent alone.
    EXPECT_EQ(events[0].Date, D(2010, 7, 1));
    EXPECT_EQ(DateText(events[0].RentDate), DateText(c.rentDate));
  }
}

// Follows the rent date through to the money. The rent falls to 0 on 1/7/2010, the day of the
// break, so reading it that day would give 10 % of 0. Reading 30/06/2010 finds 100,000 and gives
// 10,000, still paid on 1 July.
TEST(CostCalculatorTest, APassingRentCostTakesItsPercentageOfTheRentOnTheRentDate) {
  dcf_testing::DisplaySettingsGuard display;
  VRentalProfile profile;
  profile.AddRow(TRentEvent::LeaseStart, TRentBasis::Current, D(2005, 1, 1),
                 Money::FromDouble(100000));
  profile.AddRow(TRentEvent::Break, TRentBasis::Current, D(2010, 7, 1), Money::FromDouble(0));
  VDCFCostEvents costEvents;
  costEvents.AddEvent(TTriggerEvent::TenantBreak, D(2010, 7, 1));
  VTrigger trigger;
  trigger.Include(TTriggerEvent::TenantBreak, true);
  auto dates = VCalcDates::CreateTriggered(costEvents, 0, TCostBasis::PassingRent, trigger);
  // The 10 is a percentage, unlike the share given to CreateAmount, which is a fraction.
  auto calc = VCalcPayments::CreatePassingRent(profile, 10);
  VPaymentList payments;
  calc->Calculate(*dates, payments, D(2008, 1, 1), D(2012, 1, 1));
  EXPECT_EQ(PaidOf(payments), (PaidList{{"01/07/2010", 10000}}));  // 10 % of 100,000
  // A triggered cost happens once, so the adjustment per occurrence leaves the 10,000 as it is.
  EXPECT_EQ(payments.GetItem(0).Log().Lines(),
            (std::vector<std::string>{"Passing Rent at 30/06/2010 = 100,000",
                                      "10.000% of 100,000 = 10,000",
                                      "Adjusted to 10,000 per occurrence"}));
}

// Each occurrence explains the rent of its own date, up, down and back again: 5 % of 100,000
// is 5,000 a year, 1,250 a quarter; of 120,000, 6,000 and 1,500.
TEST(CostCalculatorTest, APassingRentCostExplainsEachOccurrenceWithItsOwnRent) {
  dcf_testing::DisplaySettingsGuard display;
  VRentalProfile profile;
  profile.AddRow(TRentEvent::LeaseStart, TRentBasis::Current, D(2005, 1, 1),
                 Money::FromDouble(100000));
  // 120,000 applies from 15 May to 15 August, so of the four quarter days 1 July alone falls
  // within it.
  profile.AddRow(TRentEvent::Review, TRentBasis::Current, D(2009, 5, 15),
                 Money::FromDouble(120000));
  profile.AddRow(TRentEvent::Review, TRentBasis::Current, D(2009, 8, 15),
                 Money::FromDouble(100000));
  VRecurrence recurrence;
  Quarterly(recurrence, TRecurrenceAmount::Annual);
  auto dates = VCalcDates::CreateRecurring(recurrence, 0);
  auto calc = VCalcPayments::CreatePassingRent(profile, 5);
  VPaymentList payments;
  calc->Calculate(*dates, payments, D(2009, 1, 1), D(2009, 12, 31));
  EXPECT_EQ(
      PaidOf(payments),
      (PaidList{
          {"01/01/2009", 1250}, {"01/04/2009", 1250}, {"01/07/2009", 1500}, {"01/10/2009", 1250}}));
  // Builds the three log lines expected for one occurrence. The figures are passed as text because
  // their formatting is being checked too.
  const auto lines = [](const char* date, const char* rent, const char* share,
                        const char* quarter) {
    return std::vector<std::string>{std::string("Passing Rent at ") + date + " = " + rent,
                                    std::string("5.000% of ") + rent + " = " + share,
                                    std::string("Adjusted to ") + quarter + " per occurrence"};
  };
  EXPECT_EQ(payments.GetItem(0).Log().Lines(), lines("01/01/2009", "100,000", "5,000", "1,250"));
  EXPECT_EQ(payments.GetItem(1).Log().Lines(), lines("01/04/2009", "100,000", "5,000", "1,250"));
  EXPECT_EQ(payments.GetItem(2).Log().Lines(), lines("01/07/2009", "120,000", "6,000", "1,500"));
  // The rent is back at its first level here, so a working carried over from the July occurrence
  // would show up as 120,000.
  EXPECT_EQ(payments.GetItem(3).Log().Lines(), lines("01/10/2009", "100,000", "5,000", "1,250"));
}

// Covers two ends of the range. A rate applied to a schedule with no area leaves the list empty
// rather than filled with zero payments. An amount that overflows must raise an error naming the
// cost and its due date, whether the share or the growth pushed it over.
TEST(CostCalculatorTest, ARateOnNoAreaOrAnUncountableAmountPaysNothingOrSaysWhich) {
  VAreaSchedule noArea;
  VRecurrence recurrence;
  Quarterly(recurrence, TRecurrenceAmount::Annual);
  auto dates = VCalcDates::CreateRecurring(recurrence, 0);
  VPaymentList payments;
  VCalcPayments::CreateRate(noArea, nullptr, 12.5)
      ->Calculate(*dates, payments, D(2008, 1, 1), D(2008, 12, 31));
  EXPECT_EQ(payments.Count(), 0);

  // Growing 1e306 % a year, a factor of about 1e304 a year, overflows within two years.
  VRateProfile explosive;
  // Starting in 2008 puts the payment of March 2010 two years on. One year's growth takes 1,000 to
  // about 1e307, which still fits; the second passes the limit of about 1.8e308.
  explosive.StartYear = 2008;
  for (int i = 0; i < explosive.GetCount(); ++i) explosive.SetRate(i, 1e306);
  struct OverflowCase {
    const char* name;
    const VRateProfile* growth;
    double amount;
    double share;
  };
  const OverflowCase cases[] = {{"amount", nullptr, 1e308, 10},  // 1e309 is no double
                                {"growth", &explosive, 1000, 1}};
  for (const OverflowCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto once = VCalcDates::CreateNonRecurring(D(2010, 3, 1), 0);
    auto overflowing = VCalcPayments::CreateAmount(c.growth, c.amount, c.share);
    // The error message quotes this text, so it must be set before Calculate runs.
    overflowing->Item = "the cost Repairs of Unit 1";
    try {
      overflowing->Calculate(*once, payments, D(2008, 1, 1), D(2010, 12, 31));
      // Reached when nothing was thrown. FAIL returns from the test, so a remaining case would not
      // run.
      FAIL() << "an amount beyond the range of numbers was paid";
    } catch (const EVError& error) {
      EXPECT_STREQ(error.what(),
                   "The amount of the cost Repairs of Unit 1 due on 01/03/2010 is too large to "
                   "work out");
    }
  }
}

// A rent-free start and a void at expiry, the void handled first: laid out, the row still
// holds both. Rent free 1/1 to 1/7/2008 spreads 6,000 over six months of 1,000; the void of
// 2011 over twelve of 500.
TEST(CostCalculatorTest, VoidCostsLandInTheirYearsWhateverOrderTheyAreFoundIn) {
  VRentalProfile profile;
  profile.AddRow(TRentEvent::RentFree, TRentBasis::Current, D(2008, 1, 1), Money());
  profile.AddRow(TRentEvent::LeaseStart, TRentBasis::Current, D(2008, 7, 1),
                 Money::FromDouble(20000));
  // The void runs from expiry on 1/1/2011 to the relet on 1/1/2012, which gives its twelve months.
  profile.AddRow(TRentEvent::ExpiryVoid, TRentBasis::Current, D(2011, 1, 1), Money());
  profile.AddRow(TRentEvent::Relet, TRentBasis::Current, D(2012, 1, 1), Money::FromDouble(20000));
  VVoidPeriod voids;
  voids.Include(TVoidPeriodKind::FinalVoid, true);
  voids.Include(TVoidPeriodKind::RentFree, true);
  auto dates = VCalcDates::CreateVoidPeriod(profile, voids);
  VRow row;
  VCalcPayments::CreateAmount(nullptr, 6000, 1)
      ->Calculate(*dates, row.Payments, D(2008, 1, 1), D(2013, 1, 1));
  // The calculator yields positive amounts; the sign is turned here so that the row shows a cost
  // as an outflow.
  row.Payments.Negate();
  // Confirms the premise of the test: the 2011 void heads the list although the 2008 one is
  // earlier. If the list came out in date order, the layout below would prove nothing about
  // unordered payments.
  EXPECT_EQ(DateText(row.Payments.GetItem(0).Date()), "01/01/2011");
  VDCFColumns columns;
  // Yearly columns up to 1/1/2013, a day that opens no column of its own, so there are five: 2008
  // to 2012.
  columns.Build(12, D(2008, 1, 1), D(2013, 1, 1));
  row.Layout(columns, kFirstValueColumn);
  // Six payments of 1,000 add up in 2008 and twelve of 500 in 2011, both -6,000; the years without
  // a void stay at 0.
  EXPECT_EQ(CellValues(row), (std::vector<double>{-6000, 0, 0, -6000, 0}));  // 2008 to 2012
}

}  // namespace
}  // namespace brantor

namespace brantor {
namespace {

// Every kind of calculator, grown and spread where it can be: without the working the
// payments are the same to the bit and explain nothing.
TEST(CostCalculatorTest, WithoutTheWorkingThePaymentsAreTheSameToTheBit) {
  VRateProfile growth;
  growth.StartYear = 2008;
  // Fills the whole profile with 3 %, so payments after the first year go through the growth
  // arithmetic, where a different order of operations could change the last bits.
  for (int i = 0; i < growth.GetCount(); ++i) growth.SetRate(i, 3);
  VRentalProfile profile;
  profile.AddRow(TRentEvent::LeaseStart, TRentBasis::Current, D(2005, 1, 1),
                 Money::FromDouble(100000));
  VAreaSchedule areas;
  areas.SetTotalArea(1000, 0);
  // Called twice to get two separate sets in the same order, so index k pairs calculators of the
  // same kind that differ in their Working setting alone.
  const auto calculators = [&] {
    std::vector<std::unique_ptr<VCalcPayments>> all;
    all.push_back(VCalcPayments::CreateAmount(&growth, 1200, 0.5));
    all.push_back(VCalcPayments::CreatePassingRent(profile, 5));
    all.push_back(VCalcPayments::CreateRentalValue(&growth, 80000, 2, D(2008, 1, 1)));
    all.push_back(VCalcPayments::CreateRate(areas, &growth, 12.5));
    return all;
  };
  std::vector<std::unique_ptr<VCalcPayments>> explaining = calculators();
  std::vector<std::unique_ptr<VCalcPayments>> bare = calculators();
  VRecurrence recurrence;
  Quarterly(recurrence, TRecurrenceAmount::Annual);
  for (std::size_t k = 0; k < bare.size(); ++k) {
    SCOPED_TRACE(k);
    // Has to be set before Calculate. The other set keeps its default, which the checks below
    // require to produce a log.
    bare[k]->Working = TWorking::Skipped;
    VPaymentList explained;
    VPaymentList unexplained;
    // Each run gets its own date calculator, so nothing one run might leave behind can reach the
    // other.
    explaining[k]->Calculate(*VCalcDates::CreateRecurring(recurrence, 3), explained, D(2008, 1, 1),
                             D(2010, 12, 31));
    bare[k]->Calculate(*VCalcDates::CreateRecurring(recurrence, 3), unexplained, D(2008, 1, 1),
                       D(2010, 12, 31));
    ASSERT_EQ(unexplained.Count(), explained.Count());
    // Two empty lists would have equal counts and skip the loop, so this makes sure there is
    // something to compare.
    ASSERT_GT(explained.Count(), 0);
    for (int i = 0; i < explained.Count(); ++i) {
      EXPECT_EQ(unexplained.GetItem(i).Date(), explained.GetItem(i).Date()) << i;
      // EXPECT_EQ on doubles allows no rounding difference, which is what the promise of identical
      // amounts needs.
      EXPECT_EQ(unexplained.GetItem(i).Amount(), explained.GetItem(i).Amount()) << i;
      EXPECT_FALSE(explained.GetItem(i).Log().IsEmpty()) << i;
      EXPECT_TRUE(unexplained.GetItem(i).Log().IsEmpty()) << i;
    }
  }
}

}  // namespace
}  // namespace brantor
