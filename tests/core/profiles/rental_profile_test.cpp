/*
 * Checks a rent profile, a list of dated rows that carry an event, a basis, an amount and a log of
 * the working. Rows are addressed by index, so the tests trace how inserting, deleting, sorting
 * and merging shift them. Lookups then answer which row is in force at a date, and the growth
 * methods rewrite amounts in place. Rows dropped by Clear may be reused, and several tests make
 * sure that no old content comes back with them. RowsOf reduces a profile to comparable facts,
 * while logs are checked separately.
 */
#include "core/profiles/rental_profile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/profiles/calc_rental_profile.h"
#include "core/profiles/dcf_cost_events.h"
#include "core/profiles/rate_profile.h"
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

Money M(double amount) {
  return Money::FromDouble(amount);
}
// Takes year, month, day, so the dates here read the other way round from the dd/mm/yyyy texts in
// the logs.
TDateTime D(int year, int month, int day) {
  return EncodeDate(year, month, day);
}

// Explanation lines use the display formats the application sets at start-up.
class RentalProfileTest : public ::testing::Test {
 protected:
  // The settings are shared by the whole program, so the old ones are saved in the initialiser,
  // before the body overwrites them. The destructor puts them back for whatever test runs next.
  RentalProfileTest() : savedSettings_(DisplayFormatSettings()) {
    DisplayFormatSettings() = FormatSettings{};
  }
  ~RentalProfileTest() override { DisplayFormatSettings() = savedSettings_; }

  // 5 % a year from 2007 on.
  static std::unique_ptr<VRateProfile> FivePercentGrowth() {
    auto growth = std::make_unique<VRateProfile>();
    growth->StartYear = 2007;
    // Index 0 is the start year and the rate is in percent. Later years have no rate of their own
    // and go on with this one, which is why the tests can expect 1.05^12 for a date in 2019.
    growth->SetRate(0, 5);
    return growth;
  }

 private:
  FormatSettings savedSettings_;
};

// An unknown text cannot be told from the first value by its result. "FullERV" is unknown because
// the stored text has a space in it, so it gives Current and not FullERV.
TEST(RentalEventNamesTest, TextsAreReadBackIgnoringCaseAndUnknownTextsGiveTheFirstValue) {
  EXPECT_EQ(EnumToText(E::ExpiryVoid), "Expiry Void");
  EXPECT_EQ(EnumToText(E::Catchup), "Catchup");
  EXPECT_EQ(EnumToText(B::FullERV), "Full ERV");
  EXPECT_EQ(EnumToText(B::Geared), "Geared");
  EXPECT_EQ(TextToEnum<TRentEvent>("BREAKTHROUGH"), E::Breakthrough);
  EXPECT_EQ(TextToEnum<TRentEvent>("rent free"), E::RentFree);
  EXPECT_EQ(TextToEnum<TRentBasis>("full erv"), B::FullERV);
  EXPECT_EQ(TextToEnum<TRentEvent>("Rent Review"), E::InitialVoid);
  EXPECT_EQ(TextToEnum<TRentBasis>("FullERV"), B::Current);
}

// The masks pin the ordinals: 0x1101 has bits 0, 8 and 12 set, 0x0C has bits 2 and 3, and 0x80 has
// bit 7. Reordering the enum values would change these numbers.
TEST(RentalEventNamesTest, SetsAreMasksWithOneBitPerOrdinal) {
  EXPECT_EQ(TRentEventSet({E::InitialVoid, E::Review, E::Catchup}).Mask(), 0x1101);
  EXPECT_EQ(TRentBasisSet({B::ERV, B::FullERV}).Mask(), 0x0C);
  EXPECT_EQ(TRentBasisSet({B::Geared}).Mask(), 0x80);
  EXPECT_TRUE(TRentEventSet{}.IsEmpty());
  EXPECT_FALSE(TRentEventSet({E::Step}).Contains(E::Review));
}

