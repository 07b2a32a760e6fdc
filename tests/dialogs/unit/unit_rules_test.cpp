// The unit dialog's derived facts.
#include "dialogs/unit/unit_rules.h"

#include <gtest/gtest.h>

#include "support/let_unit_model.h"

namespace brantor {
namespace {

using testing::Day;

// Suggested dates fall on whole multiples of the review interval counted from the lease start, and
// the one expected is the first strictly later than the valuation date.
TEST(UnitRules, SuggestsTheFirstReviewAfterTheValuationDate) {
  struct Case {
    const char* what;
    TDateTime review, start, valuation;
    int years;
    // Empty when nothing should be suggested: a review date is already entered, the lease starts
    // after the valuation date, or the interval is zero years.
    std::optional<TDateTime> suggested;
  };
  // From 25/3/2000 in steps of five years come 2005, 2010 and 2015; 25/3/2010 is before 1/1/2012,
  // so 25/3/2015 is expected. From 1/1/2002 the second step lands exactly on 1/1/2012 and is
  // passed over for 1/1/2017.
  const Case cases[] = {
      {"five-yearly from 2000", kEmptyDate, Day(25, 3, 2000), Day(1, 1, 2012), 5, Day(25, 3, 2015)},
      {"a review on the valuation date is not after it", kEmptyDate, Day(1, 1, 2002),
       Day(1, 1, 2012), 5, Day(1, 1, 2017)},
      {"a review date is kept", Day(1, 1, 2013), Day(25, 3, 2000), Day(1, 1, 2012), 5,
       std::nullopt},
      {"a lease starting later", kEmptyDate, Day(1, 1, 2013), Day(1, 1, 2012), 5, std::nullopt},
      {"no reviews", kEmptyDate, Day(25, 3, 2000), Day(1, 1, 2012), 0, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TUnitRules::SuggestedReviewDate(c.review, c.start, c.valuation, c.years), c.suggested)
        << c.what;
}

// The term left runs inclusively from the later of the lease start and the valuation date.
TEST(UnitRules, UnexpiredTermIsNoneOnceTheLeaseHasExpired) {
  struct Case {
    const char* what;
    TDateTime start, expiry, valuation;
    // Written as years/months/days.
    const char* unexpired;
  };
  // The expiry day itself still counts, so a lease expiring on the valuation date has one day
  // left.
  const Case cases[] = {
      // 1/1/2012 to 31/12/2014 inclusive: three whole years.
      {"let at the valuation date", Day(1, 1, 2010), Day(31, 12, 2014), Day(1, 1, 2012), "3/0/0"},
      // 1/1/2013 to 31/12/2014 inclusive: two whole years.
      {"starting after it", Day(1, 1, 2013), Day(31, 12, 2014), Day(1, 1, 2012), "2/0/0"},
      // 14/12/2026 to 14/12/2026 inclusive: the last day.
      {"expiring on it", Day(1, 1, 2020), Day(14, 12, 2026), Day(14, 12, 2026), "0/0/1"},
      {"expired the day before", Day(1, 1, 2020), Day(13, 12, 2026), Day(14, 12, 2026), ""},
      {"expired two years before", Day(1, 1, 2015), Day(31, 12, 2024), Day(14, 12, 2026), ""},
      {"no expiry", Day(1, 1, 2015), kEmptyDate, Day(14, 12, 2026), ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TUnitRules::UnexpiredTermText(c.start, c.expiry, c.valuation), c.unexpired) << c.what;
}

TEST(UnitRules, TermsStatusAndHoldingOver) {
  // Both end dates count, which makes this five whole years rather than a day short.
  EXPECT_EQ(TUnitRules::TermText(Day(1, 1, 2010), Day(31, 12, 2014)), "5/0/0");
  EXPECT_EQ(TUnitRules::TermText(kEmptyDate, Day(31, 12, 2014)), "");
  // The second figure exceeding the first makes the unit over-rented; equal figures give the
  // standard text.
  EXPECT_TRUE(TUnitRules::Status(100000, 120000).OverRented);
  EXPECT_EQ(TUnitRules::Status(120000, 120000).Text, "Standard Unit");
  // This lease starts a year after the valuation date, while the one below has already begun; the
  // two enabled flags swap between them.
  const auto vacant = TUnitRules::HoldingOver(Day(1, 1, 2013), Day(1, 1, 2012), false);
  EXPECT_TRUE(vacant.HoldingOverEnabled);
  EXPECT_FALSE(vacant.CurrentRentEnabled);
  const auto let = TUnitRules::HoldingOver(Day(1, 1, 2010), Day(1, 1, 2012), true);
  EXPECT_FALSE(let.HoldingOverEnabled);
  EXPECT_TRUE(let.CurrentRentEnabled);
}

}  // namespace
}  // namespace brantor
