/*
 * Checks the payments that VRentGenerator2 makes from a rental profile: their dates, their amounts
 * to the penny and the explanation lines kept with them. A test adjusts the fixture's profile and
 * rentReceived, calls Generate, then compares the fixture's payments list with figures worked out
 * by hand. The generator appends to that list, so a test that wants a second, separate stream
 * clears it first. Rents are yearly in the profile and per payment in the results: 100,000 a year
 * reads as 25,000 a quarter. The later tests cover refused input and what a refusal leaves in the
 * list.
 */
#include "engine/rents/rent_generator2.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/rents/rent_fixture.h"
#include "support/expect_error.h"

namespace brantor {
namespace {

using testing::ExpectError;
using testing::PaymentFacts;
using Lines = std::vector<std::string>;

class RentGenerator2Test : public testing::RentFixture {
 protected:
  // Builds a new generator for each call, so state passes from one call to the next only through
  // the fixture's members. Advance stays set on rentReceived afterwards, and payments keeps
  // whatever it already held.
  void Generate(bool advance, TDateTime startDate, TDateTime endDate, bool reviews = true,
                bool startExit = true) {
    rentReceived.Advance = advance;
    VRentGenerator2(profile).Generate(rentReceived, payments, startDate, endDate, reviews,
                                      startExit);
  }
  // The reference points into the payment's own log, so it has to be read before payments is
  // cleared or generated again.
  const Lines& LinesOf(int index) const { return payments.GetItem(index).Log().Lines(); }
};

// A rent change added to the profile after its lease start. Amount is a yearly rent, so 120,000
// here shows up as 30,000 in a quarterly payment.
struct Change {
  TRentEvent Event;
  TDateTime Date;
  double Amount;
};

// Each case runs from 1/1/2007 on the English Traditional quarter days (25/3, 24/6, 29/9, 25/12);
// the amounts were worked out by hand from the days of each quarter.
TEST_F(RentGenerator2Test, QuarterlyRentInAdvanceAndInArrears) {
  // The two flags go straight to Generate: reviews shares a quarter between the old and the new
  // rent, startExit cuts the first and last payments to the days inside the lease. The expected
  // payments are in list order.
  struct Case {
    std::string name;
    bool advance;
    std::vector<Change> changes;
    TDateTime end;
    bool reviews;
    bool startExit;
    std::vector<PaymentFacts> expected;
  };
  // The wording tells the direction of payment: "due" looks forward over the period an advance
  // payment covers, "occurred" looks back over the period an arrears payment closes.
  const std::string due = "No review due, using 25,000";
  const std::string occurred = "No review occurred, using 25,000";
  const std::string due30 = "No review due, using 30,000";
  const std::string occurred30 = "No review occurred, using 30,000";
  // With reviews off, the quarter holding the review is charged wholly at the new rent: 30,000 for
  // 25/3 to 24/6, where apportioning would give 27,967.03.
  const std::string notActive = "Review apportionment not active, using 30,000";
  const std::string ended = "Cashflow has ended by 25/12/2007, using 25,000";
  const Change review{TRentEvent::Review, may1, 120000};
  // Falls after the 30/11 end used below but before the next payment date of 25/12, so it lies in
  // the last quarter without belonging to the lease. Taking it into account would change the
  // 17,816.09 expected there.
  const Change lateReview{TRentEvent::Review, Date(1, 12), 120000};
  // 25,000 x 83/90 from 1/1 to 25/3; 6 days of the 91 from 25/12 to 25/3/2008.
  const double firstQuarter = 23055.56;
  // With startExit on, a payment dated outside the lease is moved to its edge: in advance
  // 25/12/2006 becomes 1/1/2007, in arrears 25/3/2008 becomes 31/12/2007. After a review the last
  // days are charged at the new rent: 30,000 x 6/91 = 1,978.02. With startExit off, those outer
  // payments keep both their date and their full amount.
  const std::vector<Case> cases = {
      {"flat, advance",
       true,
       {},
       dec31,
       true,
       true,
       {{jan1, firstQuarter, due},
        {Date(25, 3), 25000, due},
        {Date(24, 6), 25000, due},
        {Date(29, 9), 25000, due},
        {Date(25, 12), 1648.35, due}}},
      {"flat, arrears",
       false,
       {},
       dec31,
       true,
       true,
       {{Date(25, 3), firstQuarter, occurred},
        {Date(24, 6), 25000, occurred},
        {Date(29, 9), 25000, occurred},
        {Date(25, 12), 25000, occurred},
        {dec31, 1648.35, occurred}}},
      // Without start and end apportionment the payment for the period holding the start is
      // kept in advance, the one for the period holding the end in arrears.
      {"flat, advance, no start or end apportionment",
       true,
       {},
       dec31,
       true,
       false,
       {{Date(25, 12, 2006), 25000, due},
        {Date(25, 3), 25000, due},
        {Date(24, 6), 25000, due},
        {Date(29, 9), 25000, due},
        {Date(25, 12), 25000, due}}},
      {"flat, arrears, no start or end apportionment",
       false,
       {},
       dec31,
       true,
       false,
       {{Date(25, 3), 25000, occurred},
        {Date(24, 6), 25000, occurred},
        {Date(29, 9), 25000, occurred},
        {Date(25, 12), 25000, occurred},
        {Date(25, 3, 2008), 25000, occurred}}},
      // (37 x 25,000 + 54 x 30,000) / 91 for the quarter 25/3 to 24/6.
      {"review, advance",
       true,
       {review},
       dec31,
       true,
       true,
       {{jan1, firstQuarter, due},
        {Date(25, 3), 27967.03, "Payments in advance."},
        {Date(24, 6), 30000, due30},
        {Date(29, 9), 30000, due30},
        {Date(25, 12), 1978.02, due30}}},
      {"review, arrears",
       false,
       {review},
       dec31,
       true,
       true,
       {{Date(25, 3), firstQuarter, occurred},
        {Date(24, 6), 27967.03, "Payments in arrears."},
        {Date(29, 9), 30000, occurred30},
        {Date(25, 12), 30000, occurred30},
        {dec31, 1978.02, occurred30}}},
      {"review not apportioned, advance",
       true,
       {review},
       dec31,
       false,
       true,
       {{jan1, firstQuarter, due},
        {Date(25, 3), 30000, notActive},
        {Date(24, 6), 30000, due30},
        {Date(29, 9), 30000, due30},
        {Date(25, 12), 1978.02, due30}}},
      {"review not apportioned, arrears",
       false,
       {review},
       dec31,
       false,
       true,
       {{Date(25, 3), firstQuarter, occurred},
        {Date(24, 6), 30000, notActive},
        {Date(29, 9), 30000, occurred30},
        {Date(25, 12), 30000, occurred30},
        {dec31, 1978.02, occurred30}}},
      // The lease ends on 30/11, before the next payment date: the review of 1/12 is left out
      // and 62 days of the 87 from 29/9 to 25/12 are paid.
      {"cashflow ended, advance",
       true,
       {lateReview},
       Date(30, 11),
       true,
       true,
       {{jan1, firstQuarter, due},
        {Date(25, 3), 25000, due},
        {Date(24, 6), 25000, due},
        {Date(29, 9), 17816.09, ended}}},
      {"cashflow ended, arrears",
       false,
       {lateReview},
       Date(30, 11),
       true,
       true,
       {{Date(25, 3), firstQuarter, occurred},
        {Date(24, 6), 25000, occurred},
        {Date(29, 9), 25000, occurred},
        {Date(30, 11), 17816.09, ended}}},
      // A lease inside one quarter is paid for its own 30 days of the 90.
      {"one month, advance", true, {}, Date(31, 1), true, true, {{jan1, 8333.33, due}}},
      {"one month, arrears",
       false,
       {},
       Date(31, 1),
       true,
       true,
       {{Date(31, 1), 8333.33, occurred}}},
  };
  for (const Case& c : cases) {
    // Clearing also removes the lease start added by the fixture's constructor, so it is put back
    // before the case's own changes. Without the clear, a review from one case would still be in
    // force in the next.
    profile.Clear();
    AddChange(TRentEvent::LeaseStart, Date(1, 1, 2000), 100000);
    for (const Change& change : c.changes) AddChange(change.Event, change.Date, change.Amount);
    payments.Clear();
    Generate(c.advance, jan1, c.end, c.reviews, c.startExit);
    testing::ExpectPayments(payments, c.expected, c.name);
  }
}

// The log shows whole pounds while the payment keeps its pence: 25,000 x 83/90 is 23,055.56 and
// reads as 23,056. The expected lines also fix their order, from the rent chosen, through the day
// counts, to any change of date.
TEST_F(RentGenerator2Test, ExplainsTheStartAndEndApportionment) {
  Generate(true, jan1, dec31);
  ASSERT_EQ(payments.Count(), 5);
  // The first advance payment belongs to the period from 25/12/2006. Seven of its 90 days come
  // before the start, leaving 83, and since its date precedes the lease it ends with a line about
  // moving to 1/1.
  EXPECT_EQ(LinesOf(0),
            (Lines{"No review due, using 25,000", "Payments in advance.",
                   "Apportioning payment prior to start at 25/12/2006 of 25,000",
                   "First Period: 25/12/2006 to 25/03/2007 = 90 days",
                   "83 days rent from 01/01/2007 to 25/03/2007", "Payment apportioned to 23,056",
                   "Payment date adjusted to that of start date, 01/01/2007"}));
  // The payment of 25/12/2007 already lies inside the lease, so its amount is cut but there is no
  // line about adjusting the date.
  EXPECT_EQ(LinesOf(4),
            (Lines{"No review due, using 25,000", "Payments in advance.",
                   "Apportioning payment prior to end date at 25/12/2007 of 25,000",
                   "Final Period: 25/12/2007 to 25/03/2008 = 91 days",
                   "6 days rent from 25/12/2007 to 31/12/2007", "Payment apportioned to 1,648"}));

  payments.Clear();
  Generate(false, jan1, dec31);
  ASSERT_EQ(payments.Count(), 5);
  // In arrears the first payment falls on 25/3, after the start, so it keeps its date; the last
  // one below is the payment that moves, from 25/3/2008 back to the end date.
  EXPECT_EQ(LinesOf(0),
            (Lines{"No review occurred, using 25,000", "Payments in arrears.",
                   "Apportioning payment following start at 25/03/2007 of 25,000",
                   "First Period: 25/12/2006 to 25/03/2007 = 90 days",
                   "83 days rent from 01/01/2007 to 25/03/2007", "Payment apportioned to 23,056"}));
  EXPECT_EQ(LinesOf(4),
            (Lines{"No review occurred, using 25,000", "Payments in arrears.",
                   "Apportioning payment following end date at 25/03/2008 of 25,000",
                   "Final Period: 25/12/2007 to 25/03/2008 = 91 days",
                   "6 days rent from 25/12/2007 to 31/12/2007", "Payment apportioned to 1,648",
                   "Payment date adjusted to that of end date, 31/12/2007"}));
}

// An apportioned payment has no "No review" line; its log opens with the direction of payment,
// which is why the stream comparisons expect "Payments in advance." or "Payments in arrears." as
// the first line for such payments.
TEST_F(RentGenerator2Test, ExplainsTheReviewApportionment) {
  AddReview();
  // The 91 days split at 1/5 into 37 and 54: 25,000 x 37/91 = 10,164.84 and 30,000 x 54/91 =
  // 17,802.20, together 27,967.03. Both directions share these lines because they cover the same
  // period.
  const Lines split = {"Days before review: 37",        "Days after review: 54",
                       "Rent before review: 25,000",    "Rent after review: 30,000",
                       "Portion before review: 10,165", "Portion after review: 17,802",
                       "Apportioned payment: 27,967"};
  Lines advance = {"Payments in advance.", "Period: 25/03/2007 to 24/06/2007 = 91 days",
                   "Review due at 01/05/2007 occurs before next payment date 24/06/2007"};
  advance.insert(advance.end(), split.begin(), split.end());
  Lines arrears = {"Payments in arrears.", "Period: 25/03/2007 to 24/06/2007 = 91 days",
                   "Review occurred at 01/05/2007 before this payment date 24/06/2007"};
  arrears.insert(arrears.end(), split.begin(), split.end());

  Generate(true, jan1, dec31);
  // Index 1 is the quarter from 25/3 to 24/6 in both directions, dated at its beginning in advance
  // and at its end in arrears.
  EXPECT_EQ(LinesOf(1), advance);
  payments.Clear();
  Generate(false, jan1, dec31);
  EXPECT_EQ(LinesOf(1), arrears);
}

// The rent free ends on 1/4 at 80,000 and steps to 120,000 on 1/5. The quarter from 25/3 takes
// the first change; the step, taken a quarter late, holds for the whole of the next quarter.
TEST_F(RentGenerator2Test, AChangeCarriedIntoALaterPeriodHoldsForAllOfIt) {
  // The fixture's lease start of 2000 at 100,000 has to go, or the profile would hold a second
  // lease start beside the rent free and the one of 1/4.
  profile.Clear();
  AddChange(TRentEvent::RentFree, jan1, 0);
  AddChange(TRentEvent::LeaseStart, Date(1, 4), 80000);
  AddChange(TRentEvent::Step, may1, 120000);
  // The step of 1/5 comes before this period opens on 24/6, so its days before the review are held
  // at 0 and not counted as negative. The whole 97 days then go to the new rent: 20,000 x 0/97 +
  // 30,000 x 97/97 = 30,000.
  const Lines split = {"Days before review: 0",      "Days after review: 97",
                       "Rent before review: 20,000", "Rent after review: 30,000",
                       "Portion before review: 0",   "Portion after review: 30,000",
                       "Apportioned payment: 30,000"};
  struct Case {
    bool advance;
    std::vector<PaymentFacts> expected;
    int carried;  // the payment that takes the step
    // Holds just the three opening lines, which differ by direction; the loop appends the common
    // split lines.
    Lines lines;
  };
  // 84 days at 20,000 of the 91 from 25/3 to 24/6.
  const std::vector<Case> cases = {
      {true,
       {{jan1, 0, "No review due, using 0"},
        {Date(25, 3), 18461.54, "Payments in advance."},
        {Date(24, 6), 30000, "Payments in advance."},
        {Date(29, 9), 30000, "No review due, using 30,000"},
        {Date(25, 12), 1978.02, "No review due, using 30,000"}},
       2,
       {"Payments in advance.", "Period: 24/06/2007 to 29/09/2007 = 97 days",
        "Review due at 01/05/2007 occurs before next payment date 29/09/2007"}},
      {false,
       {{Date(25, 3), 0, "No review occurred, using 0"},
        {Date(24, 6), 18461.54, "Payments in arrears."},
        {Date(29, 9), 30000, "Payments in arrears."},
        {Date(25, 12), 30000, "No review occurred, using 30,000"},
        {dec31, 1978.02, "No review occurred, using 30,000"}},
       2,
       {"Payments in arrears.", "Period: 24/06/2007 to 29/09/2007 = 97 days",
        "Review occurred at 01/05/2007 before this payment date 29/09/2007"}},
  };
  // Taken by value because the loop adds to c.lines, and the table itself is const.
  for (Case c : cases) {
    payments.Clear();
    Generate(c.advance, jan1, dec31);
    testing::ExpectPayments(payments, c.expected, c.advance ? "advance" : "arrears");
    c.lines.insert(c.lines.end(), split.begin(), split.end());
    EXPECT_EQ(LinesOf(c.carried), c.lines);
  }
}

// 24/6 listed twice gives a payment period of no days; the step of 1/6 reaches it and the new
// rent of 35,000 a quarter is paid in full.
TEST_F(RentGenerator2Test, APeriodOfNoDaysTakesTheNewRent) {
  // The doubled set needs a name of its own, because rentReceived picks its quarter days by name.
  VQuarterDays& doubled = quarterDays.AddQuarterDays("Doubled");
  for (const auto& [day, month] :
       std::vector<std::pair<int, int>>{{25, 3}, {24, 6}, {24, 6}, {29, 9}, {25, 12}}) {
    doubled.Add(day, month);
  }
  rentReceived.QuarterDaysProfileName = "Doubled";
  AddReview();
  AddChange(TRentEvent::Step, Date(1, 6), 140000);
  Generate(true, jan1, dec31);
  // The step of 1/6 also lies in the quarter from 25/3, but that quarter takes the review of 1/5
  // and still comes to 27,967.03. The step goes to the next period, 24/6 to 24/6, where a share by
  // days would divide by zero, so the expected amount is simply the new rent. The two payments of
  // 24/6 are told apart by their order and first lines.
  testing::ExpectPayments(payments,
                          {{jan1, 23055.56, "No review due, using 25,000"},
                           {Date(25, 3), 27967.03, "Payments in advance."},
                           {Date(24, 6), 35000, "Payments in advance."},
                           {Date(24, 6), 35000, "No review due, using 35,000"},
                           {Date(29, 9), 35000, "No review due, using 35,000"},
                           {Date(25, 12), 2307.69, "No review due, using 35,000"}},
                          "advance");
  payments.Clear();
  Generate(false, jan1, dec31);
  testing::ExpectPayments(payments,
                          {{Date(25, 3), 23055.56, "No review occurred, using 25,000"},
                           {Date(24, 6), 27967.03, "Payments in arrears."},
                           {Date(24, 6), 35000, "Payments in arrears."},
                           {Date(29, 9), 35000, "No review occurred, using 35,000"},
                           {Date(25, 12), 35000, "No review occurred, using 35,000"},
                           {dec31, 2307.69, "No review occurred, using 35,000"}},
                          "arrears");
}

// Monthly on the 1st: a twelfth of the yearly rent a month. Starting on a payment date leaves a
// payment of nothing for the no days before it.
TEST_F(RentGenerator2Test, MonthlyFromAPaymentDate) {
  rentReceived.Recurrence = TRentRecurrence::Monthly;
  // Row 0 is the fixture's lease start; 120,000 a year gives a round 10,000 a month.
  profile.GetRow(0).Amount = 120000;
  const std::string due = "No review due, using 10,000";
  const std::string occurred = "No review occurred, using 10,000";
  Generate(true, jan1, Date(31, 3));
  // The payment for the month before the start covers 0 days and stays in the list at 0, so two
  // payments share 1/1. The last month pays 30 of the 31 days from 1/3 to 1/4: 10,000 x 30/31 =
  // 9,677.42.
  testing::ExpectPayments(
      payments,
      {{jan1, 0, due}, {jan1, 10000, due}, {Date(1, 2), 10000, due}, {Date(1, 3), 9677.42, due}},
      "advance");
  payments.Clear();
  Generate(false, jan1, Date(31, 3));
  testing::ExpectPayments(payments,
                          {{jan1, 0, occurred},
                           {Date(1, 2), 10000, occurred},
                           {Date(1, 3), 10000, occurred},
                           {Date(31, 3), 9677.42, occurred}},
                          "arrears");
}

// A pattern that exists but yields no dates is refused only when there are ends to apportion; with
// startExit off the same pattern gives an empty list and no error.
TEST_F(RentGenerator2Test, PatternsWithoutPaymentDates) {
  quarterDays.AddQuarterDays("Empty");
  struct Case {
    std::string name;
    TRentRecurrence recurrence;
    std::string quarterDaysName;
    int dayOfMonth;
  };
  const std::vector<Case> cases = {
      {"empty quarter-day set", TRentRecurrence::QuarterDays, "Empty", 1},
      {"quarterly on day 0", TRentRecurrence::Quarterly, "", 0},
  };
  for (const Case& c : cases) {
    rentReceived.Recurrence = c.recurrence;
    rentReceived.QuarterDaysProfileName = c.quarterDaysName;
    rentReceived.DayOfMonth = c.dayOfMonth;
    for (bool advance : {true, false}) {
      ExpectError([&] { Generate(advance, jan1, dec31); }, "Not enough payments");
      Generate(advance, jan1, dec31, true, false);
      EXPECT_EQ(payments.Count(), 0) << c.name;
    }
  }
  // A set name that matches no set gives no schedule, and so no rent, without complaint.
  rentReceived.Recurrence = TRentRecurrence::QuarterDays;
  // Unlike the empty set above, this is accepted even with startExit on, as Generate's default
  // leaves it here.
  rentReceived.QuarterDaysProfileName = "Unknown";
  for (bool advance : {true, false}) {
    Generate(advance, jan1, dec31);
    EXPECT_EQ(payments.Count(), 0);
  }
}

// The standard method appends: what was in the list is apportioned with the new payments, and
// a refused apportionment leaves every payment made so far.
TEST_F(RentGenerator2Test, AppendsAndKeepsPaymentsWhenApportionmentIsRefused) {
  // Dated after the start and placed first in the list, this payment is what the start
  // apportionment trips over, since it needs the first payment to come before 1/1.
  payments.AddPayment(Date(1, 2), 1);
  ExpectError([&] { Generate(true, jan1, dec31); }, "First payment should precede Start Date");
  // The seeded payment plus six generated ones. Their outer dates are still 25/12/2006 and
  // 25/3/2008, which shows that the whole stream is appended before either end is cut or moved.
  ASSERT_EQ(payments.Count(), 7);
  EXPECT_EQ(payments.GetItem(0).Amount(), 1);
  EXPECT_EQ(payments.GetItem(1).Date(), Date(25, 12, 2006));
  EXPECT_EQ(payments.GetItem(6).Date(), Date(25, 3, 2008));
}

TEST_F(RentGenerator2Test, RefusesPatternsPaidLessThanOnceAYear) {
  struct Case {
    TRentRecurrence recurrence;
    int frequency;
    std::string message;
  };
  // Each interval is longer than a year: 60 weeks are 420 days, and 13 months exceed 12.
  const std::vector<Case> cases = {
      {TRentRecurrence::Weekly, 60,
       "Rent received Every 60 Weeks gives fewer than one payment a year"},
      {TRentRecurrence::Monthly, 13,
       "Rent received Every 13 Months gives fewer than one payment a year"},
  };
  for (const Case& c : cases) {
    rentReceived.Recurrence = c.recurrence;
    rentReceived.Frequency = c.frequency;
    // The refusal does not depend on startExit, and it comes before a payment is added, so the
    // list stays empty, unlike a refused apportionment.
    for (bool startExit : {true, false}) {
      ExpectError([&] { Generate(true, jan1, dec31, true, startExit); }, c.message);
      EXPECT_EQ(payments.Count(), 0);
    }
  }
}

}  // namespace
}  // namespace brantor