TEST_F(RentalProfileTest, RowsAreAddedInsertedAndDeletedByIndex) {
  VRentalProfile profile;
  profile.AddRow(E::LeaseStart, B::Current, D(2005, 1, 1), M(100000.12345));
  auto owned = std::make_unique<VRentalRow>();
  owned->Event = E::Review;
  VRentalRow* raw = owned.get();
  EXPECT_EQ(profile.Add(std::move(owned)), 1);
  VRentalRow& inserted = profile.InsertRow(1);
  inserted.Event = E::Step;
  // The insertion at 1 moved the review from index 1 to 2, yet its address is the one handed to
  // Add. Rows are held by pointer, so a reference to a row survives a change of its index.
  EXPECT_EQ(&profile.GetRow(2), raw);
  // Money keeps four decimals.
  EXPECT_DOUBLE_EQ(profile.GetRow(0).Amount, 100000.1234);
  EXPECT_EQ(profile.GetRow(1).Event, E::Step);
  EXPECT_EQ(profile.GetRow(1).Date, kEmptyDate);

  profile.Delete(0);
  ASSERT_EQ(profile.GetCount(), 2);
  EXPECT_EQ(&profile.GetRow(1), raw);
  // With two rows left, index 2 is the first invalid one. The error is caught by hand because its
  // text, which names the index, is checked as well.
  try {
    profile.GetRow(2);
    FAIL() << "no error";
  } catch (const EVError& e) {
    EXPECT_STREQ(e.what(), "List index out of bounds (2)");
  }
  EXPECT_THROW(profile.Delete(-1), EVError);
  // Inserting accepts one index more than reading does: with two rows, 2 appends and 3 throws.
  EXPECT_THROW(profile.InsertRow(3), EVError);
  profile.InsertRow(2);
  EXPECT_EQ(profile.GetCount(), 3);
  profile.Clear();
  EXPECT_EQ(profile.GetCount(), 0);
}

TEST_F(RentalProfileTest, AssignCopiesRowsWithTheirWorkingAndAuto) {
  VRentalProfile source;
  source.Auto = true;
  source.AddRow(E::Relet, B::FullERV, D(2015, 1, 1), M(50000)).Log = {"grown", "twice"};
  VRentalProfile copy;
  // A row already in the copy, which Assign must replace and not add to.
  copy.AddRow(E::Review, B::ERV, D(2010, 1, 1), M(1));
  copy.Assign(source);
  EXPECT_TRUE(copy.Auto);
  ASSERT_EQ(copy.GetCount(), 1);
  EXPECT_EQ(RowsOf(copy), RowsOf(source));
  EXPECT_EQ(copy.GetRow(0).Log, (Lines{"grown", "twice"}));
  // The copy has rows of its own, so changing one profile cannot alter the other.
  EXPECT_NE(&copy.GetRow(0), &source.GetRow(0));

  // Source and target are the same list here. Only the row present at the start may be copied,
  // giving 1 + 1 = 2; a loop that followed the growing count would not end.
  copy.AddCopies(copy);
  EXPECT_EQ(copy.GetCount(), 2);
  copy.GetRow(1).Amount = 7;
  EXPECT_EQ(copy.GetRow(0).Amount, 50000);
  // Assigning a profile to itself must keep both rows, although Assign otherwise drops the
  // target's old ones.
  copy.Assign(copy);
  EXPECT_EQ(copy.GetCount(), 2);
}

