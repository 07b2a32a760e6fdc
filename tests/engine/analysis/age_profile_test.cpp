/*
 * Checks how an age profile spreads rent over five-year bands of unexpired lease term. Each case
 * gives a date, some leases and a switch for breaks; the one test body turns them into units,
 * calculates the profile and compares the bands in order. Rents are equal, so the percentages
 * depend only on how many leases fall into a band.
 */
#include "engine/analysis/age_profile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/currencies/currency_converter.h"
#include "core/model/assumptions/break.h"
#include "core/model/investment/property.h"
#include "support/let_unit_model.h"

namespace brantor {
namespace {

using testing::Day;

struct Lease {
  TDateTime expiry;
  TDateTime breakDate;  // kEmptyDate: none
};

// Percent is the band's part of the rent, remaining the part in this band and all later ones.
// Three equal leases in three bands give 33.33 each, with 100, 66.67 and 33.33 remaining.
struct ExpectedBand {
  std::string caption;
  double percent;
  double remaining;
};

struct AgeCase {
  const char* name;
  TDateTime date;
  std::vector<Lease> leases;
  bool ignoreBreaks;
  std::vector<ExpectedBand> bands;
};

// GoogleTest finds this overload by the type's namespace and prints the case name in a failure in
// place of the object's raw bytes.
void PrintTo(const AgeCase& c, std::ostream* os) {
  *os << c.name;
}

// Units of equal rents of 100,000, leases starting on 1/1/2006.
class AgeProfileTest : public ::testing::TestWithParam<AgeCase>, protected testing::LetUnitModel {};

TEST_P(AgeProfileTest, RentFallsIntoBandsOfWholeYearsOf365AndAQuarterDays) {
  const AgeCase& c = GetParam();
  // Removes the unit the base model comes with; its rent would otherwise count in the percentages.
  Property.Units.Clear();
  for (const Lease& lease : c.leases) {
    VUnit& unit = AddUnit("Unit");
    unit.Lease.StartDate = Day(1, 1, 2006);
    unit.Lease.ExpiryDate = lease.expiry;
    unit.CurrentRent = Money::FromDouble(100000);
    if (lease.breakDate != kEmptyDate) {
      auto brk = std::make_unique<VBreak>();
      brk->Date = lease.breakDate;
      brk->Tenant = true;
      unit.Breaks.Add(std::move(brk));
      // The index refers to the list of breaks, so the break has to be added before it is made
      // active.
      unit.Breaks.SetActiveBreakIndex(0);
    }
  }
  const auto units = Property.CreateUnitIterator();
  const VCurrency currency(Property.CurrencyCode, &Property.Converter);
  VAgeProfile profile(*units, c.date, currency);
  profile.Calculate(c.ignoreBreaks);
  // Has to stop the test on a mismatch, since the loop uses the profile's count to index the
  // expected bands.
  ASSERT_EQ(profile.GetBandCount(), static_cast<int>(c.bands.size()));
  for (int index = 0; index < profile.GetBandCount(); ++index) {
    EXPECT_EQ(profile.GetBandCaption(index), c.bands[index].caption) << index;
    EXPECT_NEAR(profile.GetBand(index).Percent, c.bands[index].percent, 0.005) << index;
    EXPECT_NEAR(profile.GetBand(index).Remaining, c.bands[index].remaining, 0.005) << index;
  }
}

const TDateTime kDate = Day(1, 1, 2007);

// Bands come out in ascending order whatever the order of the leases, and empty ones are left out:
// terms of 30, 3 and 7 years give three bands with nothing between 10 and 25. A term of 25.5 years
// falls into the open band, one of 17 into "15 to 20 years". With breaks counted, the lease to
// 2019 ends in 2009 and moves from the third band to the first. A lease expiring on the date
// itself has no term left, so it counts no more than one that ended the day before.
INSTANTIATE_TEST_SUITE_P(
    Bands, AgeProfileTest,
    ::testing::Values(AgeCase{"ThreeSevenAndThirtyYears",
                              kDate,
                              {{Day(1, 1, 2037), kEmptyDate},
                               {Day(1, 1, 2010), kEmptyDate},
                               {Day(1, 1, 2014), kEmptyDate}},
                              true,
                              {{"0 to 5 years", 33.33, 100},
                               {"5 to 10 years", 33.33, 66.67},
                               {"Over 25 years", 33.33, 33.33}}},
                      AgeCase{"TwentyFiveYearsSixMonthsIsOpen",
                              kDate,
                              {{Day(1, 7, 2032), kEmptyDate}},
                              true,
                              {{"Over 25 years", 100, 100}}},
                      AgeCase{"WithoutTheOpenBandTheLastIsClosed",
                              kDate,
                              {{Day(1, 1, 2024), kEmptyDate}},
                              true,
                              {{"15 to 20 years", 100, 100}}},
                      // 1,826 days / 365.25 = 4.9993 against 1,827 / 365.25 = 5.0021; calendar
                      // years would give five in both.
                      AgeCase{"FiveCalendarYearsWithoutALeapDay",
                              Day(1, 1, 2007),
                              {{Day(1, 1, 2012), kEmptyDate}},
                              true,
                              {{"0 to 5 years", 100, 100}}},
                      AgeCase{"FiveCalendarYearsWithALeapDay",
                              Day(1, 1, 2008),
                              {{Day(1, 1, 2013), kEmptyDate}},
                              true,
                              {{"5 to 10 years", 100, 100}}},
                      AgeCase{"ABreakInTwoYearsComesFirst",
                              kDate,
                              {{Day(1, 1, 2019), Day(1, 1, 2009)}},
                              false,
                              {{"0 to 5 years", 100, 100}}},
                      AgeCase{"IgnoringBreaksTheExpiryInTwelveYearsCounts",
                              kDate,
                              {{Day(1, 1, 2019), Day(1, 1, 2009)}},
                              true,
                              {{"10 to 15 years", 100, 100}}},
                      AgeCase{"LeasesEndedByTheDateCountNowhere",
                              kDate,
                              {{Day(31, 12, 2006), kEmptyDate}, {kDate, kEmptyDate}},
                              true,
                              {}}),
    [](const ::testing::TestParamInfo<AgeCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace brantor
