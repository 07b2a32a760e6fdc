/*
 * Checks yearly growth rates stored from a start year on: lookup by year, compounding between two
 * dates, and the effective annual rate drawn from that. A projection is cut at new years from the
 * start year onwards, and each piece multiplies the result by 1 + rate/100, raised to the piece's
 * length when that is under a year. With a log the calculation also writes its working; with null
 * it gives the bare figure, and the tests hold the two exactly equal. The fixture sets the clock
 * before a test builds a profile, because a new profile takes its start year from it.
 */
#include "core/profiles/rate_profile.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/runtime/clock.h"
#include "core/runtime/error.h"
#include "core/runtime/format_settings.h"

namespace brantor {
namespace {

using Lines = std::vector<std::string>;

// A fixed "now" in 2031 and the display formats the application sets at start-up.
class RateProfileTest : public ::testing::Test {
 protected:
  // The old settings are copied in the initialiser list, before the body overwrites them, so the
  // destructor has something to put back. Both members are built by the time the body hands out
  // the address of clock_.
  RateProfileTest() : savedSettings_(DisplayFormatSettings()) {
    SetClock(&clock_);
    DisplayFormatSettings() = FormatSettings{};
  }
  ~RateProfileTest() override {
    // Members are destroyed after this body, so the global clock has to let go of clock_ here;
    // otherwise it would keep the address of a dead object.
    SetClock(nullptr);
    DisplayFormatSettings() = savedSettings_;
  }

  // Writes from index 0 upwards and leaves higher indexes as they were, so a profile filled twice
  // keeps old rates beyond a shorter second list. The profile must already have room for the whole
  // list, because SetRate raises on an index outside the rates instead of growing them.
  static void SetRates(VRateProfile& profile, int startYear, const std::vector<double>& rates) {
    profile.StartYear = startYear;
    int index = 0;
    for (double rate : rates) profile.SetRate(index++, rate);
  }