// Rows a Clear let go are made again for the next rows, so nothing of them may show through.
TEST_F(RentalProfileTest, RowsAfterAClearAreAsNewWhetherAddedInsertedOrCopied) {
  VRentalProfile profile;
  // Each field gets a value other than its default, so that anything left over in a reused row
  // would be noticed below.
  for (int i = 0; i < 3; ++i) {
    profile.AddRow(E::Relet, B::FullERV, D(2015 + i, 6, 30), M(50000 + i)).Log = {"grown"};
  }
  profile.Clear();

  profile.AddRow(E::Review, B::ERV, D(2020, 1, 1), M(7));
  // The bare insertion shows the defaults of a new row, and it pushes the row added just before to
  // index 1.
  const VRentalRow& inserted = profile.InsertRow(0);
  EXPECT_EQ(inserted.Date, kEmptyDate);
  EXPECT_EQ(inserted.Amount, 0);
  EXPECT_EQ(inserted.Event, E::InitialVoid);
  EXPECT_EQ(inserted.Basis, B::Current);
  EXPECT_TRUE(inserted.Log.empty());
  const VRentalRow& added = profile.GetRow(1);
  EXPECT_EQ(added.Event, E::Review);
  EXPECT_EQ(added.Basis, B::ERV);
  EXPECT_EQ(added.Date, D(2020, 1, 1));
  EXPECT_EQ(added.Amount, 7);
  EXPECT_TRUE(added.Log.empty());

  // Copying is the third way to get a row. The log has to be the source's two lines, with no
  // "grown" left from the rows that were cleared.
  VRentalProfile source;
  source.AddRow(E::Step, B::Amount, D(2021, 3, 25), M(9)).Log = {"indexed", "once"};
  profile.Clear();
  profile.Assign(source);
  ASSERT_EQ(profile.GetCount(), 1);
  EXPECT_EQ(RowsOf(profile), RowsOf(source));
  EXPECT_EQ(profile.GetRow(0).Log, (Lines{"indexed", "once"}));
  // More rows than were cleared: the cleared ones first, then new ones.
  profile.Clear();
  // This profile has never held more than three rows, so the fourth one cannot be a reused row.
  for (int i = 0; i < 4; ++i) profile.AddRow(E::Review, B::ERV, D(2030 + i, 1, 1), M(i));
  EXPECT_EQ(profile.GetCount(), 4);
  EXPECT_TRUE(profile.GetRow(3).Log.empty());
}
TEST_F(RentalProfileTest, RowsLetGoByAClearNeverShowInLookupsRemovalsOrMoves) {
  VRentalProfile profile;
  // Only relets and reviews, dated 2040 to 2045 and so later than the rows added afterwards: a
  // lookup that ran on past the live rows would find one of them.
  for (int i = 0; i < 6; ++i) {
    profile.AddRow(i % 2 == 0 ? E::Relet : E::Review, B::FullERV, D(2040 + i, 1, 1), M(900 + i));
  }
  profile.Clear();
  // Two live rows, four let go behind them.
  profile.AddRow(E::LeaseStart, B::Current, D(2005, 1, 1), M(100));
  profile.AddRow(E::Review, B::ERV, D(2010, 1, 1), M(120));
  // Leftover rows would answer 2041 for the review and 2044 for the letting. The lease start of
  // 2005 does not count as a letting, so the second answer is empty too.
  EXPECT_EQ(profile.GetNextReviewDate(D(2011, 1, 1)), kEmptyDate);
  EXPECT_EQ(profile.GetLastLettingDate(), kEmptyDate);
  // The last live row, although the leftovers dated up to 2045 are also before 2050.
  EXPECT_EQ(profile.IndexAtDate(D(2050, 1, 1)), 1);
  EXPECT_THROW(profile.GetRow(2), EVError);

  auto added = std::make_unique<VRentalRow>();
  added->Event = E::Step;
  added->Date = D(2012, 1, 1);
  added->Amount = 125;
  // The new row goes directly behind the two live ones, at index 2, and not behind the leftovers.
  EXPECT_EQ(profile.Add(std::move(added)), 2);
  // The inserted row gets only a date, so it shows up below as an initial void with amount 0.
  // Deleting row 0 then takes out the lease start, leaving three rows.
  profile.InsertRow(1).Date = D(2007, 1, 1);
  profile.Delete(0);
  EXPECT_EQ(RowsOf(profile), (std::vector<RowFacts>{{E::InitialVoid, B::Current, D(2007, 1, 1), 0},
                                                    {E::Review, B::ERV, D(2010, 1, 1), 120},
                                                    {E::Step, B::Current, D(2012, 1, 1), 125}}));

  // Leaves the review and the step. The merge then moves the review to the target, and no leftover
  // relet may go with it although Relet is in the set.
  profile.RemoveEvents({E::InitialVoid});
  VRentalProfile target;
  target.AddRow(E::LeaseStart, B::Current, D(2005, 1, 1), M(100));
  EXPECT_TRUE(target.MergeEvents(profile, {E::Review, E::Relet}));
  EXPECT_EQ(RowsOf(target), (std::vector<RowFacts>{{E::LeaseStart, B::Current, D(2005, 1, 1), 100},
                                                   {E::Review, B::ERV, D(2010, 1, 1), 120}}));
  EXPECT_EQ(RowsOf(profile), (std::vector<RowFacts>{{E::Step, B::Current, D(2012, 1, 1), 125}}));
  // New rows after all that are made of the spare ones and start as new.
  for (int i = 0; i < 5; ++i) profile.AddRow(E::Review, B::ERV, D(2030 + i, 1, 1), M(i));
  // The step that stayed plus five new reviews. The newest review is of 2034, so asking from 2035
  // on must find nothing, not even a leftover of 2041.
  EXPECT_EQ(profile.GetCount(), 6);
  EXPECT_EQ(profile.GetRow(5).Date, D(2034, 1, 1));
  EXPECT_EQ(profile.GetNextReviewDate(D(2035, 1, 1)), kEmptyDate);
}

