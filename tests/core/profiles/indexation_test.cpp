/*
 * Checks VIndexation, which raises the rents of a lease on its anniversaries by the growth of an
 * index. A test fills a rental profile with rows that set the rent, puts the lease terms in
 * options_, constructs VIndexation with the calculation date and calls Calculate with an index and
 * an end date. Calculate writes Indexation rows back into the profile and leaves dated events,
 * with rates and an explanation log, for the test to read. A row such as a review sets a new rent,
 * and later anniversaries carry on from it.
 */
#include "core/profiles/indexation.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/profiles/indexation_options.h"
#include "core/profiles/rate_profile.h"
#include "core/profiles/rental_profile.h"
#include "core/runtime/date_format.h"
#include "core/runtime/error.h"
#include "core/runtime/format_settings.h"
#include "support/rental_rows.h"

namespace brantor {
namespace {

using testing::RowFacts;
using testing::RowsOf;
using Lines = std::vector<std::string>;
using E = TRentEvent;
using B = TRentBasis;

TDateTime D(int year, int month, int day) {
  return EncodeDate(year, month, day);
}

void AddRows(VRentalProfile& profile, const std::vector<RowFacts>& rows) {
  for (const RowFacts& row : rows) {
    profile.AddRow(row.Event, row.Basis, row.Date, Money::FromDouble(row.Amount));
  }
}

// The date and amount of every Indexation row, in profile order.
std::vector<std::pair<TDateTime, double>> IndexedRows(const VRentalProfile& profile) {
  std::vector<std::pair<TDateTime, double>> rows;
  for (int i = 0; i < profile.GetCount(); ++i) {
    const VRentalRow& row = profile.GetRow(i);
    if (row.Event == E::Indexation) rows.emplace_back(row.Date, row.Amount);
  }
  return rows;
}

// Dates must match exactly, amounts to 1e-6, since some expected rents are rounded to eight
// decimals. The size check ends just this helper, not the calling test, and keeps the loop within
// both lists.
void ExpectIndexedRows(const VRentalProfile& profile,
                       const std::vector<std::pair<TDateTime, double>>& expected) {
  const auto rows = IndexedRows(profile);
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].first, expected[i].first) << "row " << i;
    EXPECT_NEAR(rows[i].second, expected[i].second, 1e-6) << "row " << i;
  }
}

// Pairs the amounts with consecutive years: 2006 with 103000 and 106090 gives rows on 01/01/2006
// and 01/01/2007.
std::vector<std::pair<TDateTime, double>> FirstJanuaries(int firstYear,
                                                         const std::vector<double>& amounts) {
  std::vector<std::pair<TDateTime, double>> rows;
  int year = firstYear;
  for (double amount : amounts) rows.emplace_back(D(year++, 1, 1), amount);
  return rows;
}

// Throws when the date has no event, which googletest reports as a failure of the test, instead of
// passing -1 on to GetEvent.
const VIndexationEvent& EventAt(const VIndexation& indexation, TDateTime date) {
  const VIndexationEvents& events = indexation.GetEvents();
  const int index = events.IndexOf(date);
  if (index < 0) throw std::runtime_error("no event on that date");
  return events.GetEvent(index);
}

// Explanation lines use the display formats the application sets at start-up.
class IndexationTest : public ::testing::Test {
 protected:
  // The formats are process-wide, so they are saved before being reset, and the destructor
  // restores them.
  IndexationTest() : savedSettings_(DisplayFormatSettings()) {
    DisplayFormatSettings() = FormatSettings{};
    index_.StartYear = 2005;
    // A single rate is enough: cases that run to 2013 still expect 3 % in their last year.
    index_.SetRate(0, 3);
    flat_.StartYear = 2005;
  }
  ~IndexationTest() override { DisplayFormatSettings() = savedSettings_; }

  // 3 % every year from 2005.
  VRateProfile index_;
  // No index growth.
  VRateProfile flat_;
  // Starts with the default terms. A test that needs others sets them before it constructs
  // VIndexation.
  VIndexationOptions options_;

 private:
  FormatSettings savedSettings_;
};

// Threshold, discount and additional are percentages; the holiday is in months.
struct ScenarioCase {
  const char* what;
  double threshold;
  bool reset;
  double discount;
  double additional;
  int holiday;
  std::vector<double> rents;  // on 1 January 2006 to 2013
};

