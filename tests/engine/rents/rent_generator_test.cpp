/*
 * Checks VRentGenerator, the older method, against hand-worked payments and, at the start and
 * exit, against VRentGenerator2. The older method splits a review on yearly rents and then divides
 * by the payments in a year, and it measures the first and last payments in days out of 365
 * instead of days of their quarter. It starts the payment list afresh on each call, where the
 * standard method appends. The last test calls ApportionRent directly, without going through
 * Generate.
 */
#include "engine/rents/rent_generator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/rents/rent_fixture.h"
#include "engine/rents/rent_generator2.h"
#include "support/expect_error.h"

namespace brantor {
namespace {

using testing::PaymentFacts;
using Lines = std::vector<std::string>;

class RentGeneratorTest : public testing::RentFixture {
 protected:
  // The start is fixed at 1/1/2007, so the tests vary the direction, the end and the two
  // apportionment flags.
  void Generate(bool advance, TDateTime endDate, bool reviews = true, bool startExit = true) {
    rentReceived.Advance = advance;
    VRentGenerator(profile).Generate(rentReceived, payments, jan1, endDate, reviews, startExit);
  }
  const Lines& LinesOf(int index) const { return payments.GetItem(index).Log().Lines(); }

  // With apportionment on, this heading opens the log of a payment whether or not a review falls
  // in its quarter. With both flags off the payments have no lines, and "" is expected instead.
  const std::string apportion = "Apportion Rent";
};

// Leaving on 1/11, 33 days after 29/9: the older method pays 4 x 33 / 365 of a quarter's rent,
// the standard one 33 of the 87 days to 25/12. At the start, 83 days to 25/3: 4 x 83 / 365
// against 83 of the 90 days from 25/12.
TEST_F(RentGeneratorTest, DiffersFromTheStandardMethodAtStartAndExit) {
  const TDateTime nov1 = Date(1, 11);
  struct Case {
    std::string name;
    bool older;
    bool advance;
    std::vector<PaymentFacts> expected;
  };
  // For the standard cases only; the older method opens with its heading and puts its finding
  // about reviews further down.
  const std::string due = "No review due, using 25,000";
  const std::string occurred = "No review occurred, using 25,000";
  const std::vector<Case> cases = {
      {"older, advance",
       true,
       true,
       {{jan1, 22739.73, apportion},
        {Date(25, 3), 25000, apportion},
        {Date(24, 6), 25000, apportion},
        {Date(29, 9), 9041.10, apportion}}},
      {"older, arrears",
       true,
       false,
       {{Date(25, 3), 22739.73, apportion},
        {Date(24, 6), 25000, apportion},
        {Date(29, 9), 25000, apportion},
        {nov1, 9041.10, apportion}}},
      {"standard, advance",
       false,
       true,
       {{jan1, 23055.56, due},
        {Date(25, 3), 25000, due},
        {Date(24, 6), 25000, due},
        {Date(29, 9), 9482.76, due}}},
      {"standard, arrears",
       false,
       false,
       {{Date(25, 3), 23055.56, occurred},
        {Date(24, 6), 25000, occurred},
        {Date(29, 9), 25000, occurred},
        {nov1, 9482.76, occurred}}},
  };
  for (const Case& c : cases) {
    // Needed for the standard generator, which would otherwise add its payments after those of the
    // case before.
    payments.Clear();
    rentReceived.Advance = c.advance;
    // Both methods are called through their common base, so the same arguments reach each and a
    // difference in the results comes from the method alone.
    std::unique_ptr<VCustomRentGenerator> generator;
    if (c.older) {
      generator = std::make_unique<VRentGenerator>(profile);
    } else {
      generator = std::make_unique<VRentGenerator2>(profile);
    }
    generator->Generate(rentReceived, payments, jan1, nov1, true, true);
    testing::ExpectPayments(payments, c.expected, c.name);
  }
}

// The review of 1/5 shares the quarter 25/3 to 24/6 as the standard method does; in advance
// the shift moves that payment, with its lines, to 25/3. The end is 6 days of a year of 365.
TEST_F(RentGeneratorTest, ApportionsAReviewOverItsQuarter) {
  AddReview();
  // The sum is done on yearly rents: 100,000 x 37/91 = 40,659.34 and 120,000 x 54/91 = 71,208.79,
  // together 111,868.13. A quarter of that is the 27,967.03 paid. The lines name 24/6 as the
  // payment date even in advance, because they are written before the payment is shifted to 25/3.
  const Lines review = {"Apportion Rent",
                        "--------------",
                        "This payment date: 24/06/2007",
                        "Prev payment date: 25/03/2007",
                        "Review Date:  01/05/2007",
                        "Review occurred AFTER the previous payment date, so we apportion",
                        "Whole period is 91 days",
                        "First period is 37 days",
                        "First portion from previous rent 100,000 is 40,659",
                        "Second period is 54 days",
                        "Second portion from this rent 120,000 is 71,209",
                        "Result is the sum of the two portions, 111,868"};
  Generate(true, dec31);
  testing::ExpectPayments(payments,
                          {{jan1, 22739.73, apportion},
                           {Date(25, 3), 27967.03, apportion},
                           {Date(24, 6), 30000, apportion},
                           {Date(29, 9), 30000, apportion},
                           {Date(25, 12), 1972.60, apportion}},
                          "advance");
  EXPECT_EQ(LinesOf(1), review);

  payments.Clear();
  Generate(false, dec31);
  testing::ExpectPayments(payments,
                          {{Date(25, 3), 22739.73, apportion},
                           {Date(24, 6), 27967.03, apportion},
                           {Date(29, 9), 30000, apportion},
                           {Date(25, 12), 30000, apportion},
                           {dec31, 1972.60, apportion}},
                          "arrears");
  EXPECT_EQ(LinesOf(1), review);
  // The latest change is the lease start of 2000, long before the previous payment date, so the
  // yearly rent passes through whole. The start is then cut in a second section after a blank
  // line: 83/365 = 0.22740 of a year, times 4 payments = 0.9096 of a quarter, times 25,000 =
  // 22,740.
  EXPECT_EQ(LinesOf(0),
            (Lines{"Apportion Rent", "--------------", "This payment date: 25/03/2007",
                   "Prev payment date: 25/12/2006", "Review Date:  01/01/2000",
                   "No review occurred, no apportionment necessary, result is 100,000", "",
                   "Start Apportionment - Arrears", "-----------------------------",
                   "First arrears payment of 25,000 at 25/03/2007 occurs 83 days after the start",
                   "Portion for year = 0.22740 (Days/365)",
                   "4 payments per year, so portion for period = 0.9096",
                   "Payment of 25,000 for 83 days = 22,740"}));
}

// Without apportionment each payment is the rent in force at its date, and the payments before
// the start and after the end are both dropped. Paid in advance, a payment takes the rent of
// the following date.
TEST_F(RentGeneratorTest, WithoutApportionmentDropsBothEnds) {
  AddReview();
  // A payment far beyond the end, which must not appear in the result.
  payments.AddPayment(Date(1, 1, 2030), 1);
  Generate(true, dec31, false, false);
  // The payment of 25/3 already pays 30,000 because it takes the rent in force on 24/6, after the
  // review of 1/5. In arrears, below, the same date takes its own rent of 25,000.
  testing::ExpectPayments(payments,
                          {{Date(25, 3), 30000, ""},
                           {Date(24, 6), 30000, ""},
                           {Date(29, 9), 30000, ""},
                           {Date(25, 12), 30000, ""}},
                          "advance");
  // There is no clear before this call: four payments are expected, not eight, because the older
  // method replaces the list.
  Generate(false, dec31, false, false);
  testing::ExpectPayments(payments,
                          {{Date(25, 3), 25000, ""},
                           {Date(24, 6), 30000, ""},
                           {Date(29, 9), 30000, ""},
                           {Date(25, 12), 30000, ""}},
                          "arrears");
}

TEST_F(RentGeneratorTest, PatternsWithoutRent) {
  // Seeded to show that the list is emptied even when the pattern has no schedule to fill it
  // again.
  payments.AddPayment(jan1, 1);
  rentReceived.QuarterDaysProfileName = "Unknown";
  Generate(true, dec31);
  EXPECT_EQ(payments.Count(), 0);

  rentReceived.Recurrence = TRentRecurrence::Weekly;
  // 53 weeks are 371 days, just over a year, so the pattern is refused.
  rentReceived.Frequency = 53;
  testing::ExpectError([&] { Generate(false, dec31); },
                       "Rent received Every 53 Weeks gives fewer than one payment a year");
  EXPECT_EQ(payments.Count(), 0);
}

TEST_F(RentGeneratorTest, ApportionRentWithoutARentInForce) {
  AddReview();
  const VRentGenerator generator(profile);
  VPaymentLog lines;
  // The day before the lease start of 1/1/2000, no rent is in force: the result is 0 and the log
  // is left untouched, without even a heading.
  EXPECT_EQ(generator.ApportionRent(lines, Date(31, 12, 1999), Date(30, 9, 1999)), 0);
  EXPECT_TRUE(lines.IsEmpty());

  // A log that already has lines gets a blank one before the heading; in an empty log the heading
  // comes first.
  lines.Add("Earlier");
  // The result is a yearly rent, not yet divided into quarters.
  EXPECT_NEAR(generator.ApportionRent(lines, Date(24, 6), Date(25, 3)), 111868.13, 0.005);
  // Stops the test here if the lines are missing, since the next two checks index into them.
  ASSERT_GT(lines.Count(), 2);
  EXPECT_EQ(lines.Lines()[1], "");
  EXPECT_EQ(lines.Lines()[2], "Apportion Rent");
}

}  // namespace
}  // namespace brantor