TEST_F(RentalProfileTest, SortComparesWholeDaysOnlyAndIndexOfDateTheExactValue) {
  VRentalProfile profile;
  const TDateTime day = D(2010, 1, 1);
  // The fraction of a date is the time of day, so 0.75 is 18:00 and 0.25 is 06:00 on the same day.
  profile.AddRow(E::Review, B::ERV, day + 0.75, M(3));
  profile.AddRow(E::LeaseStart, B::Current, D(2005, 1, 1), M(1));
  profile.AddRow(E::Step, B::ERV, day + 0.25, M(2));
  profile.AddRow(E::Relet, B::FullERV, D(2009, 12, 31) + 0.9, M(4));
  profile.Sort();
  // The late hour on 31 December 2009 does not push that row into the next day: whole days put
  // 2005 first, then 2009, then the two rows of 2010.
  EXPECT_EQ(profile.GetRow(0).Amount, 1);
  EXPECT_EQ(profile.GetRow(1).Amount, 4);
  // Same day: either order is right, so only the pair is checked.
  EXPECT_EQ(profile.GetRow(2).Amount + profile.GetRow(3).Amount, 5);
  // Midnight itself matches neither 06:00 nor 18:00, so a search by the bare day finds nothing.
  EXPECT_EQ(profile.IndexOfDate(day), -1);
  EXPECT_EQ(profile.GetRow(profile.IndexOfDate(day + 0.25)).Amount, 2);
}

// Before the first row the index is -1, the row pointer is null and the amount is 0. An empty
// profile gives the same index and pointer.
TEST_F(RentalProfileTest, TheRowInForceIsTheLastOneOnOrBeforeTheDate) {
  VRentalProfile profile;
  EXPECT_EQ(profile.IndexAtDate(D(2010, 1, 1)), -1);
  EXPECT_EQ(profile.RowAtDate(D(2010, 1, 1)), nullptr);
  profile.AddRow(E::LeaseStart, B::Current, D(2005, 1, 1), M(100));
  profile.AddRow(E::Review, B::ERV, D(2010, 1, 1), M(120));
  profile.AddRow(E::Relet, B::FullERV, D(2015, 1, 1), M(150));
  const struct {
    TDateTime date;
    int index;
    double amount;
  } cases[] = {
      {D(2004, 12, 31), -1, 0}, {D(2005, 1, 1), 0, 100},       {D(2009, 12, 31), 0, 100},
      {D(2010, 1, 1), 1, 120},  {D(2010, 1, 1) - 0.5, 0, 100}, {D(2014, 6, 1), 1, 120},
      {D(2030, 1, 1), 2, 150},
  };
  // Half a day before 1 January 2010 is noon on 31 December 2009, so the rent of 100 still
  // applies; from midnight on it is 120.
  for (const auto& c : cases) {
    EXPECT_EQ(profile.IndexAtDate(c.date), c.index) << c.date;
    EXPECT_EQ(profile.GetAmountAtDate(c.date), c.amount) << c.date;
  }
  // The pointer leads to the row in the profile, not to a copy of it.
  EXPECT_EQ(profile.RowAtDate(D(2012, 1, 1)), &profile.GetRow(1));
}

TEST_F(RentalProfileTest, EventLookupsWithAnEmptySetMeaningAnyEvent) {
  VRentalProfile profile;
  profile.AddRow(E::RentFree, B::Amount, D(2005, 1, 1), M(0));
  profile.AddRow(E::Review, B::ERV, D(2010, 1, 1), M(120));
  profile.AddRow(E::Relet, B::FullERV, D(2015, 1, 1), M(150));
  profile.AddRow(E::Review, B::ERV, D(2020, 1, 1), M(160));
  EXPECT_EQ(profile.IndexOfEvent(E::Review), 1);
  EXPECT_EQ(profile.LastIndexOfEvent(E::Review), 3);
  EXPECT_EQ(profile.IndexOfEvent(E::Step), -1);
  EXPECT_EQ(profile.LastIndexOfEvent(E::Step), -1);

  const TRentEventSet reviews{E::Review};
  // The relet at index 2 falls on the date but is not in the set, so the answer is the review of
  // 2010. With an empty set the same date gives the relet.
  EXPECT_EQ(profile.IndexAtOrBefore(reviews, D(2015, 1, 1)), 1);
  EXPECT_EQ(profile.IndexAtOrBefore({}, D(2015, 1, 1)), 2);
  EXPECT_EQ(profile.IndexAtOrBefore(reviews, D(2009, 1, 1)), -1);
  EXPECT_EQ(profile.IndexAtOrBefore({}, D(2005, 1, 1)), 0);
  // IndexAfter is strict where IndexAtOrBefore includes the date: the review dated exactly 1
  // January 2010 is passed over and the one of 2020 is found.
  EXPECT_EQ(profile.IndexAfter(reviews, D(2010, 1, 1)), 3);
  EXPECT_EQ(profile.IndexAfter({}, D(2010, 1, 1)), 2);
  EXPECT_EQ(profile.IndexAfter({E::Step}, D(2000, 1, 1)), -1);

  // Unlike IndexAfter, this lookup accepts a review on the date itself; one day later it moves on
  // to 2020.
  EXPECT_EQ(profile.GetNextReviewDate(D(2010, 1, 1)), D(2010, 1, 1));
  EXPECT_EQ(profile.GetNextReviewDate(D(2010, 1, 2)), D(2020, 1, 1));
  EXPECT_EQ(profile.GetNextReviewDate(D(2020, 1, 2)), kEmptyDate);
  // Relets and rent-free rows both count as lettings. Once the relet of 2015 is deleted the
  // rent-free row of 2005 answers, and with only reviews left there is no date.
  EXPECT_EQ(profile.GetLastLettingDate(), D(2015, 1, 1));
  profile.Delete(2);
  EXPECT_EQ(profile.GetLastLettingDate(), D(2005, 1, 1));
  profile.Delete(0);
  EXPECT_EQ(profile.GetLastLettingDate(), kEmptyDate);
}

