/*
 * Checks a payment list by adding payments, running one operation and reading the amounts, dates
 * and explanatory lines back in list order. Amounts often serve as tags, numbered as added, so
 * that a sorted list shows where each payment went. The valuation tests depend on call order: a
 * payment's PresentValue and FutureValue without arguments give back what an earlier calculation
 * left on it. The apportionment tests share a fixture of quarterly rents and compare the whole
 * explanation, line by line, as well as the figures.
 */
#include "engine/payments/payment_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/runtime/date_time.h"
#include "core/runtime/error.h"

namespace brantor {
namespace {

using Lines = std::vector<std::string>;

// The rule under each apportionment heading, compared exactly, so its length matters.
const std::string kDashes = "-----------------------------";

// Gives the amounts in list order, so that one comparison checks both the values and the places of
// the payments.
std::vector<double> Amounts(const VPaymentList& list) {
  std::vector<double> amounts;
  for (int i = 0; i < list.Count(); ++i) amounts.push_back(list.GetItem(i).Amount());
  return amounts;
}

std::vector<TDateTime> Dates(const VPaymentList& list) {
  std::vector<TDateTime> dates;
  for (int i = 0; i < list.Count(); ++i) dates.push_back(list.GetItem(i).Date());
  return dates;
}

// Passes only if the call throws an EVError with exactly this message. The failure is recorded
// right after the call, a point reached only when nothing was thrown; an exception of another type
// is not caught here and fails the test through the framework.
void ExpectRaises(const std::function<void()>& call, const std::string& message) {
  try {
    call();
    ADD_FAILURE() << message << " not raised";
  } catch (const EVError& e) {
    EXPECT_EQ(std::string(e.what()), message);
  }
}

TEST(PaymentListTest, AddFromCopiesDatesAndAmountsButNoLines) {
  VPaymentList source;
  source.AddPayment(EncodeDate(2007, 3, 25), 100).Log().Add("rent");
  source.AddPayment(EncodeDate(2007, 6, 24), -50);
  VPaymentList list;
  // Puts a zero payment first, so the copies must land after it, at 1 and 2, and the returned
  // pointer must be to the last of them.
  list.AddEmpty();
  VPayment* last = list.AddFrom(source);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(last, &list.GetItem(2));
  EXPECT_EQ(Amounts(list), (std::vector<double>{0, 100, -50}));
  EXPECT_EQ(list.GetItem(1).Date(), EncodeDate(2007, 3, 25));
  EXPECT_TRUE(list.GetItem(1).Log().IsEmpty());

  // With nothing to copy there is no last payment to point to, so the result is null and the list
  // stays as it was.
  const VPaymentList empty;
  EXPECT_EQ(list.AddFrom(empty), nullptr);
  EXPECT_EQ(list.Count(), 3);
}

TEST(PaymentListTest, RefusesNonFiniteAmountsAndBadIndexes) {
  VPaymentList list;
  VPayment& payment = list.AddPayment(EncodeDate(2007, 1, 1), 10);
  ExpectRaises([&] { list.AddPayment(EncodeDate(2007, 1, 1), 1 / 0.0); },
               "Payment amount is not a finite number");
  ExpectRaises([&] { payment.SetAmount(std::numeric_limits<double>::quiet_NaN()); },
               "Payment amount is not a finite number");
  // A refused call must change nothing: the payment keeps its 10 and the infinite one was not
  // added.
  EXPECT_EQ(payment.Amount(), 10);
  EXPECT_EQ(list.Count(), 1);
  ExpectRaises([&] { list.GetItem(1); }, "List index out of bounds (1)");
  ExpectRaises([&] { list.Delete(-1); }, "List index out of bounds (-1)");
}

TEST(PaymentListTest, NegateAndShiftInAdvance) {
  VPaymentList list;
  const std::vector<TDateTime> dates = {EncodeDate(2007, 3, 25), EncodeDate(2007, 6, 24),
                                        EncodeDate(2007, 9, 29)};
  for (int i = 0; i < 3; ++i) {
    // Tags the payments a, b and c, so that the shift can be followed in the lines as well as the
    // amounts.
    list.AddPayment(dates[i], i + 1).Log().Add(std::string(1, static_cast<char>('a' + i)));
  }
  // Each payment takes the amount and lines of the one after it while the dates stay put. The last
  // has none after it and keeps its own, so 1, 2, 3 becomes 2, 3, 3.
  list.ShiftInAdvance();
  EXPECT_EQ(Amounts(list), (std::vector<double>{2, 3, 3}));
  EXPECT_EQ(Dates(list), dates);
  EXPECT_EQ(list.GetItem(0).Log().Lines(), Lines{"b"});
  EXPECT_EQ(list.GetItem(1).Log().Lines(), Lines{"c"});
  EXPECT_EQ(list.GetItem(2).Log().Lines(), Lines{"c"});
  list.Negate();
  EXPECT_EQ(Amounts(list), (std::vector<double>{-2, -3, -3}));
}

// Times of day do not count: payments on the same day keep their order.
TEST(PaymentListTest, SortByDateComparesWholeDays) {
  VPaymentList list;
  list.AddPayment(39000.7, 1);
  list.AddPayment(39001.0, 2);
  list.AddPayment(39000.2, 3);
  list.AddPayment(38999.9, 4);
  list.AddPayment(39000.0, 5);
  list.SortByDate();
  // Amounts 1, 3 and 5 all fall on day 39000 and stay in the order added, though their times run
  // 0.7, 0.2, 0.0.
  EXPECT_EQ(Amounts(list), (std::vector<double>{4, 1, 3, 5, 2}));
}

// A total row takes in one row after another, each in date order: runs, of any number, with
// days shared between them. A payment keeps its place among those on its day.
TEST(PaymentListTest, SortByDateKeepsTheOrderOfEqualDaysAcrossRuns) {
  // The days of the payments in the order added, and the amounts expected after sorting.
  struct Case {
    std::vector<TDateTime> days;  // the amounts are 1, 2, 3... in this order
    std::vector<double> sorted;
  };
  // In the first case the runs are 3 5 5, 1 5 and 2 3 5. Day 1 holds payment 4, day 2 payment 6,
  // day 3 payments 1 and 7, and day 5 payments 2, 3, 5 and 8, which gives the order shown. The
  // next case adds a fourth run of one payment, and the last two are a list wholly in reverse and
  // one already in order.
  const Case cases[] = {
      {{3, 5, 5, 1, 5, 2, 3, 5}, {4, 6, 1, 7, 2, 3, 5, 8}},        // three runs
      {{3, 5, 5, 1, 5, 2, 3, 5, 4}, {4, 6, 1, 7, 9, 2, 3, 5, 8}},  // four
      {{2, 1, 2}, {2, 1, 3}},
      {{5, 4, 3, 2, 1}, {5, 4, 3, 2, 1}},
      {{1, 1, 2}, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    VPaymentList list;
    for (std::size_t i = 0; i < c.days.size(); ++i) {
      list.AddPayment(39000 + c.days[i], static_cast<double>(i + 1));
    }
    list.SortByDate();
    EXPECT_EQ(Amounts(list), c.sorted) << c.days.size() << " payments";
  }
}

// Whether the days lie close together against the number of payments (a total row) or far
// apart (a single row with a stray payment), the order is the one a stable sort by whole day
// gives, times of day and all.
TEST(PaymentListTest, SortByDateGivesTheStableOrderWhateverTheSpreadOfDays) {
  // With 200 payments, a spread of 3 puts many on each day, while 40000 leaves most days between
  // them empty.
  for (const int spread : {3, 40, 400, 40000}) {
    VPaymentList list;
    std::vector<std::pair<TDateTime, double>> expected;
    std::uint32_t seed = 12345;
    for (int i = 0; i < 200; ++i) {
      // Unsigned arithmetic wraps round on overflow, so the same dates come up on each run and a
      // failure can be repeated.
      seed = seed * 1103515245u + 12345u;
      // The shift leaves at most 24 bits, so the cast to int cannot turn negative and the
      // remainder stays from 0 to spread - 1. Quarters of a day are exact in binary, so the dates
      // can be compared for equality.
      const TDateTime date = 39000 + static_cast<int>(seed >> 8) % spread + (i % 4) * 0.25;
      list.AddPayment(date, i);
      expected.emplace_back(date, i);
    }
    // The reference order: only whole days are compared, so payments on one day keep the order
    // added, whatever their times.
    std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) {
      return std::trunc(a.first) < std::trunc(b.first);
    });
    list.SortByDate();
    std::vector<std::pair<TDateTime, double>> sorted;
    for (int i = 0; i < list.Count(); ++i) {
      sorted.emplace_back(list.GetItem(i).Date(), list.GetItem(i).Amount());
    }
    EXPECT_EQ(sorted, expected) << "days spread over " << spread;
  }
}

// A cash flow is its net income in day order with a few payments after it: the few take their
// places among the rest as a stable sort by whole day puts them, lines and all.
TEST(PaymentListTest, SortByDatePutsAFewPaymentsAfterAListInOrderInTheirPlaces) {
  VPaymentList list;
  std::vector<std::pair<TDateTime, double>> expected;
  // Feeds the list and the reference alike, so the two start from the same payments in the same
  // order.
  const auto add = [&](TDateTime date, double amount) {
    list.AddPayment(date, amount);
    expected.emplace_back(date, amount);
  };
  // Integer division puts two payments on each day, at midnight and at noon, from day 39000 to
  // 39019; amounts 10 and 11 are the pair on day 39005.
  for (int i = 0; i < 40; ++i) add(39000 + i / 2 + (i % 2) * 0.5, i);
  add(39005.9, 100);  // ties with 10 and 11, after them
  add(38990, 101);    // before all
  add(39005.1, 102);  // ties too, after 100
  add(39100, 103);    // after all
  // Item 40 is still the payment of 100 here, before the sort; its line must be found with it
  // afterwards.
  list.GetItem(40).Log().Add("tied");
  std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) {
    return std::trunc(a.first) < std::trunc(b.first);
  });
  list.SortByDate();
  std::vector<std::pair<TDateTime, double>> sorted;
  for (const VPayment& payment : list.Items())
    sorted.emplace_back(payment.Date(), payment.Amount());
  EXPECT_EQ(sorted, expected);
  EXPECT_EQ(list.GetItem(0).Amount(), 101);
  // Payment 101 takes the first place and moves the rest up by one, so amounts 0 to 11 fill places
  // 1 to 12 and 100 comes next, at 13.
  EXPECT_EQ(list.GetItem(13).Amount(), 100);
  EXPECT_EQ(list.GetItem(13).Log().Lines(), Lines{"tied"});
  EXPECT_EQ(list.GetItem(14).Amount(), 102);
}