// Shows a case by its description in failure messages.
void PrintTo(const ScenarioCase& c, std::ostream* os) {
  *os << c.what;
}

// WithParamInterface adds the parameter to a fixture that already derives from testing::Test, as
// in the other parameterised fixtures below.
class IndexationScenarioTest : public IndexationTest,
                               public ::testing::WithParamInterface<ScenarioCase> {};

TEST_P(IndexationScenarioTest, IndexesEachAnniversaryUnderTheLeaseTerms) {
  const ScenarioCase& c = GetParam();
  options_.Threshold = c.threshold;
  options_.ThresholdReset = c.reset;
  options_.Discount = c.discount;
  options_.Additional = c.additional;
  options_.Holiday = c.holiday;
  VRentalProfile profile;
  AddRows(profile, {{E::LeaseStart, B::Current, D(2005, 1, 1), 100000},
                    {E::Relet, B::FullERV, D(2014, 1, 1), 150000}});
  VIndexation indexation(profile, options_, D(2005, 1, 1));
  // With kEmptyDate the indexation runs to the last row of the profile.
  indexation.Calculate(index_, kEmptyDate);

  ExpectIndexedRows(profile, FirstJanuaries(2006, c.rents));
  // The ten rows are the lease start, eight anniversaries from 2006 to 2013 and the relet, which
  // stands on the 2014 anniversary and so gets no indexed row beside it.
  ASSERT_EQ(profile.GetCount(), 10);
  EXPECT_EQ(profile.GetRow(0).Amount, 100000);
  EXPECT_EQ(profile.GetRow(9).Event, E::Relet);
  EXPECT_EQ(profile.GetRow(9).Amount, 150000);
  for (int i = 1; i < 9; ++i) EXPECT_EQ(profile.GetRow(i).Basis, B::Indexed);
}

// Without terms the rent compounds, 100,000 to 103,000 to 106,090. With a reset threshold, the 12
// % accumulated by 2009 is applied whole, giving 112,000, and the count starts again until 2013,
// giving 125,440. Without the reset, 2009 takes the year's own 3 %. The discount comes before the
// top-up: half of 3 % is 1.5 %, plus 1 % is 2.5 %, so 102,500. Growth missed in a holiday is not
// made up afterwards.
INSTANTIATE_TEST_SUITE_P(
    LeaseTerms, IndexationScenarioTest,
    ::testing::Values(
        ScenarioCase{"no terms",
                     0,
                     false,
                     0,
                     0,
                     0,
                     {103000, 106090, 109272.7, 112550.881, 115927.40743, 119405.2296529,
                      122987.38654249, 126677.00813876}},
        // 3 + 3 + 3 + 3 = 12 % reaches 10 % on the fourth anniversary; from then on the year's
        // own rate applies.
        ScenarioCase{"threshold",
                     10,
                     false,
                     0,
                     0,
                     0,
                     {100000, 100000, 100000, 103000, 106090, 109272.7, 112550.881, 115927.40743}},
        ScenarioCase{"threshold with reset",
                     10,
                     true,
                     0,
                     0,
                     0,
                     {100000, 100000, 100000, 112000, 112000, 112000, 112000, 125440}},
        ScenarioCase{"discount and top-up",
                     0,
                     false,
                     50,
                     1,
                     0,
                     {102500, 105062.5, 107689.0625, 110381.2890625, 113140.82128906,
                      115969.34182129, 118868.57536682, 121840.28975099}},
        // The top-up comes only with a rate applied.
        ScenarioCase{"threshold and top-up",
                     10,
                     false,
                     0,
                     1,
                     0,
                     {100000, 100000, 100000, 104000, 108160, 112486.4, 116985.856, 121665.29024}},
        ScenarioCase{
            "two-year holiday",
            0,
            false,
            0,
            0,
            24,
            {100000, 100000, 103000, 106090, 109272.7, 112550.881, 115927.40743, 119405.2296529}},
        ScenarioCase{"one-year holiday",
                     0,
                     false,
                     0,
                     0,
                     12,
                     {100000, 103000, 106090, 109272.7, 112550.881, 115927.40743, 119405.2296529,
                      122987.38654249}},
        // Part of a year in holiday holds its anniversary, which then indexes nothing back.
        ScenarioCase{"six-month holiday",
                     0,
                     false,
                     0,
                     0,
                     6,
                     {100000, 103000, 106090, 109272.7, 112550.881, 115927.40743, 119405.2296529,
                      122987.38654249}},
        ScenarioCase{
            "eighteen-month holiday",
            0,
            false,
            0,
            0,
            18,
            {100000, 100000, 103000, 106090, 109272.7, 112550.881, 115927.40743, 119405.2296529}}));