TEST_F(RentalProfileTest, RemoveEventsRemovesTheGivenEventsOrEveryRowForAnEmptySet) {
  VRentalProfile profile;
  profile.AddRow(E::LeaseStart, B::Current, D(2005, 1, 1), M(100));
  profile.AddRow(E::Indexation, B::Indexed, D(2006, 1, 1), M(103));
  profile.AddRow(E::Review, B::ERV, D(2010, 1, 1), M(120));
  profile.AddRow(E::Indexation, B::Indexed, D(2011, 1, 1), M(124));
  profile.RemoveEvents({E::Indexation});
  EXPECT_EQ(RowsOf(profile), (std::vector<RowFacts>{{E::LeaseStart, B::Current, D(2005, 1, 1), 100},
                                                    {E::Review, B::ERV, D(2010, 1, 1), 120}}));
  // An empty set means every row here, whereas MergeEvents takes it to mean none.
  profile.RemoveEvents({});
  EXPECT_EQ(profile.GetCount(), 0);
}

class MergeEventsTest : public RentalProfileTest {
 protected:
  // Three sorted rows that the merges below meet in different ways: 2015 with amount 150 and 2020
  // with 160 are the dates on which a moved row can collide. The source starts empty.
  MergeEventsTest() {
    target.AddRow(E::LeaseStart, B::Current, D(2005, 1, 1), M(100));
    target.AddRow(E::Relet, B::FullERV, D(2015, 1, 1), M(150));
    target.AddRow(E::Review, B::ERV, D(2020, 1, 1), M(160));
  }
  VRentalProfile target;
  VRentalProfile source;
};

// The review takes over the whole place of the relet of 2015, event and basis included, because
// 155 differs from 150. Its log moves with it, and the row leaves the source.
TEST_F(MergeEventsTest, AMovedRowReplacesARowOfTheSameDateWithAnotherAmount) {
  source.AddRow(E::Review, B::ERV, D(2015, 1, 1), M(155)).Log = {"kept"};
  EXPECT_TRUE(target.MergeEvents(source, {E::Review}));
  EXPECT_EQ(RowsOf(target), (std::vector<RowFacts>{{E::LeaseStart, B::Current, D(2005, 1, 1), 100},
                                                   {E::Review, B::ERV, D(2015, 1, 1), 155},
                                                   {E::Review, B::ERV, D(2020, 1, 1), 160}}));
  EXPECT_EQ(target.GetRow(1).Log, Lines{"kept"});
  EXPECT_EQ(source.GetCount(), 0);
}

// Amounts decide, not events: a review at 150 meets a relet at 150, so the relet stays and the
// result is false. The source row is used up all the same, so false does not mean that the source
// is unchanged.
TEST_F(MergeEventsTest, AMovedRowWithTheSameAmountIsDroppedAndNothingIsReported) {
  source.AddRow(E::Review, B::ERV, D(2015, 1, 1), M(150));
  EXPECT_FALSE(target.MergeEvents(source, {E::Review}));
  EXPECT_EQ(target.GetRow(1).Event, E::Relet);
  EXPECT_EQ(target.GetCount(), 3);
  EXPECT_EQ(source.GetCount(), 0);
}