// The lines of a payment go with it to its place.
TEST(PaymentListTest, SortByDateMovesEachPaymentWithItsLines) {
  // The payment added first has the latest date, either two days after the earliest or almost ten
  // thousand, and the result must be the same. The payment without lines must not pick up those of
  // the place it moves to.
  for (const TDateTime last : {39003.0, 49000.0}) {
    VPaymentList list;
    list.AddPayment(last, 1).Log().Add("last");
    list.AddPayment(39001, 2);
    list.AddPayment(39002, 3).Log().Add("middle");
    list.SortByDate();
    EXPECT_EQ(Amounts(list), (std::vector<double>{2, 3, 1}));
    EXPECT_TRUE(list.GetItem(0).Log().IsEmpty());
    EXPECT_EQ(list.GetItem(1).Log().Lines(), Lines{"middle"});
    EXPECT_EQ(list.GetItem(2).Log().Lines(), Lines{"last"});
  }
}

// Intervals are in days between neighbours, and 0 with fewer than two payments. From 25 March to
// 24 June is 91 days, from 24 June to 29 September 97.
TEST(PaymentListTest, Intervals) {
  VPaymentList list;
  EXPECT_EQ(list.FirstInterval(), 0);
  list.AddPayment(EncodeDate(2007, 3, 25), 1);
  EXPECT_EQ(list.LastInterval(), 0);
  list.AddPayment(EncodeDate(2007, 6, 24), 1);
  list.AddPayment(EncodeDate(2007, 9, 29), 1);
  EXPECT_EQ(list.FirstInterval(), 91);
  EXPECT_EQ(list.LastInterval(), 97);
}