// Under these terms two years of 3 % reach the 5 % threshold together: 6 % halved is 3 %, and the
// top-up makes 4 %. The rent therefore rises in 2007 and 2010, while 2006, 2008 and 2011 are held.
TEST_F(IndexationTest, ExplainsEveryStepOfTheCalculation) {
  options_.Threshold = 5;
  options_.ThresholdReset = true;
  options_.Discount = 50;
  options_.Additional = 1;
  VRentalProfile profile;
  AddRows(profile, {{E::LeaseStart, B::Current, D(2005, 1, 1), 100000},
                    {E::Review, B::ERV, D(2009, 1, 1), 120000},
                    {E::Relet, B::FullERV, D(2012, 1, 1), 150000}});
  VIndexation indexation(profile, options_, D(2005, 1, 1));
  indexation.Calculate(index_, kEmptyDate);

  // The terms that are set get a line each; the holiday, left at 0, gets none.
  EXPECT_EQ(indexation.GetLog(),
            (Lines{"Lease start date of 01/01/2005", "Base Rent 100,000", "Start date 01/01/2005",
                   "Threshold 5.000%", "Discount 50.000%", "Additional 1.000%",
                   "Indexation occurs on anniversary of 01/01/2005",
                   "No end date specified - indexation applied until end of rental profile "
                   "01/01/2012"}));

  // The year of index that ends on the 2007 anniversary. The lines are compared exactly, including
  // the two spaces after "from".
  const Lines yearOfIndex2006{
      "Calculating effective rate from  01/01/2006 to 01/01/2007 which is 1 y",
      "*** Projection Details ***",
      "Projecting from 01/01/2006 to 01/01/2007",
      "Rate at 01/01/2006 is 3.000%",
      "Compounding factor for year is 1.030000",
      "Period from 01/01/2006 to 01/01/2007 is 1 y = 1.000000 years",
      "Compounded result is 1.030000",
      "Projection calculated 1.030000",
      "Years difference 1.0000",
      "Effective Rate is 1.030000^(1/1.0000) = 0.030000",
  };
  // The order of the lines is the order of the steps: threshold, discount, top-up, new rent, then
  // the reset.
  Lines applied = yearOfIndex2006;
  for (const char* line : {"Accumulated rate 6.000% has reached/exceeded threshold of 5.000%",
                           "Since accumulated rate will be reset, accumulated rate is now applied.",
                           "Rate discounted by 50.000% to 3.000%", "Adding top-up of 1.000%",
                           "Applying 4.000% to rent 100,000 increases to 104,000",
                           "Accumulated rate reset to zero."}) {
    applied.push_back(line);
  }
  const VIndexationEvent& event2007 = EventAt(indexation, D(2007, 1, 1));
  EXPECT_EQ(event2007.Log, applied);
  // Row 2 is the 2007 anniversary, after the lease start and 2006; it carries the same explanation
  // as the event.
  EXPECT_EQ(profile.GetRow(2).Log, applied);
  // Rates on an event are fractions, while the options hold percentages. AccumulatedRate still
  // shows the 6 % that was reached, although the running total went back to zero.
  EXPECT_NEAR(event2007.PeriodRate, 0.03, 1e-12);
  EXPECT_NEAR(event2007.AccumulatedRate, 0.06, 1e-12);
  EXPECT_NEAR(event2007.AppliedRate, 0.04, 1e-12);
  EXPECT_NEAR(event2007.Amount, 104000, 1e-6);

  EXPECT_EQ(EventAt(indexation, D(2006, 1, 1)).Log.back(),
            "Accumulated rate 3.000% has not yet reached threshold of 5.000%");
  // A held anniversary applies nothing at all, not even the top-up.
  EXPECT_EQ(EventAt(indexation, D(2006, 1, 1)).AppliedRate, 0);
  // Rows that set the rent have events of their own, whose log is just the reason for the rent.
  EXPECT_EQ(EventAt(indexation, D(2005, 1, 1)).Log, Lines{"Lease start"});
  EXPECT_EQ(EventAt(indexation, D(2009, 1, 1)).Log,
            Lines{"Review - resetting to market rent of 120,000"});
  EXPECT_EQ(EventAt(indexation, D(2012, 1, 1)).Log,
            Lines{"Relet - resetting to market rent of 150,000"});

  // The review sets the rent but keeps the 3 % accumulated in 2008, so 2010 reaches the
  // threshold again.
  const std::vector<double> amounts{100000, 100000, 104000, 104000, 120000, 124800, 124800, 150000};
  const VIndexationEvents& events = indexation.GetEvents();
  // One event for each year from 2005 to 2012: the five indexed anniversaries and the three rows
  // that set the rent.
  ASSERT_EQ(events.GetCount(), 8);
  for (int i = 0; i < events.GetCount(); ++i) {
    EXPECT_EQ(events.GetEvent(i).Date, D(2005 + i, 1, 1));
    EXPECT_NEAR(events.GetEvent(i).Amount, amounts[static_cast<std::size_t>(i)], 1e-6) << i;
  }
  ExpectIndexedRows(profile, {{D(2006, 1, 1), 100000},
                              {D(2007, 1, 1), 104000},
                              {D(2008, 1, 1), 104000},
                              {D(2010, 1, 1), 124800},
                              {D(2011, 1, 1), 124800}});
}