// The five source rows cover the possible outcomes. The relet is not in the set and stays behind;
// the step of 2025 and the review of 2010 are new; the review of 2020 has the same amount and is
// dropped; the review of 2015 replaces 150 by 140. That makes 3 + 2 = 5 rows, in date order
// although the source was not.
TEST_F(MergeEventsTest, MovesOnlyTheGivenEventsAndSortsTheResult) {
  source.AddRow(E::Relet, B::FullERV, D(2012, 1, 1), M(999));
  source.AddRow(E::Step, B::ERV, D(2025, 6, 1), M(170));
  source.AddRow(E::Review, B::ERV, D(2020, 1, 1), M(160));
  source.AddRow(E::Review, B::ERV, D(2010, 1, 1), M(120));
  source.AddRow(E::Review, B::ERV, D(2015, 1, 1), M(140));
  EXPECT_TRUE(target.MergeEvents(source, {E::Review, E::Step}));
  EXPECT_EQ(RowsOf(target), (std::vector<RowFacts>{{E::LeaseStart, B::Current, D(2005, 1, 1), 100},
                                                   {E::Review, B::ERV, D(2010, 1, 1), 120},
                                                   {E::Review, B::ERV, D(2015, 1, 1), 140},
                                                   {E::Review, B::ERV, D(2020, 1, 1), 160},
                                                   {E::Step, B::ERV, D(2025, 6, 1), 170}}));
  EXPECT_EQ(RowsOf(source), (std::vector<RowFacts>{{E::Relet, B::FullERV, D(2012, 1, 1), 999}}));
}

TEST_F(MergeEventsTest, AnEmptySetMovesNothing) {
  source.AddRow(E::Review, B::ERV, D(2011, 1, 1), M(125));
  EXPECT_FALSE(target.MergeEvents(source, {}));
  EXPECT_EQ(target.GetCount(), 3);
  EXPECT_EQ(source.GetCount(), 1);
}

// Records which of its operations a profile asked for.
class RecordingCalc : public VCalcRentalProfile {
 public:
  // The overrides leave the profile untouched, so the recorded calls show only which operation
  // Calculate chose and with which date.
  void Build(VRentalProfile&, TDateTime date) override { calls.push_back("Build " + Day(date)); }
  void Merge(VRentalProfile&, TDateTime date) override { calls.push_back("Merge " + Day(date)); }
  void CalcRowAmount(VRentalRow&, TDateTime) override { calls.push_back("CalcRowAmount"); }
  // Cuts the date to its whole-day number. The test builds its expected texts with the same
  // function.
  static std::string Day(TDateTime date) { return std::to_string(static_cast<int>(date)); }
  Lines calls;
};

// An empty profile is built because there is nothing to keep. With one row and Auto off the rows
// are merged, and with Auto on the same row no longer prevents a new build.
TEST_F(RentalProfileTest, CalculateMergesAKeptProfileAndBuildsAnyOther) {
  const TDateTime date = D(2007, 6, 1);
  const std::string day = RecordingCalc::Day(date);
  VRentalProfile profile;
  RecordingCalc calc;
  profile.Calculate(calc, date);
  profile.AddRow(E::LeaseStart, B::Current, D(2005, 1, 1), M(100));
  profile.Calculate(calc, date);
  profile.Auto = true;
  profile.Calculate(calc, date);
  EXPECT_EQ(calc.calls, (Lines{"Build " + day, "Merge " + day, "Build " + day}));
}

TEST_F(RentalProfileTest, GrowERVCompoundsERVRowsOnlyAndKeepsThemUpwardOnly) {
  VRentalProfile profile;
  profile.AddRow(E::Review, B::ERV, D(2010, 1, 1), M(100));
  profile.AddRow(E::Review, B::Current, D(2012, 1, 1), M(50));
  profile.AddRow(E::Review, B::ERV, D(2015, 1, 1), M(90));
  profile.AddRow(E::Relet, B::FullERV, D(2020, 1, 1), M(80));

  // Works on a copy, so that the second run below starts from the original amounts.
  VRentalProfile flat;
  flat.Assign(profile);
  // Three years at 0 % give a factor of 1, so the floor is the only thing that can change an
  // amount: the ERV row of 90 is raised to 100. The Current row of 50 between them and the FullERV
  // row of 80 are left alone.
  flat.GrowERV(true, 3, 0);
  EXPECT_EQ(RowsOf(flat), (std::vector<RowFacts>{{E::Review, B::ERV, D(2010, 1, 1), 100},
                                                 {E::Review, B::Current, D(2012, 1, 1), 50},
                                                 {E::Review, B::ERV, D(2015, 1, 1), 100},
                                                 {E::Relet, B::FullERV, D(2020, 1, 1), 80}}));
  // 1.1^2 = 1.21
  profile.GrowERV(false, 2, 10);
  EXPECT_DOUBLE_EQ(profile.GetRow(0).Amount, 121);
  EXPECT_EQ(profile.GetRow(1).Amount, 50);
  // 90 x 1.21 = 108.9 stays below the 121 of the earlier ERV row because the first argument turned
  // the floor off.
  EXPECT_DOUBLE_EQ(profile.GetRow(2).Amount, 108.9);
  EXPECT_EQ(profile.GetRow(3).Amount, 80);
}