// A year either side of the base date discounts by one year: time is measured both ways.
TEST(PaymentListTest, PresentAndFutureValues) {
  const TDateTime base = EncodeDate(2007, 1, 1);
  VPaymentList list;
  list.AddPayment(EncodeDate(2006, 1, 1), 110);
  list.AddPayment(EncodeDate(2008, 1, 1), 110);
  list.AddPayment(EncodeDate(2009, 1, 1), -121);
  EXPECT_NEAR(list.GetItem(0).PresentValue(base, 0.1), 100, 1e-9);
  // Without arguments it gives back the value worked out by the call before.
  EXPECT_NEAR(list.GetItem(0).PresentValue(), 100, 1e-9);
  // The sum is 110 / 1.1 + 110 / 1.1 - 121 / 1.21 = 100. It also leaves each payment its own
  // present value, which the checks on items 1 and 2 read back.
  EXPECT_NEAR(list.DiscountedSum(base, 0.1), 100, 1e-9);
  EXPECT_NEAR(list.GetItem(1).PresentValue(), 100, 1e-9);
  EXPECT_NEAR(list.GetItem(2).PresentValue(), -100, 1e-9);
  // Outflows are given as a positive total, here the 100 that the payment of -121 is worth at the
  // base date.
  EXPECT_NEAR(list.DiscountedOutflows(base, 0.1), 100, 1e-9);
  // To 1/1/2009: three years for the 2006 payment, one for the 2008 one; outgoings left out.
  EXPECT_NEAR(list.CompoundedInflows(EncodeDate(2009, 1, 1), 0.1), 110 * 1.1 * 1.1 * 1.1 + 121,
              1e-9);
  // Left by CompoundedInflows above: 110 x 1.1 for one year. An outgoing payment is left out of
  // that sum and reads 0.
  EXPECT_NEAR(list.GetItem(1).FutureValue(), 121, 1e-9);
  EXPECT_EQ(list.GetItem(2).FutureValue(), 0);
}