// The flat index leaves the rent unchanged, so the test turns on the dates and on which rent is
// carried. The review stands on the 2010 anniversary and replaces its indexed row; the expiry
// falls one day before the 2015 anniversary, making 2014 the last.
TEST_F(IndexationTest, ARowOnAnAnniversaryTakesItsPlace) {
  VRentalProfile profile;
  AddRows(profile, {{E::LeaseStart, B::Current, D(2005, 3, 25), 100000},
                    {E::Review, B::ERV, D(2010, 3, 25), 120000},
                    {E::LeaseExpiry, B::Amount, D(2015, 3, 24), 0}});
  VIndexation indexation(profile, options_, D(2005, 3, 25));
  indexation.Calculate(flat_, kEmptyDate);
  std::vector<RowFacts> expected{{E::LeaseStart, B::Current, D(2005, 3, 25), 100000}};
  for (int year : {2006, 2007, 2008, 2009}) {
    expected.push_back({E::Indexation, B::Indexed, D(year, 3, 25), 100000});
  }
  expected.push_back({E::Review, B::ERV, D(2010, 3, 25), 120000});
  for (int year : {2011, 2012, 2013, 2014}) {
    expected.push_back({E::Indexation, B::Indexed, D(year, 3, 25), 120000});
  }
  expected.push_back({E::LeaseExpiry, B::Amount, D(2015, 3, 24), 0});
  EXPECT_EQ(RowsOf(profile), expected);
}

TEST_F(IndexationTest, ALeaseRunningAtTheCalculationDateIsIndexedOnlyAfterIt) {
  // The rent in force was indexed up to the calculation date already.
  for (TDateTime date : {D(2008, 6, 1), D(2008, 1, 1)}) {
    // One date lies between anniversaries and the other on one; both give the same rents because
    // the anniversary on the calculation date itself is left alone as well. The current 109,272.70
    // is carried through 2008, and 2009 is the first to grow, to 112,550.881.
    VRentalProfile profile;
    AddRows(profile, {{E::LeaseStart, B::Current, D(2005, 1, 1), 109272.7},
                      {E::Relet, B::FullERV, D(2014, 1, 1), 150000}});
    VIndexation indexation(profile, options_, date);
    indexation.Calculate(index_, kEmptyDate);
    ExpectIndexedRows(profile,
                      FirstJanuaries(2006, {109272.7, 109272.7, 109272.7, 112550.881, 115927.40743,
                                            119405.2296529, 122987.38654249, 126677.00813876}));
    EXPECT_EQ(indexation.GetStartDate(), date);
    // The start date is the third line of the log, after the lease start and the base rent.
    EXPECT_EQ(indexation.GetLog()[2], "Start date " + FormatDateTime("dd/mm/yyyy", date));
    for (int year : {2006, 2007, 2008}) {
      EXPECT_EQ(EventAt(indexation, D(year, 1, 1)).Log, Lines{"Indexation not yet started"});
    }
    // A full year of index from the last anniversary before the date.
    EXPECT_EQ(EventAt(indexation, D(2009, 1, 1)).Log.front(),
              "Calculating effective rate from  01/01/2008 to 01/01/2009 which is 1 y");
  }
}

