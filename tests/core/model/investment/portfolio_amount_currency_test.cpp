/*
 * Checks which currency code a portfolio reports for its amounts, building a new portfolio for
 * each case from its own code and its properties' codes and include flags.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/investment/portfolio.h"

namespace brantor {
namespace {

struct TPropertyCurrency {
  std::string Code;
  // Included by default, so a case can give just a code, as in {"GBP"}.
  bool Include = true;
};

// The currency a portfolio's amounts are shown in, by its own currency and its properties'.
TEST(PortfolioAmountCurrency, OwnElseTheOneItsIncludedPropertiesShareElseHome) {
  const struct {
    const char* name;
    std::string own;
    std::vector<TPropertyCurrency> properties;
    std::string shown;
  } cases[] = {
      {"its own wins", "USD", {{"GBP"}, {"EUR"}}, "USD"},
      {"a new model", "", {}, "GBP"},
      {"a new model's first property", "", {{"GBP"}}, "GBP"},
      {"all in dollars", "", {{"USD"}, {"usd"}}, "USD"},
      {"an excluded one is not added up", "", {{"EUR"}, {"USD", false}}, "EUR"},
      {"only excluded ones", "", {{"USD", false}}, "GBP"},
      {"several currencies added up unconverted", "", {{"GBP"}, {"USD"}}, ""},
  };
  for (const auto& c : cases) {
    VPortfolio portfolio;
    portfolio.CurrencyCode = c.own;
    for (const TPropertyCurrency& made : c.properties) {
      VProperty& property = portfolio.Properties.AddProperty();
      property.CurrencyCode = made.Code;
      property.Include = made.Include;
    }
    // USD and usd count as one currency. Two different included currencies give an empty code,
    // whereas having no included property falls back to GBP.
    EXPECT_EQ(portfolio.GetAmountCurrencyCode(), c.shown) << c.name;
  }
}

}  // namespace
}  // namespace brantor