TEST_F(RentalProfileTest, ProjectAmountsGrowsTheGivenBasesToTheirDatesWithTheWorking) {
  const auto growth = FivePercentGrowth();
  VRentalProfile profile;
  profile.AddRow(E::Review, B::ERV, D(2007, 7, 1), M(100));
  profile.AddRow(E::Review, B::Current, D(2008, 1, 1), M(500));
  profile.AddRow(E::Relet, B::FullERV, D(2009, 1, 1), M(200));
  // A row with no rent is skipped altogether: it stays at 0 and gets no log.
  profile.AddRow(E::Step, B::ERV, D(2009, 6, 1), M(0));
  // LimitDate 1/1/2010 + 10 years: from 1/1/2020 on nothing grows.
  profile.AddRow(E::Review, B::ERV, D(2020, 1, 1), M(300));
  // One day before the cut-off a row still grows, over 12 whole years, 11 months and 30 days.
  profile.AddRow(E::Review, B::ERV, D(2019, 12, 31), M(300));
  profile.ProjectAmounts(*growth, {B::ERV, B::FullERV}, D(2007, 1, 1), D(2010, 1, 1), false);

  EXPECT_NEAR(profile.GetRow(0).Amount, 102.46950766, 1e-8);  // 1.05^0.5
  EXPECT_EQ(profile.GetRow(1).Amount, 500);
  // Two whole years: 200 x 1.1025 = 220.5.
  EXPECT_NEAR(profile.GetRow(2).Amount, 220.5, 1e-9);  // 1.05^2
  EXPECT_EQ(profile.GetRow(3).Amount, 0);
  EXPECT_TRUE(profile.GetRow(3).Log.empty());
  EXPECT_EQ(profile.GetRow(4).Amount, 300);
  EXPECT_TRUE(profile.GetRow(4).Log.empty());
  // 300 x 1.05^12 x 1.05^(11/12 + 30/365)
  EXPECT_NEAR(profile.GetRow(5).Amount, 565.6632363, 1e-6);
  // The log shows the factor rounded to six decimals, while the amount checked above keeps more of
  // them. The texts depend on the default display formats that the fixture sets.
  const Lines expected{
      "*** Projection Details ***",
      "Projecting from 01/01/2007 to 01/07/2007",
      "Rate at 01/01/2007 is 5.000%",
      "Compounding factor for year is 1.050000",
      "Period from 01/01/2007 to 01/07/2007 is 6 m = 0.500000 years",
      "Since period is less than whole year, factor is adjusted to 1.050000^0.500000=1.024695",
      "Compounded result is 1.024695",
  };
  EXPECT_EQ(profile.GetRow(0).Log, expected);
}

TEST_F(RentalProfileTest, ProjectAmountsUpwardOnlyNeverLowersAGrownRentBelowTheOneBefore) {
  const auto growth = FivePercentGrowth();
  VRentalProfile profile;
  profile.AddRow(E::Review, B::ERV, D(2009, 1, 1), M(100));
  profile.AddRow(E::Review, B::Current, D(2010, 1, 1), M(50));
  profile.AddRow(E::Relet, B::FullERV, D(2011, 1, 1), M(90));
  profile.AddRow(E::Review, B::ERV, D(2012, 1, 1), M(200));
  // The factors run from 2008, so the rows get one, three and four years of growth. Row 0 becomes
  // 105 and is the floor for row 2; row 3 reaches 243.10 and needs no raising.
  profile.ProjectAmounts(*growth, {B::ERV, B::FullERV}, D(2008, 1, 1), D(2010, 1, 1), true);
  EXPECT_NEAR(profile.GetRow(0).Amount, 105, 1e-9);
  EXPECT_EQ(profile.GetRow(1).Amount, 50);           // not grown, and not a floor for the next row
  EXPECT_NEAR(profile.GetRow(2).Amount, 105, 1e-9);  // 90 x 1.157625 = 104.19 raised
  EXPECT_NEAR(profile.GetRow(3).Amount, 200 * 1.21550625, 1e-9);
}