// The void before the lease is passed over: the start moves from the calculation date, 01/06/2004,
// to the lease start, and the base rent is that row's 100,000, not the void's 0. The relet takes
// the 2008 anniversary, which leaves 2006 and 2007 to index.
TEST_F(IndexationTest, ALeaseStartingAfterTheCalculationDateIsIndexedFromItsStart) {
  VRentalProfile profile;
  AddRows(profile, {{E::InitialVoid, B::Amount, D(2004, 6, 1), 0},
                    {E::LeaseStart, B::ERV, D(2005, 1, 1), 100000},
                    {E::Relet, B::FullERV, D(2008, 1, 1), 150000}});
  VIndexation indexation(profile, options_, D(2004, 6, 1));
  indexation.Calculate(index_, kEmptyDate);
  EXPECT_EQ(indexation.GetStartDate(), D(2005, 1, 1));
  EXPECT_EQ(indexation.GetLeaseStart(), D(2005, 1, 1));
  EXPECT_EQ(indexation.GetBaseRent(), 100000);
  EXPECT_EQ(indexation.GetLog(),
            (Lines{"Lease start date of 01/01/2005", "Base Rent 100,000", "Start date 01/01/2005",
                   "Indexation occurs on anniversary of 01/01/2005",
                   "No end date specified - indexation applied until end of rental profile "
                   "01/01/2008"}));
  ExpectIndexedRows(profile, FirstJanuaries(2006, {103000, 106090}));
}

// The profile's rows, the calculation date, the holiday in months and the Indexation rows that
// should result.
struct RentInForceCase {
  const char* what;
  std::vector<RowFacts> rows;
  TDateTime date;
  int holiday;
  std::vector<std::pair<TDateTime, double>> indexed;
};

void PrintTo(const RentInForceCase& c, std::ostream* os) {
  *os << c.what;
}

class IndexationRentInForceTest : public IndexationTest,
                                  public ::testing::WithParamInterface<RentInForceCase> {};

TEST_P(IndexationRentInForceTest, AnniversariesCarryOnTheRentInForce) {
  const RentInForceCase& c = GetParam();
  options_.Holiday = c.holiday;
  VRentalProfile profile;
  AddRows(profile, c.rows);
  VIndexation indexation(profile, options_, c.date);
  indexation.Calculate(index_, kEmptyDate);
  ExpectIndexedRows(profile, c.indexed);
}