// Payments on one date, in a row or not, each get that date's factor; outgoings and incomings
// are each taken alone.
TEST(PaymentListTest, PaymentsOnOneDateShareItsFactor) {
  const TDateTime base = EncodeDate(2007, 1, 1);
  const TDateTime nextYear = EncodeDate(2008, 1, 1);
  VPaymentList list;
  // The date changes and comes back, so a factor kept from the payment before would be wrong if it
  // were not renewed: payments at the base date have a factor of 1, those a year later 1 / 1.1.
  for (const auto& [date, amount] : std::vector<std::pair<TDateTime, double>>{
           {nextYear, 110}, {nextYear, -220}, {base, 50}, {nextYear, 330}, {base, -10}}) {
    list.AddPayment(date, amount);
  }
  EXPECT_NEAR(list.DiscountedSum(base, 0.1), 100 - 200 + 50 + 300 - 10, 1e-9);
  const std::vector<double> presentValues{100, -200, 50, 300, -10};
  for (int i = 0; i < list.Count(); ++i) {
    EXPECT_NEAR(list.GetItem(i).PresentValue(), presentValues[static_cast<std::size_t>(i)], 1e-9);
  }
  // The outgoings alone: 220 / 1.1 + 10 = 210.
  EXPECT_NEAR(list.DiscountedOutflows(base, 0.1), 210, 1e-9);
  // Compounding to the later date leaves 110 and 330 as they are and gives 50 one year's growth,
  // 55.
  EXPECT_NEAR(list.CompoundedInflows(nextYear, 0.1), 110 + 50 * 1.1 + 330, 1e-9);
}