 private:
  FixedClock clock_{EncodeDate(2031, 8, 15)};
  FormatSettings savedSettings_;
};

TEST_F(RateProfileTest, ANewProfileHasTwentyZeroRatesFromTheCurrentYear) {
  const VRateProfile profile;
  EXPECT_EQ(profile.StartYear, 2031);
  ASSERT_EQ(profile.GetCount(), 20);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(profile.GetRate(i), 0);
  // -1 stands for no non-zero rate at all. Years past the end then have nothing to hold on to and
  // read 0, as 2030 does for lying before the start year.
  EXPECT_EQ(profile.GetLastRateIndex(), -1);
  for (int year : {2030, 2031, 2040, 2060}) EXPECT_EQ(profile.GetRateForYear(year), 0);
  // A zero rate gives each piece the factor 1, so the product over the pieces from 2031 to 2035 is
  // exactly 1 and needs no tolerance.
  EXPECT_EQ(profile.GetProjection(nullptr, EncodeDate(2031, 3, 1), EncodeDate(2035, 7, 9)), 1);
}

TEST_F(RateProfileTest, IndexOutsideTheRatesRaises) {
  VRateProfile profile;
  // Valid indexes of a new profile run from 0 to 19, so these are the nearest wrong ones on either
  // side.
  for (int index : {-1, 20}) {
    EXPECT_THROW(profile.GetRate(index), EVError);
    EXPECT_THROW(profile.SetRate(index, 1), EVError);
  }
  try {
    profile.GetRate(20);
  } catch (const EVError& e) {
    EXPECT_STREQ(e.what(), "List index out of bounds (20)");
  }
}

// One lookup and its answer. The index is the year less 2007: with {2, 0, 4}, the year 2009 is
// index 2 and gives 4.
struct YearCase {
  std::vector<double> rates;  // from 2007
  int year;
  double rate;
};

// GoogleTest finds this overload through the namespace of YearCase and uses it to name the
// parameter in its messages, where it would otherwise dump the raw bytes of the struct.
void PrintTo(const YearCase& c, std::ostream* os) {
  *os << c.year << " with " << c.rates.size() << " rates from 2007";
}

class RateForYearTest : public RateProfileTest, public ::testing::WithParamInterface<YearCase> {};

TEST_P(RateForYearTest, LaterYearsKeepTheLastNonZeroRate) {
  const YearCase& c = GetParam();
  VRateProfile profile;
  SetRates(profile, 2007, c.rates);
  EXPECT_EQ(profile.GetRateForYear(c.year), c.rate);
  // The last day of a year still belongs to that year: with {2, 3}, 31/12/2007 gives 2 and not the
  // 3 of 2008.
  EXPECT_EQ(profile.GetRateAtDate(EncodeDate(c.year, 12, 31)), c.rate);
}

// Holding the last rate works forwards only. With {2, 3}, 2030 lies past the last non-zero rate
// and keeps 3, while 2006 lies before the first and gives 0. Leading zeros are real rates as well:
// {0, 0, 5} gives 0 for 2007 although a 5 follows.
INSTANTIATE_TEST_SUITE_P(Years, RateForYearTest,
                         ::testing::Values(YearCase{{2, 3}, 2007, 2}, YearCase{{2, 3}, 2008, 3},
                                           YearCase{{2, 3}, 2030, 3}, YearCase{{2, 3}, 2006, 0},
                                           // A zero inside the profile stays zero.
                                           YearCase{{2, 0, 4}, 2008, 0},
                                           YearCase{{2, 0, 4}, 2009, 4},
                                           YearCase{{2, 0, 4}, 2100, 4},
                                           YearCase{{0, 0, 5}, 2007, 0}));

TEST_F(RateProfileTest, AssignCopiesStartYearAndTheWholeRateArray) {
  VRateProfile source;
  source.Name = "RPI";
  // A new profile ends at index 19, so the array has to grow before index 24 is written. The
  // length of 25 also shows that Assign replaces the copy's own 20 rates and does not just fill
  // them.
  source.SetCount(25);
  SetRates(source, 2007, {2.5});
  source.SetRate(24, 6);
  VRateProfile copy;
  copy.Assign(source);
  EXPECT_EQ(copy.Name, "RPI");
  EXPECT_EQ(copy.StartYear, 2007);
  ASSERT_EQ(copy.GetCount(), 25);
  EXPECT_EQ(copy.GetRate(0), 2.5);
  EXPECT_EQ(copy.GetRate(24), 6);
  EXPECT_EQ(copy.GetLastRateIndex(), 24);
}

TEST_F(RateProfileTest, ProjectsOverPiecesCutAtTheNewYearWithItsWorking) {
  VRateProfile profile;
  SetRates(profile, 2007, {2, 3, 4});
  Lines log;
  // Three pieces: half of 2007 at 2%, the whole of 2008 at 3% and half of 2009 at 4%. That is
  // 1.02^0.5 = 1.009950, times 1.03 = 1.040249, times 1.04^0.5 = 1.019804, giving 1.060850.
  const double projection =
      profile.GetProjection(&log, EncodeDate(2007, 7, 1), EncodeDate(2009, 7, 1));
  // The log shows six decimals only, so the figure itself is held to a tighter tolerance here.
  EXPECT_NEAR(projection, 1.0608499988, 1e-10);
  const Lines expected{
      "*** Projection Details ***",
      "Projecting from 01/07/2007 to 01/07/2009",
      "Rate at 01/07/2007 is 2.000%",
      "Compounding factor for year is 1.020000",
      "Period from 01/07/2007 to 01/01/2008 is 6 m = 0.500000 years",
      "Since period is less than whole year, factor is adjusted to 1.020000^0.500000=1.009950",
      "Compounded result is 1.009950",
      "Rate at 01/01/2008 is 3.000%",
      "Compounding factor for year is 1.030000",
      "Period from 01/01/2008 to 01/01/2009 is 1 y = 1.000000 years",
      "Compounded result is 1.040249",
      "Rate at 01/01/2009 is 4.000%",
      "Compounding factor for year is 1.040000",
      "Period from 01/01/2009 to 01/07/2009 is 6 m = 0.500000 years",
      "Since period is less than whole year, factor is adjusted to 1.040000^0.500000=1.019804",
      "Compounded result is 1.060850",
  };
  EXPECT_EQ(log, expected);
  // Compared without a tolerance on purpose: leaving out the log may save work but must not change
  // a single bit of the result.
  EXPECT_EQ(profile.GetProjection(nullptr, EncodeDate(2007, 7, 1), EncodeDate(2009, 7, 1)),
            projection);
}

TEST_F(RateProfileTest, CutsOnlyAtNewYearsFromTheStartYearAndKeepsFullFactorsOfLongPieces) {
  // No cut at 1/1/2007: the first piece runs to the profile's first year and, being longer than
  // a year, keeps its full factor. The result is 1.03^0.5.
  VRateProfile profile;
  SetRates(profile, 2008, {3});
  // Keeping the full factor of a long piece does not distort the figure. Cuts fall at each new
  // year from the start year on, so a piece longer than a year begins before the start year, where
  // the rate is 0% and the factor 1 whatever the length.
  Lines log;
  EXPECT_NEAR(profile.GetProjection(&log, EncodeDate(2006, 7, 1), EncodeDate(2008, 7, 1)),
              1.0148891565, 1e-10);
  const Lines expected{
      "*** Projection Details ***",
      "Projecting from 01/07/2006 to 01/07/2008",
      "Rate at 01/07/2006 is 0.000%",
      "Compounding factor for year is 1.000000",
      "Period from 01/07/2006 to 01/01/2008 is 1 y 6 m = 1.500000 years",
      "Compounded result is 1.000000",
      "Rate at 01/01/2008 is 3.000%",
      "Compounding factor for year is 1.030000",
      "Period from 01/01/2008 to 01/07/2008 is 6 m = 0.500000 years",
      "Since period is less than whole year, factor is adjusted to 1.030000^0.500000=1.014889",
      "Compounded result is 1.014889",
  };
  EXPECT_EQ(log, expected);
}

struct WorkingCase {
  const char* name;
  // The year that rates[0] belongs to; the following rates take the years after it.
  int startYear;
  std::vector<double> rates;
  TDateTime startDate;
  TDateTime endDate;
  Lines working;  // after the heading lines, which other cases pin
};

void PrintTo(const WorkingCase& c, std::ostream* os) {
  *os << c.name;
}

class ProjectionWorkingTest : public RateProfileTest,
                              public ::testing::WithParamInterface<WorkingCase> {};

// Every figure of every piece shows its own value, also where a rate, a factor, a length or a
// result comes back from an earlier piece; and the bare projection is the explained one.
TEST_P(ProjectionWorkingTest, EachPieceShowsItsOwnFigures) {
  // In the total loss case, -100% gives the factor 0, and 0^0.5 is still 0. The later factor of
  // 1.019804 then multiplies 0, so the result stays 0 while that piece goes on to log its own
  // rate, factor and period.
  const WorkingCase& c = GetParam();
  VRateProfile profile;
  SetRates(profile, c.startYear, c.rates);
  Lines log;
  const double projection = profile.GetProjection(&log, c.startDate, c.endDate);
  // Guards the next line: on a log of fewer than two lines, begin() + 2 would step past the end.
  // ASSERT leaves the test at once, where EXPECT would go on.
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(Lines(log.begin() + 2, log.end()), c.working);
  EXPECT_EQ(profile.GetProjection(nullptr, c.startDate, c.endDate), projection);
}

// Figures worked with python3: 0.975^0.75 = 0.9811908, times 0.975 = 0.9566610,
// 1.04^0.25 = 1.0098534, product 0.9660874; 1.05^2 = 1.1025, 1.05^3 = 1.157625;
// 1.04^0.5 = 1.0198039.
INSTANTIATE_TEST_SUITE_P(
    Pieces, ProjectionWorkingTest,
    ::testing::Values(
        WorkingCase{"a falling rate that comes back after a zero year",
                    2010,
                    {-2.5, 0, -2.5, 4},
                    EncodeDate(2010, 4, 1),
                    EncodeDate(2013, 4, 1),
                    {
                        "Rate at 01/04/2010 is -2.500%",
                        "Compounding factor for year is 0.975000",
                        "Period from 01/04/2010 to 01/01/2011 is 9 m = 0.750000 years",
                        "Since period is less than whole year, factor is adjusted to "
                        "0.975000^0.750000=0.981191",
                        "Compounded result is 0.981191",
                        "Rate at 01/01/2011 is 0.000%",
                        "Compounding factor for year is 1.000000",
                        "Period from 01/01/2011 to 01/01/2012 is 1 y = 1.000000 years",
                        "Compounded result is 0.981191",
                        "Rate at 01/01/2012 is -2.500%",
                        "Compounding factor for year is 0.975000",
                        "Period from 01/01/2012 to 01/01/2013 is 1 y = 1.000000 years",
                        "Compounded result is 0.956661",
                        "Rate at 01/01/2013 is 4.000%",
                        "Compounding factor for year is 1.040000",
                        "Period from 01/01/2013 to 01/04/2013 is 3 m = 0.250000 years",
                        "Since period is less than whole year, factor is adjusted to "
                        "1.040000^0.250000=1.009853",
                        "Compounded result is 0.966087",
                    }},
        WorkingCase{"one rate held over whole years",
                    2010,
                    {5},
                    EncodeDate(2010, 1, 1),
                    EncodeDate(2013, 1, 1),
                    {
                        "Rate at 01/01/2010 is 5.000%",
                        "Compounding factor for year is 1.050000",
                        "Period from 01/01/2010 to 01/01/2011 is 1 y = 1.000000 years",
                        "Compounded result is 1.050000",
                        "Rate at 01/01/2011 is 5.000%",
                        "Compounding factor for year is 1.050000",
                        "Period from 01/01/2011 to 01/01/2012 is 1 y = 1.000000 years",
                        "Compounded result is 1.102500",
                        "Rate at 01/01/2012 is 5.000%",
                        "Compounding factor for year is 1.050000",
                        "Period from 01/01/2012 to 01/01/2013 is 1 y = 1.000000 years",
                        "Compounded result is 1.157625",
                    }},
        WorkingCase{"a total loss stays lost whatever follows",
                    2010,
                    {-100, 4},
                    EncodeDate(2010, 7, 1),
                    EncodeDate(2011, 7, 1),
                    {
                        "Rate at 01/07/2010 is -100.000%",
                        "Compounding factor for year is 0.000000",
                        "Period from 01/07/2010 to 01/01/2011 is 6 m = 0.500000 years",
                        "Since period is less than whole year, factor is adjusted to "
                        "0.000000^0.500000=0.000000",
                        "Compounded result is 0.000000",
                        "Rate at 01/01/2011 is 4.000%",
                        "Compounding factor for year is 1.040000",
                        "Period from 01/01/2011 to 01/07/2011 is 6 m = 0.500000 years",
                        "Since period is less than whole year, factor is adjusted to "
                        "1.040000^0.500000=1.019804",
                        "Compounded result is 0.000000",
                    }}));

// Lines are written as the calculation goes, so they survive the exception. The half year of 2010
// is logged in full, and the piece from 01/01/2011 gets its rate line and nothing more, because
// -150% would make the factor 1 - 1.5 = -0.5. A negative factor has no real value for a part-year
// power such as 0.5.
TEST_F(RateProfileTest, GrowthBelowMinusHundredPercentStopsTheWorkingAtItsRate) {
  VRateProfile profile;
  SetRates(profile, 2010, {3, -150});
  Lines log;
  try {
    profile.GetProjection(&log, EncodeDate(2010, 7, 1), EncodeDate(2011, 7, 1));
    // Records the failure and carries on, so the log is still compared below; FAIL would leave the
    // test here.
    ADD_FAILURE() << "no error";
  } catch (const EVError& e) {
    // The date in the message is the start of the offending piece, not the start of the projection
    // asked for.
    EXPECT_STREQ(e.what(), "Growth rate of -150.000% at 01/01/2011 is below -100%");
  }
  // 1.03^0.5 = 1.0148892
  const Lines expected{
      "*** Projection Details ***",
      "Projecting from 01/07/2010 to 01/07/2011",
      "Rate at 01/07/2010 is 3.000%",
      "Compounding factor for year is 1.030000",
      "Period from 01/07/2010 to 01/01/2011 is 6 m = 0.500000 years",
      "Since period is less than whole year, factor is adjusted to 1.030000^0.500000=1.014889",
      "Compounded result is 1.014889",
      "Rate at 01/01/2011 is -150.000%",
  };
  EXPECT_EQ(log, expected);
}

TEST_F(RateProfileTest, NoProjectionWhenTheEndIsNotAfterTheStart) {
  VRateProfile profile;
  SetRates(profile, 2007, {5});
  // A line already in the log shows that a span of no length neither writes the heading lines nor
  // clears what the caller had collected.
  Lines log{"earlier line"};
  const TDateTime day = EncodeDate(2008, 3, 25);
  EXPECT_EQ(profile.GetProjection(&log, day, day), 1);
  // An end 400 days before the start also gives 1: growth is not run backwards into a factor below
  // 1.
  EXPECT_EQ(profile.GetProjection(&log, day, day - 400), 1);
  EXPECT_EQ(log, Lines{"earlier line"});
}

// The bare projection takes the whole years between two new years without working their
// periods out: over starts and ends on and off the new year, with a time of day, before the
// profile's first year and past its last rate, it is the explained one to the bit.
TEST_F(RateProfileTest, TheBareProjectionIsTheExplainedOneToTheBit) {
  VRateProfile profile;
  // These rates cover 2010 to 2015, with a fall in 2011 and a zero in 2012. The year 2016 is the
  // first to live on the held 7.1%, and 2007 lies before the first rate.
  SetRates(profile, 2010, {3.7, -1.25, 0, 12.5, 2.2, 7.1});
  // A TDateTime counts days, so adding 0.5 means noon. Just after a new year this makes a first
  // piece slightly shorter than a year, which must not be taken for a whole one.
  const std::vector<TDateTime> dates = {
      EncodeDate(2007, 5, 17),        EncodeDate(2010, 1, 1), EncodeDate(2010, 1, 1) + 0.5,
      EncodeDate(2011, 12, 31),       EncodeDate(2012, 1, 1), EncodeDate(2012, 2, 29),
      EncodeDate(2013, 6, 30) + 0.25, EncodeDate(2016, 1, 1), EncodeDate(2019, 11, 3),
      EncodeDate(2024, 1, 1) + 0.75};
  // The same ten dates serve as starts and as ends. The 100 pairs therefore include equal dates
  // and ends before the start, where both calls have to give 1.
  for (const TDateTime start : dates) {
    for (const TDateTime end : dates) {
      Lines log;
      const double explained = profile.GetProjection(&log, start, end);
      EXPECT_EQ(profile.GetProjection(nullptr, start, end), explained) << start << " " << end;
    }
  }
}

// A walk from one start gives each end date GetProjection's figure to the bit, whether the ends
// rise (the new years passed are kept), repeat, or fall back (the walk starts over).
TEST_F(RateProfileTest, AWalkToEndDatesInTurnIsTheBareProjectionToTheBit) {
  VRateProfile profile;
  SetRates(profile, 2010, {3.7, -1.25, 0, 12.5, 2.2, 7.1});
  const std::vector<TDateTime> starts = {EncodeDate(2007, 5, 17), EncodeDate(2012, 1, 1),
                                         EncodeDate(2012, 2, 29) + 0.5};
  // The order matters. The list opens before every start, repeats 30/6/2013 with its time of day,
  // and falls back from 2019 to July 2011 before rising to 2024 and 2040. The last two show that
  // the walk is still right after starting over.
  const std::vector<TDateTime> ends = {
      EncodeDate(2006, 1, 1),         EncodeDate(2010, 1, 1),         EncodeDate(2010, 1, 1) + 0.5,
      EncodeDate(2011, 12, 31),       EncodeDate(2012, 1, 1),         EncodeDate(2012, 2, 29),
      EncodeDate(2013, 6, 30) + 0.25, EncodeDate(2013, 6, 30) + 0.25, EncodeDate(2016, 1, 1),
      EncodeDate(2019, 11, 3),        EncodeDate(2011, 7, 1),         EncodeDate(2024, 1, 1) + 0.75,
      EncodeDate(2040, 2, 29)};
  for (const TDateTime start : starts) {
    // One walk serves the whole list of ends, because the state it carries from one call to the
    // next is what is under test. A fresh walk for each end would pass even if that state went
    // wrong.
    VRateProfile::Walk walk(profile, start);
    for (const TDateTime end : ends) {
      EXPECT_EQ(walk.To(end), profile.GetProjection(nullptr, start, end)) << start << " " << end;
    }
  }
}

// A whole year between two new years is refused too when its growth is below -100%.
TEST_F(RateProfileTest, AWholeYearOfGrowthBelowMinusHundredPercentRaises) {
  VRateProfile profile;
  SetRates(profile, 2007, {2, -150, 2});
  // The -150% belongs to 2008, the one whole year among three pieces. A whole year takes its
  // factor without a power, so the check on the rate has to cover that route too, or -0.5 would be
  // multiplied in.
  EXPECT_THROW(profile.GetProjection(nullptr, EncodeDate(2007, 7, 1), EncodeDate(2009, 7, 1)),
               EVError);
}

TEST_F(RateProfileTest, GrowthBelowMinusHundredPercentRaises) {
  VRateProfile profile;
  SetRates(profile, 2007, {-150});
  EXPECT_THROW(profile.GetProjection(nullptr, EncodeDate(2007, 1, 1), EncodeDate(2007, 7, 1)),
               EVError);
  // Overwrites index 0 of the same profile. The limit itself is allowed: -100% gives the factor 0,
  // and 0 raised to half a year is exactly 0.
  SetRates(profile, 2007, {-100});
  EXPECT_EQ(profile.GetProjection(nullptr, EncodeDate(2007, 1, 1), EncodeDate(2007, 7, 1)), 0);
}

TEST_F(RateProfileTest, EffectiveRateOverOneCalendarYearIsThatYearsRate) {
  VRateProfile profile;
  SetRates(profile, 2010, {5});
  Lines log;
  // The effective rate is the projection raised to 1/years, less 1: here 1.05^1 - 1 = 0.05. It
  // comes back as a fraction, whereas the profile holds its rates as percentages.
  EXPECT_NEAR(profile.GetEffectiveRate(&log, EncodeDate(2010, 1, 1), EncodeDate(2011, 1, 1)), 0.05,
              1e-12);
  const Lines expected{
      "Calculating effective rate from  01/01/2010 to 01/01/2011 which is 1 y",
      "*** Projection Details ***",
      "Projecting from 01/01/2010 to 01/01/2011",
      "Rate at 01/01/2010 is 5.000%",
      "Compounding factor for year is 1.050000",
      "Period from 01/01/2010 to 01/01/2011 is 1 y = 1.000000 years",
      "Compounded result is 1.050000",
      "Projection calculated 1.050000",
      "Years difference 1.0000",
      "Effective Rate is 1.050000^(1/1.0000) = 0.050000",
  };
  EXPECT_EQ(log, expected);
}

TEST_F(RateProfileTest, EffectiveRateOverAYearNotStartingOnTheNewYear) {
  // The piece lengths are calendar differences (0.769178 + 0.232420 years), not day counts.
  VRateProfile profile;
  SetRates(profile, 2005, {2, 4});
  Lines log;
  // 1.02^0.769178 = 1.015348 times 1.04^0.232420 = 1.009157 gives 1.024646, so the rate is
  // 0.024646. The two lengths add up to 1.001598 although the whole span counts as 1.0000 year;
  // the pieces are not scaled to fit.
  EXPECT_NEAR(profile.GetEffectiveRate(&log, EncodeDate(2005, 3, 25), EncodeDate(2006, 3, 25)),
              0.0246462, 5e-8);
  const Lines expected{
      "Calculating effective rate from  25/03/2005 to 25/03/2006 which is 1 y",
      "*** Projection Details ***",
      "Projecting from 25/03/2005 to 25/03/2006",
      "Rate at 25/03/2005 is 2.000%",
      "Compounding factor for year is 1.020000",
      "Period from 25/03/2005 to 01/01/2006 is 9 m 7 d = 0.769178 years",
      "Since period is less than whole year, factor is adjusted to 1.020000^0.769178=1.015348",
      "Compounded result is 1.015348",
      "Rate at 01/01/2006 is 4.000%",
      "Compounding factor for year is 1.040000",
      "Period from 01/01/2006 to 25/03/2006 is 2 m 24 d = 0.232420 years",
      "Since period is less than whole year, factor is adjusted to 1.040000^0.232420=1.009157",
      "Compounded result is 1.024646",
      "Projection calculated 1.024646",
      "Years difference 1.0000",
      "Effective Rate is 1.024646^(1/1.0000) = 0.024646",
  };
  EXPECT_EQ(log, expected);
}

TEST_F(RateProfileTest, EffectiveRateOverNoTimeIsZero) {
  VRateProfile profile;
  SetRates(profile, 2007, {5});
  Lines log;
  const TDateTime day = EncodeDate(2007, 6, 1);
  // With 0 years there is no 1/years to raise to, so the working stops after the years difference
  // and the rate is 0. The projection adds no lines of its own because the end is not after the
  // start, and the period has an empty text, which leaves the first line ending in a space.
  EXPECT_EQ(profile.GetEffectiveRate(&log, day, day), 0);
  const Lines expected{"Calculating effective rate from  01/06/2007 to 01/06/2007 which is ",
                       "Projection calculated 1.000000", "Years difference 0.0000"};
  EXPECT_EQ(log, expected);
}

TEST_F(RateProfileTest, ListFindsProfilesByIndex) {
  VRateProfileList list(nullptr, true);
  auto* profile = new VRateProfile(&list);
  list.Add(profile);
  EXPECT_EQ(list.GetProfile(0), profile);
  EXPECT_EQ(profile->StartYear, 2031);
  // With one profile in the list, 1 is the first index past the end; it raises and does not return
  // null.
  EXPECT_THROW(list.GetProfile(1), EVError);
}

}  // namespace
}  // namespace brantor