// An anniversary indexes the rent in force just before it, whichever row set it. In the first case
// the step's 50,000 is held by the holiday in 2006 and becomes 51,500 in 2007. In a void the
// anniversaries still get rows, but 3 % on 0 stays 0. A review before the calculation date counts
// too: its 110,000 stands in 2008 and becomes 113,300 in 2009.
INSTANTIATE_TEST_SUITE_P(
    Rows, IndexationRentInForceTest,
    ::testing::Values(
        // The rent free row starts the lease at 0; the step sets the rent the holiday keeps and
        // the later anniversaries index.
        RentInForceCase{"rent free, step and holiday",
                        {{E::InitialVoid, B::Amount, D(2005, 1, 1), 0},
                         {E::RentFree, B::Amount, D(2005, 4, 1), 0},
                         {E::Step, B::ERV, D(2005, 10, 1), 50000},
                         {E::Relet, B::FullERV, D(2010, 4, 1), 60000}},
                        D(2005, 1, 1),
                        12,
                        {{D(2006, 4, 1), 50000},
                         {D(2007, 4, 1), 51500},
                         {D(2008, 4, 1), 53045},
                         {D(2009, 4, 1), 54636.35}}},
        RentInForceCase{"no rent during a void",
                        {{E::LeaseStart, B::Current, D(2005, 1, 1), 100000},
                         {E::ExpiryVoid, B::Amount, D(2008, 7, 1), 0},
                         {E::Relet, B::FullERV, D(2010, 7, 1), 120000}},
                        D(2005, 1, 1),
                        0,
                        {{D(2006, 1, 1), 103000},
                         {D(2007, 1, 1), 106090},
                         {D(2008, 1, 1), 109272.7},
                         {D(2009, 1, 1), 0},
                         {D(2010, 1, 1), 0}}},
        // Anniversaries before the calculation date keep the rent of their time.
        RentInForceCase{"review before the calculation date",
                        {{E::LeaseStart, B::Current, D(2005, 1, 1), 100000},
                         {E::Review, B::Current, D(2007, 1, 1), 110000},
                         {E::Relet, B::FullERV, D(2011, 1, 1), 130000}},
                        D(2008, 6, 1),
                        0,
                        {{D(2006, 1, 1), 100000},
                         {D(2008, 1, 1), 110000},
                         {D(2009, 1, 1), 113300},
                         {D(2010, 1, 1), 116699}}},
        // The review takes the first anniversary; the year to the second is after the holiday.
        RentInForceCase{"review on the anniversary that ends the holiday",
                        {{E::LeaseStart, B::Current, D(2005, 1, 1), 100000},
                         {E::Review, B::ERV, D(2006, 1, 1), 110000},
                         {E::Relet, B::FullERV, D(2009, 1, 1), 130000}},
                        D(2005, 1, 1),
                        12,
                        {{D(2007, 1, 1), 113300}, {D(2008, 1, 1), 116699}}}));

// The default day and month, 1 January, move the anniversary off 25 March, so the event's own date
// is compared with the holiday's end on 25/03/2006. The one in 2006 is held, and the one in 2007
// is indexed by a full year, although that year began inside the holiday.
TEST_F(IndexationTest, AHolidayEndsOnItsDateWhateverTheAnniversary) {
  options_.OverrideAnniversary = true;
  options_.Holiday = 12;
  VRentalProfile profile;
  AddRows(profile, {{E::LeaseStart, B::Current, D(2005, 3, 25), 100000},
                    {E::Relet, B::FullERV, D(2009, 1, 1), 150000}});
  VIndexation indexation(profile, options_, D(2005, 3, 25));
  indexation.Calculate(index_, kEmptyDate);
  // The anniversary named here is the first moved one, not the lease start.
  EXPECT_EQ(indexation.GetLog(),
            (Lines{"Lease start date of 25/03/2005", "Base Rent 100,000", "Start date 25/03/2005",
                   "Holiday of 12 months", "Indexation occurs on anniversary of 01/01/2006",
                   "No end date specified - indexation applied until end of rental profile "
                   "01/01/2009"}));
  EXPECT_EQ(EventAt(indexation, D(2006, 1, 1)).Log, Lines{"Indexation holiday, 12 months left"});
  ExpectIndexedRows(profile, FirstJanuaries(2006, {100000, 103000, 106090}));
}

// The chosen 1 January is also the lease start's day, so the override counts as no move. The year
// to 2006 began inside the holiday and is held, though the six months ended on 01/07/2005; going
// by the event's own date would have indexed it.
TEST_F(IndexationTest, AnOverriddenAnniversaryOnTheLeaseStartsDayHoldsTheYearsInHoliday) {
  options_.OverrideAnniversary = true;
  options_.Holiday = 6;
  VRentalProfile profile;
  AddRows(profile, {{E::LeaseStart, B::Current, D(2005, 1, 1), 100000},
                    {E::Relet, B::FullERV, D(2008, 1, 1), 150000}});
  VIndexation indexation(profile, options_, D(2005, 1, 1));
  indexation.Calculate(index_, kEmptyDate);
  EXPECT_EQ(EventAt(indexation, D(2006, 1, 1)).Log, Lines{"Indexation holiday, 6 months left"});
  ExpectIndexedRows(profile, FirstJanuaries(2006, {100000, 103000}));
}

