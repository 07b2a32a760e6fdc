// The head-lease dialog's derived figures.
#include "dialogs/tenure/head_lease_rules.h"

#include <gtest/gtest.h>

#include "support/let_unit_model.h"

namespace brantor {
namespace {

using testing::Day;

// Checks the unexpired term of a head lease, written as years/months/days with the expiry day
// itself counted in; if either date is empty, the text is empty too.
TEST(HeadLeaseRules, UnexpiredTermCountsFromTheValuationDate) {
  struct TCase {
    TDateTime Expiry;
    TDateTime Valuation;
    const char* Text;
  };
  // 25 December 2020 to 24 December 2030, both days included, is ten full years: 10/0/0.
  const TCase cases[] = {
      {Day(24, 12, 2030), Day(25, 12, 2020), "10/0/0"},
      {Day(31, 3, 2021), Day(1, 1, 2021), "0/3/0"},
      {kEmptyDate, Day(25, 12, 2020), ""},
      {Day(24, 12, 2030), kEmptyDate, ""},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(THeadLeaseRules::UnexpiredTermText(c.Expiry, c.Valuation), c.Text)
        << c.Expiry << " " << c.Valuation;
}

}  // namespace
}  // namespace brantor