// Expected rates are closed forms, or (marked) roots found with a separate bisection in python3
// to machine precision, with years counted from 1/1/2007 as whole years and months / 12.
TEST(PaymentListTest, InternalRateOfReturn) {
  // The payments of a stream, in the order added, and the rate expected from it.
  struct Case {
    const char* name;
    std::vector<std::pair<TDateTime, double>> payments;
    double irr;  // not a number where no rate in range solves
  };
  const double none = std::numeric_limits<double>::quiet_NaN();
  const TDateTime y2007 = EncodeDate(2007, 1, 1);
  const TDateTime y2008 = EncodeDate(2008, 1, 1);
  // The large stream is the small one times 10,000 and must give the same rate, so the solution
  // cannot lean on the size of the amounts. Borrowed money has the signs the other way round and
  // the same rate too. Turning 1 into 2,000 within a year would need 199,900 %, beyond the top of
  // the range, and a stream whose amounts all have one sign, or are all zero, has no rate.
  const std::vector<Case> cases = {
      {"small stream", {{y2007, -100}, {y2008, 110}}, 0.1},
      {"large stream", {{y2007, -1000000}, {y2008, 1100000}}, 0.1},
      {"a loss", {{y2007, -100}, {y2008, 90}}, -0.1},
      {"half lost", {{y2007, -100}, {y2008, 50}}, -0.5},
      {"almost all lost", {{y2007, -100}, {y2008, 1}}, -0.99},
      // 100 x 0.01^150: discounting at rates just below -99 % underflows over 150 years.
      {"almost all lost over 150 years", {{y2007, -100}, {EncodeDate(2157, 1, 1), 1e-298}}, -0.99},
      {"money borrowed", {{y2007, 100}, {y2008, -110}}, 0.1},
      // 700 x^2 + 500 x - 1000 = 0 with x = 1 / (1 + irr).
      {"two years",
       {{y2007, -1000}, {y2008, 500}, {EncodeDate(2009, 1, 1), 700}},
       1400 / (std::sqrt(500.0 * 500 + 4 * 700 * 1000) - 500) - 1},
      {"several payments (python3)",
       {{y2007, -250000},
        {EncodeDate(2007, 7, 1), 12000},
        {EncodeDate(2008, 4, 1), 15000},
        {EncodeDate(2009, 10, 1), 18000},
        {EncodeDate(2011, 1, 1), 270000}},
       0.06559853330553522},
      {"payments sharing dates", {{y2007, -60}, {y2007, -40}, {y2008, 50}, {y2008, 60}}, 0.1},
      {"a loss on shared dates", {{y2007, -50}, {y2007, -50}, {y2008, 45}, {y2008, 45}}, -0.1},
      {"a date again after another", {{y2008, 60}, {y2007, -100}, {y2008, 50}}, 0.1},
      {"above 100,000 %", {{y2007, -1}, {y2008, 2000}}, none},
      {"never costs anything", {{y2007, 100}, {y2008, 50}}, none},
      {"never earns anything", {{y2007, -100}, {y2008, -50}}, none},
      {"all zero", {{y2007, 0}, {y2008, 0}}, none},
      {"empty", {}, none},
  };
  for (const Case& c : cases) {
    VPaymentList list;
    for (const auto& [date, amount] : c.payments) list.AddPayment(date, amount);
    // Time is counted from this date and not from the first payment, which in one case is the
    // later of two.
    const double irr = list.InternalRateOfReturn(y2007);
    // Not-a-number equals nothing, itself included, so a missing rate has to be tested for and
    // cannot be compared.
    if (std::isnan(c.irr))
      EXPECT_TRUE(std::isnan(irr)) << c.name << ": " << irr;
    else
      EXPECT_NEAR(irr, c.irr, 1e-9) << c.name;
  }
}

TEST(PaymentListTest, ModifiedIRR) {
  const TDateTime from = EncodeDate(2007, 1, 1);
  const TDateTime to = EncodeDate(2009, 1, 1);
  // The ratio over the years between the dates: (121 / 100) ^ (1 / 2) - 1 = 0.1. The dates may
  // come in either order.
  EXPECT_NEAR(VPaymentList::ModifiedIRR(from, to, 121, 100), 0.1, 1e-12);
  EXPECT_NEAR(VPaymentList::ModifiedIRR(to, from, 121, 100), 0.1, 1e-12);
  // Nothing back for 100 paid is -100 %; nothing paid out, no time or a negative ratio has no rate.
  EXPECT_NEAR(VPaymentList::ModifiedIRR(from, to, 0, 100), -1, 1e-12);
  EXPECT_TRUE(std::isnan(VPaymentList::ModifiedIRR(from, to, 121, 0)));
  EXPECT_TRUE(std::isnan(VPaymentList::ModifiedIRR(from, from, 121, 100)));
  EXPECT_TRUE(std::isnan(VPaymentList::ModifiedIRR(from, to, -121, 100)));
}

// Quarterly rent of 25,000 on the English quarter days, one date either side of the period.
class ApportionTest : public ::testing::Test {
 protected:
  // Appends to the list. Each test gets a fresh fixture with an empty list, but one that fills it
  // again within a loop must clear it first.
  void Fill(const std::vector<TDateTime>& dates) {
    for (TDateTime date : dates) list.AddPayment(date, 25000);
  }
  void FillYear() { Fill({mar25, jun24, sep29, dec25, EncodeDate(2008, 3, 25)}); }