TEST_F(IndexationTest, AYearsHolidayOnA29FebruaryLeaseHoldsOnlyTheFirstAnniversary) {
  options_.Holiday = 12;
  VRentalProfile profile;
  AddRows(profile, {{E::LeaseStart, B::Current, D(2008, 2, 29), 100000},
                    {E::Relet, B::FullERV, D(2011, 3, 1), 150000}});
  VIndexation indexation(profile, options_, D(2008, 2, 29));
  indexation.Calculate(index_, kEmptyDate);
  // The holiday ends on 28/02/2009, the first anniversary, only eleven whole months on.
  EXPECT_EQ(EventAt(indexation, D(2009, 2, 28)).Log, Lines{"Indexation holiday, 12 months left"});
  // A calculation at the head of the log, in place of a holiday line, shows that 2010 is indexed.
  // Its year starts on 28/02/2009, the shortened February day.
  EXPECT_EQ(EventAt(indexation, D(2010, 2, 28)).Log.front(),
            "Calculating effective rate from  28/02/2009 to 28/02/2010 which is 1 y");
}

// Day and month matter when override is true. A 0 stands for the lease start's own: month 0 after
// 15/04/2005 is April, and day 0 with month 6 gives 15 June.
struct AnniversaryCase {
  const char* what;
  TDateTime leaseStart;
  bool override;
  int day;
  int month;
  // An anniversary on this very date is no longer indexed.
  TDateTime endDate;
  std::vector<TDateTime> anniversaries;
};

void PrintTo(const AnniversaryCase& c, std::ostream* os) {
  *os << c.what;
}

class IndexationAnniversaryTest : public IndexationTest,
                                  public ::testing::WithParamInterface<AnniversaryCase> {};

TEST_P(IndexationAnniversaryTest, FallsYearlyOnTheLeaseStartOrTheChosenDay) {
  const AnniversaryCase& c = GetParam();
  options_.OverrideAnniversary = c.override;
  options_.Day = c.day;
  options_.Month = c.month;
  VRentalProfile profile;
  AddRows(profile, {{E::LeaseStart, B::Current, c.leaseStart, 100000},
                    {E::Relet, B::FullERV, D(2020, 1, 1), 150000}});
  VIndexation indexation(profile, options_, c.leaseStart);
  // A flat index will do, since just the dates are compared.
  indexation.Calculate(flat_, c.endDate);
  std::vector<TDateTime> dates;
  for (const auto& [date, amount] : IndexedRows(profile)) dates.push_back(date);
  EXPECT_EQ(dates, c.anniversaries);
  const Lines& log = indexation.GetLog();
  // Stops the test on a short log, where the unsigned size() - 2 below would wrap round.
  ASSERT_GE(log.size(), 2u);
  // The log names the first anniversary when the day is chosen, but the lease start itself when it
  // is not.
  const TDateTime first = c.override ? c.anniversaries.front() : c.leaseStart;
  EXPECT_EQ(log[log.size() - 2],
            "Indexation occurs on anniversary of " + FormatDateTime("dd/mm/yyyy", first));
  EXPECT_EQ(log.back(), "End date specified of " + FormatDateTime("dd/mm/yyyy", c.endDate));
}

