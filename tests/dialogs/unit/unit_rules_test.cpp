// The unit dialog's derived facts.
#include "dialogs/unit/unit_rules.h"

#include <gtest/gtest.h>

#include "support/let_unit_model.h"

namespace brantor {
namespace {

using testing::Day;

TEST(UnitRules, SuggestsTheFirstReviewAfterTheValuationDate) {
  struct Case {
    const char* what;
    TDateTime review, start, valuation;
    int years;
    std::optional<TDateTime> suggested;
  };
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

TEST(UnitRules, TermsStatusAndHoldingOver) {
  EXPECT_EQ(TUnitRules::TermText(Day(1, 1, 2010), Day(31, 12, 2014)), "5/0/0");
  EXPECT_EQ(TUnitRules::TermText(kEmptyDate, Day(31, 12, 2014)), "");
  EXPECT_EQ(TUnitRules::UnexpiredTermText(Day(1, 1, 2010), Day(31, 12, 2014), Day(1, 1, 2012)),
            "3/0/0");
  EXPECT_EQ(TUnitRules::UnexpiredTermText(Day(1, 1, 2013), Day(31, 12, 2014), Day(1, 1, 2012)),
            "2/0/0");
  EXPECT_TRUE(TUnitRules::Status(100000, 120000).OverRented);
  EXPECT_EQ(TUnitRules::Status(120000, 120000).Text, "Standard Unit");
  const auto vacant = TUnitRules::HoldingOver(Day(1, 1, 2013), Day(1, 1, 2012), false);
  EXPECT_TRUE(vacant.HoldingOverEnabled);
  EXPECT_FALSE(vacant.CurrentRentEnabled);
  const auto let = TUnitRules::HoldingOver(Day(1, 1, 2010), Day(1, 1, 2012), true);
  EXPECT_FALSE(let.HoldingOverEnabled);
  EXPECT_TRUE(let.CurrentRentEnabled);
}

}  // namespace
}  // namespace brantor