  const TDateTime mar25 = EncodeDate(2007, 3, 25);
  const TDateTime jun24 = EncodeDate(2007, 6, 24);
  const TDateTime sep29 = EncodeDate(2007, 9, 29);
  const TDateTime dec25 = EncodeDate(2007, 12, 25);
  // This is 54 days before 24/6/2007, and 1/11/2007 is 33 days after 29/9/2007. Neither is a
  // payment date, so each cuts a period in two.
  const TDateTime may1 = EncodeDate(2007, 5, 1);
  const TDateTime nov1 = EncodeDate(2007, 11, 1);
  // 25,000 x 4 x 54 / 365 and 25,000 x 4 x 33 / 365.
  const double startShare = 14794.520547945205;
  const double exitShare = 9041.09589041096;
  VPaymentList list;
};

TEST_F(ApportionTest, StartInAdvanceMovesThePaymentBeforeTheStartOntoIt) {
  FillYear();
  // A payment that already has lines gets the explanation after them, with an empty line between;
  // one without lines starts straight at the heading.
  list.GetItem(0).Log().Add("Earlier line");
  // Rent in advance pays for the time that follows, so the payment of 25/3 covers the start on
  // 1/5. It is kept, moved to the start and cut to the 54 days up to 24/6: 54 / 365 x 4 = 0.5918
  // of 25,000, or 14,795.
  list.ApportionStart(4, true, may1);
  ASSERT_EQ(list.Count(), 5);
  EXPECT_EQ(list.GetItem(0).Date(), may1);
  EXPECT_NEAR(list.GetItem(0).Amount(), startShare, 1e-9);
  EXPECT_EQ(list.GetItem(1).Amount(), 25000);
  EXPECT_EQ(list.GetItem(0).Log().Lines(),
            (Lines{"Earlier line", "", "Start Apportionment - Advance", kDashes,
                   "First advance payment of 25,000 at 24/06/2007 occurs 54 days after the start",
                   "Portion for year = 0.14795 (Days/365)",
                   "4 payments per year, so portion for period = 0.5918",
                   "Pre-start advance payment of 25,000 for 54 days = 14,795",
                   "Advance payment date adjusted to start date"}));
  EXPECT_TRUE(list.GetItem(1).Log().IsEmpty());
}

TEST_F(ApportionTest, StartInArrearsDropsThePaymentBeforeTheStart) {
  FillYear();
  // Rent in arrears pays for the time before it, so the payment of 24/6 is the one cut to 54 days,
  // on its own date, and that of 25/3 goes.
  list.ApportionStart(4, false, may1);
  ASSERT_EQ(list.Count(), 4);
  EXPECT_EQ(list.GetItem(0).Date(), jun24);
  EXPECT_NEAR(list.GetItem(0).Amount(), startShare, 1e-9);
  EXPECT_EQ(list.GetItem(0).Log().Lines(),
            (Lines{"Start Apportionment - Arrears", kDashes,
                   "First arrears payment of 25,000 at 24/06/2007 occurs 54 days after the start",
                   "Portion for year = 0.14795 (Days/365)",
                   "4 payments per year, so portion for period = 0.5918",
                   "Payment of 25,000 for 54 days = 14,795"}));
}

TEST_F(ApportionTest, ExitInAdvanceCutsTheLastPaymentBeforeTheExit) {
  Fill({mar25, jun24, sep29, dec25});
  // The payment of 29/9 pays forward past the exit, so it is cut to its first 33 days: 33 / 365 x
  // 4 = 0.3616 of 25,000, or 9,041. The one of 25/12 falls after the exit and goes.
  list.ApportionExit(4, true, nov1);
  EXPECT_EQ(Dates(list), (std::vector<TDateTime>{mar25, jun24, sep29}));
  EXPECT_NEAR(list.GetItem(2).Amount(), exitShare, 1e-9);
  EXPECT_EQ(list.GetItem(2).Log().Lines(),
            (Lines{"Exit Apportionment - Advance", kDashes,
                   "Final advance payment of 25,000 at 29/09/2007 occurs 33 days before exit",
                   "Portion for year = 0.09041 (Days/365)",
                   "4 payments per year, so portion for period = 0.3616",
                   "Payment for 33 days = 9,041"}));
}