TEST_F(RentalProfileTest, ApplyGrowthGrowsERVRelettingsAndReviewsUpToTheEndDate) {
  const auto growth = FivePercentGrowth();
  VRentalProfile profile;
  profile.AddRow(E::Review, B::ERV, D(2006, 1, 1), M(100));
  profile.AddRow(E::Relet, B::FullERV, D(2007, 1, 1), M(100));
  profile.AddRow(E::Review, B::ERV, D(2007, 7, 1), M(100));
  profile.AddRow(E::Review, B::Current, D(2008, 1, 1), M(100));
  profile.AddRow(E::Step, B::ERV, D(2008, 1, 1), M(100));
  profile.AddRow(E::Relet, B::FullERV, D(2009, 1, 1), M(100));
  profile.AddRow(E::Review, B::ERV, D(2015, 1, 1), M(100));
  profile.AddRow(E::Review, B::ERV, D(2007, 2, 1), M(100));
  // Row 3 is left out for its Current basis and row 4 because a step is neither a review nor a
  // relet. The review of 2015 grows only as far as the end date, two years, and so ends at 110.25
  // like the relet of 2009.
  profile.ApplyGrowth(*growth, D(2007, 1, 1), D(2009, 1, 1));
  // 100 x 1.05^0.5 on 1/7/2007, 100 x 1.05^(1/12) on 1/2/2007: a review on the start is not
  // worth more than one a month later.
  const std::vector<double> grown{100, 100, 102.46950766, 100, 100, 110.25, 110.25, 100.40741238};
  for (int i = 0; i < profile.GetCount(); ++i) {
    EXPECT_NEAR(profile.GetRow(i).Amount, grown[static_cast<std::size_t>(i)], 1e-8) << i;
  }
  // Rents set on or before the start were set at the values of then.
  EXPECT_TRUE(profile.GetRow(0).Log.empty());
  EXPECT_TRUE(profile.GetRow(1).Log.empty());
  EXPECT_EQ(profile.GetRow(6).Log.at(1), "Projecting from 01/01/2007 to 01/01/2009");
}

// Nine rows give five events. Both end dates count, so the rows one day outside them are dropped,
// and steps and indexations trigger no costs. A lease start or a rent-free row is reported as
// Relet and an expiry void as Vacant.
TEST_F(RentalProfileTest, CostEventsComeFromLettingsReviewsAndVoidsWithinTheDates) {
  VRentalProfile profile;
  profile.AddRow(E::Review, B::ERV, D(2004, 12, 31), M(1));
  profile.AddRow(E::LeaseStart, B::Current, D(2005, 1, 1), M(1));
  profile.AddRow(E::Step, B::ERV, D(2005, 6, 1), M(1));
  profile.AddRow(E::Review, B::ERV, D(2010, 1, 1), M(1));
  profile.AddRow(E::ExpiryVoid, B::Amount, D(2015, 1, 1), M(0));
  profile.AddRow(E::RentFree, B::Amount, D(2015, 7, 1), M(0));
  profile.AddRow(E::Relet, B::FullERV, D(2016, 1, 1), M(1));
  profile.AddRow(E::Indexation, B::Indexed, D(2016, 1, 1), M(1));
  profile.AddRow(E::Relet, B::FullERV, D(2016, 1, 2), M(1));
  VDCFCostEvents events;
  profile.AddCostEvents(events, D(2005, 1, 1), D(2016, 1, 1));
  const std::vector<VDCFCostEvent> expected{
      {TTriggerEvent::Relet, D(2005, 1, 1)},  {TTriggerEvent::Review, D(2010, 1, 1)},
      {TTriggerEvent::Vacant, D(2015, 1, 1)}, {TTriggerEvent::Relet, D(2015, 7, 1)},
      {TTriggerEvent::Relet, D(2016, 1, 1)},
  };
  // Stops the test on a wrong count, before the loop could index past the expected list.
  ASSERT_EQ(events.Count(), static_cast<int>(expected.size()));
  for (int i = 0; i < events.Count(); ++i) {
    EXPECT_EQ(events.GetEvent(i).Kind, expected[static_cast<std::size_t>(i)].Kind) << i;
    EXPECT_EQ(events.GetEvent(i).Date, expected[static_cast<std::size_t>(i)].Date) << i;
  }
}

}  // namespace
}  // namespace brantor