// The first anniversary is the first chosen day after the lease start: 31 December after
// 15/04/2005 still falls in 2005, while 1 January after a March start waits for 2006. A day that
// the month lacks becomes its last. Later years follow from the first date, so the 31st of
// February starts as 28/02/2006 and stays on the 28th in the leap year 2008, and 29/02/2008 is
// followed by 28/02/2009.
INSTANTIATE_TEST_SUITE_P(
    Days, IndexationAnniversaryTest,
    ::testing::Values(AnniversaryCase{"lease start's day, up to before the end date",
                                      D(2005, 3, 25),
                                      false,
                                      1,
                                      1,
                                      D(2008, 3, 25),
                                      {D(2006, 3, 25), D(2007, 3, 25)}},
                      AnniversaryCase{"1 January after a March start",
                                      D(2005, 3, 25),
                                      true,
                                      1,
                                      1,
                                      D(2008, 6, 1),
                                      {D(2006, 1, 1), D(2007, 1, 1), D(2008, 1, 1)}},
                      AnniversaryCase{"31 December after an April start",
                                      D(2005, 4, 15),
                                      true,
                                      31,
                                      12,
                                      D(2008, 1, 1),
                                      {D(2005, 12, 31), D(2006, 12, 31), D(2007, 12, 31)}},
                      AnniversaryCase{"the 31st of February is its last day",
                                      D(2005, 4, 15),
                                      true,
                                      31,
                                      2,
                                      D(2008, 6, 1),
                                      {D(2006, 2, 28), D(2007, 2, 28), D(2008, 2, 28)}},
                      AnniversaryCase{"the 31st of the lease start's month, April",
                                      D(2005, 4, 15),
                                      true,
                                      31,
                                      0,
                                      D(2007, 6, 1),
                                      {D(2005, 4, 30), D(2006, 4, 30), D(2007, 4, 30)}},
                      AnniversaryCase{"the 29th of February in the next leap year",
                                      D(2007, 4, 15),
                                      true,
                                      29,
                                      2,
                                      D(2009, 6, 1),
                                      {D(2008, 2, 29), D(2009, 2, 28)}},
                      AnniversaryCase{"June on the lease start's day",
                                      D(2005, 4, 15),
                                      true,
                                      0,
                                      6,
                                      D(2007, 6, 15),
                                      {D(2005, 6, 15), D(2006, 6, 15)}}));

// Neither the void nor the relet counts as a lease start. The Indexation row planted in 2006 still
// goes, so old rows are removed even when nothing can be calculated in their place.
TEST_F(IndexationTest, WithoutALeaseStartNothingIsIndexed) {
  VRentalProfile profile;
  AddRows(profile, {{E::InitialVoid, B::Amount, D(2005, 1, 1), 0},
                    {E::Indexation, B::Indexed, D(2006, 1, 1), 5},
                    {E::Relet, B::FullERV, D(2008, 1, 1), 150000}});
  VIndexation indexation(profile, options_, D(2005, 1, 1));
  indexation.Calculate(index_, kEmptyDate);
  EXPECT_EQ(indexation.GetLog(), Lines{"No lease start date!"});
  EXPECT_EQ(indexation.GetEvents().GetCount(), 0);
  EXPECT_EQ(RowsOf(profile),
            (std::vector<RowFacts>{{E::InitialVoid, B::Amount, D(2005, 1, 1), 0},
                                   {E::Relet, B::FullERV, D(2008, 1, 1), 150000}}));
}

// The profile accepts both rows; the clash surfaces in Calculate, when the second one asks for an
// event on a date already taken.
TEST_F(IndexationTest, TwoRentSettingRowsOnOneDateRaise) {
  VRentalProfile profile;
  AddRows(profile, {{E::LeaseStart, B::Current, D(2005, 1, 1), 100000},
                    {E::Review, B::ERV, D(2008, 1, 1), 120000},
                    {E::Relet, B::FullERV, D(2008, 1, 1), 130000}});
  VIndexation indexation(profile, options_, D(2005, 1, 1));
  try {
    indexation.Calculate(index_, kEmptyDate);
    FAIL() << "no error";
  } catch (const EVError& e) {
    EXPECT_STREQ(e.what(), "AddEvent: Event already exists at 01/01/2008");
  }
}

// Calculate drops the Indexation rows already in the profile as well as adding its own, so a
// second run gives the same five rows: the lease start, three anniversaries and the relet. Adding
// to the old rows would have left eight.
TEST_F(IndexationTest, ARunReplacesTheRowsOfTheRunBefore) {
  VRentalProfile profile;
  AddRows(profile, {{E::LeaseStart, B::Current, D(2005, 1, 1), 100000},
                    {E::Relet, B::FullERV, D(2009, 1, 1), 150000}});
  // Both runs use a VIndexation of their own, so the first can reach the second only through the
  // profile.
  VIndexation(profile, options_, D(2005, 1, 1)).Calculate(index_, kEmptyDate);
  const std::vector<RowFacts> first = RowsOf(profile);
  ASSERT_EQ(first.size(), 5u);
  VIndexation(profile, options_, D(2005, 1, 1)).Calculate(index_, kEmptyDate);
  EXPECT_EQ(RowsOf(profile), first);
  ExpectIndexedRows(profile, FirstJanuaries(2006, {103000, 106090, 109272.7}));
}

}  // namespace
}  // namespace brantor