TEST_F(ApportionTest, ExitInArrearsMovesThePaymentAfterTheExitOntoIt) {
  Fill({mar25, jun24, sep29, dec25});
  // In arrears the period from 29/9 is paid for on 25/12, after the exit, so that payment is cut
  // to 33 days and brought back to 1/11, while the one of 29/9 stays whole. The lines go on the
  // moved payment but name 29/09/2007, the date the days are counted from.
  list.ApportionExit(4, false, nov1);
  EXPECT_EQ(Dates(list), (std::vector<TDateTime>{mar25, jun24, sep29, nov1}));
  EXPECT_NEAR(list.GetItem(3).Amount(), exitShare, 1e-9);
  EXPECT_EQ(list.GetItem(2).Amount(), 25000);
  EXPECT_EQ(list.GetItem(3).Log().Lines(),
            (Lines{"Exit Apportionment - Arrears", kDashes,
                   "Final arrears payment of 25,000 at 29/09/2007 is for 33 days before exit",
                   "Portion for year = 0.09041 (Days/365)",
                   "4 payments per year, so portion for period = 0.3616",
                   "Post-exit arrears payment of 25,000 for 33 days = 9,041",
                   "Arrears payment date adjusted to exit date"}));
}

TEST_F(ApportionTest, StartOnAPaymentDateOnlyDropsPayments) {
  // Compared letter for letter, hyphen included; the exit message spells the same word without
  // one.
  const std::string line = "No start apportionment since first payment co-incides with start date";
  struct Case {
    bool advance;
    std::vector<TDateTime> remaining;
  };
  // A payment on the start date itself is kept in advance, since it pays for the time after the
  // start, and dropped in arrears, since it pays for the time before.
  for (const Case& c : {Case{true, {jun24, sep29, dec25}}, Case{false, {sep29, dec25}}}) {
    list.Clear();
    Fill({mar25, jun24, sep29, dec25});
    list.ApportionStart(4, c.advance, jun24);
    EXPECT_EQ(Dates(list), c.remaining) << c.advance;
    EXPECT_EQ(Amounts(list), std::vector<double>(c.remaining.size(), 25000)) << c.advance;
    // The note goes on the first payment that remains, whichever that is.
    EXPECT_EQ(list.GetItem(0).Log().Lines(), Lines{line}) << c.advance;
  }
}

TEST_F(ApportionTest, ExitOnAPaymentDateOnlyDropsPayments) {
  const std::string line = "No exit apportionment since last payment coincides with exit date";
  struct Case {
    bool advance;
    std::vector<TDateTime> remaining;
  };
  // The reverse of the start: a payment on the exit date is kept in arrears, as it settles the
  // time just ended, and dropped in advance, as it would pay for time after the exit.
  for (const Case& c : {Case{false, {mar25, jun24, sep29}}, Case{true, {mar25, jun24}}}) {
    list.Clear();
    Fill({mar25, jun24, sep29, dec25});
    list.ApportionExit(4, c.advance, sep29);
    EXPECT_EQ(Dates(list), c.remaining) << c.advance;
    EXPECT_EQ(Amounts(list), std::vector<double>(c.remaining.size(), 25000)) << c.advance;
    // Here the note goes on the last payment that remains.
    EXPECT_EQ(list.GetItem(list.Count() - 1).Log().Lines(), Lines{line}) << c.advance;
  }
}

// With only the two dates around a coinciding start or exit, nothing is left to explain.
TEST_F(ApportionTest, ShortListsAreLeftAloneOrEmptied) {
  // A single payment is not apportioned: both calls leave its date and its lines as they were.
  for (bool advance : {true, false}) {
    list.Clear();
    Fill({jun24});
    list.ApportionStart(4, advance, may1);
    list.ApportionExit(4, advance, may1);
    EXPECT_EQ(Dates(list), std::vector<TDateTime>{jun24});
    EXPECT_TRUE(list.GetItem(0).Log().IsEmpty());
  }
  list.Clear();
  Fill({mar25, jun24});
  // In arrears the payment on the start date goes along with the one before it, so both are
  // dropped.
  list.ApportionStart(4, false, jun24);
  EXPECT_EQ(list.Count(), 0);
  // No clearing is needed, as the call above has just emptied the list.
  Fill({mar25, jun24});
  // In advance an exit on the first date drops that payment and the later one.
  list.ApportionExit(4, true, mar25);
  EXPECT_EQ(list.Count(), 0);
}

}  // namespace
}  // namespace brantor
