/*
 * Checks the years' purchase, sinking fund, annuity and rate conversion functions, at compile time
 * for argument order and at run time for values. Several tests keep their calls as named lambdas
 * in a table and run them in one loop, so a failure carries its row's name. Between them they pin
 * down what a caller can get back: a finite factor, an exact 0, or an EVError with a fixed text.
 * Terms beyond 300 and beyond 500 years follow rules of their own, and the tests step across both
 * limits.
 */
#include "engine/valuation/valuation_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/runtime/error.h"

namespace brantor {
namespace {

// Rates and years swapped, or payments per year where the years belong, must not compile.
static_assert(std::is_invocable_v<decltype(&YPAnnuallyInArrears), Years, Rate>);
static_assert(!std::is_invocable_v<decltype(&YPAnnuallyInArrears), Rate, Years>);
// Years and Rate do not convert from a plain double, so a caller has to name the unit of each
// number. Implicit constructors on both types would let this call compile.
static_assert(!std::is_invocable_v<decltype(&YPAnnuallyInArrears), double, double>);
static_assert(!std::is_invocable_v<decltype(&AnnuityFactor), Rate, Years>);
static_assert(!std::is_invocable_v<decltype(&YPDualRate), Rate, Rate, Rate, Years>);
static_assert(!std::is_invocable_v<decltype(&YPQuarterlyInAdvance), bool, Rate, Years>);
// Payments per year come last. Put second, the int would have to become Years and the Years a
// Rate, and neither conversion exists.
static_assert(!std::is_invocable_v<decltype(&YPInAdvance), bool, int, Years, Rate>);
static_assert(!std::is_invocable_v<decltype(&YPInAdvancePerpetuity), bool, int, Rate>);

struct FactorCase {
  std::string name;
  // Deferred, so that building the table calculates nothing and each factor runs in the loop that
  // knows its name.
  std::function<double()> factor;
  double expected;
};

// Expected values come from the textbook definitions summed term by term in python3 (present
// values of each payment, accumulations of each instalment), not from the closed forms here.
TEST(ValuationTables, StandardTableValues) {
  // The [&] lambdas hold a reference to this value, so it has to outlive the loop at the end of
  // the test.
  const Rate taxFree(0);
  // Rows can be checked against each other. The annuity is the sinking fund plus the rate: 0.0795
  // + 0.05 = 0.1295 for 10 years at 5 %. A dual rate divides the fund's instalment by 1 - tax: at
  // 3 % over 10 years it is 0.08723, grossed up by 0.6 to 0.14538, and 1 / (0.08 + 0.14538) =
  // 4.4369.
  const std::vector<FactorCase> cases = {
      {"YP 5 y 10% arrears", [] { return YPAnnuallyInArrears(Years(5), Rate(0.10)); },
       3.790786769408448},
      {"YP 3 y 8% arrears", [] { return YPAnnuallyInArrears(Years(3), Rate(0.08)); },
       2.5770969872478786},
      {"YP 10 y 8% arrears", [] { return YPAnnuallyInArrears(Years(10), Rate(0.08)); },
       6.710081398941442},
      {"YP 20 y 7% arrears", [] { return YPAnnuallyInArrears(Years(20), Rate(0.07)); },
       10.594014245516158},
      {"YP 60 y 5% arrears", [] { return YPAnnuallyInArrears(Years(60), Rate(0.05)); },
       18.929289525070093},
      {"YP perpetuity 10%", [] { return YPPerpetuity(Rate(0.10)); }, 10},
      {"YP perpetuity quarterly in advance 6%",
       [] { return YPQuarterlyInAdvancePerpetuity(false, Rate(0.06)); }, 17.287114681899446},
      {"YP perpetuity quarterly in advance 6% nominal",
       [] { return YPQuarterlyInAdvancePerpetuity(true, Rate(0.06)); }, 16.916666666666668},
      {"YP 10 y 8% quarterly in advance",
       [] { return YPQuarterlyInAdvance(false, Years(10), Rate(0.08)); }, 7.042358214555423},
      {"YP 10 y 8% monthly in advance",
       [] { return YPInAdvance(false, Years(10), Rate(0.08), 12); }, 6.997433075114179},
      {"YP perpetuity monthly in advance 6%",
       [] { return YPInAdvancePerpetuity(false, Rate(0.06), 12); }, 17.203511586162453},
      {"YP 5 y 7% half-yearly in advance",
       [] { return YPInAdvance(false, Years(5), Rate(0.07), 2); }, 4.314244231619737},
      {"YP 10 y 8% and 3% untaxed",
       [&] { return YPDualRate(Years(10), Rate(0.08), Rate(0.03), taxFree); }, 5.979770200427933},
      {"YP 10 y 8% and 3% tax 40%",
       [] { return YPDualRate(Years(10), Rate(0.08), Rate(0.03), Rate(0.40)); },
       4.4368686849029935},
      {"YP 20 y 6% and 2.5% tax 35%",
       [] { return YPDualRate(Years(20), Rate(0.06), Rate(0.025), Rate(0.35)); },
       8.317644045612305},
      {"YP 10 y 0% and 3% untaxed",
       [&] { return YPDualRate(Years(10), Rate(0), Rate(0.03), taxFree); }, 11.463879311470741},
      {"YP 10 y 8% and 3% tax 40% quarterly in advance",
       [] {
         // The sinking fund is paid quarterly in advance too, not just the income. A year's
         // instalments are 4 x (1 - 1.03^-0.25) / (1.03^10 - 1) = 0.08563, the income's yearly
         // rate is 4 x (1 - 1.08^-0.25) = 0.07623, and 1 / (0.07623 + 0.08563 / 0.6) = 4.5674.
         return YPQuarterlyInAdvanceDualRate(false, Years(10), Rate(0.08), Rate(0.03), Rate(0.4));
       },
       4.567388558780377},
      {"YP 10 y 8% and 3% untaxed quarterly in advance",
       [&] {
         return YPQuarterlyInAdvanceDualRate(false, Years(10), Rate(0.08), Rate(0.03), taxFree);
       },
       6.178321746692071},
      {"YP 15 y 7% and 4% tax 30% monthly in advance",
       [] { return YPInAdvanceDualRate(false, Years(15), Rate(0.07), Rate(0.04), Rate(0.3), 12); },
       7.282867193008313},
      {"amount of 1 in 5 y at 10%", [] { return YPPowerCapped(1.10, 5); }, 1.61051},
      {"amount of 1 in 10 y at 5%", [] { return YPPowerCapped(1.05, 10); }, 1.628894626777442},
      {"PV of 1 in 5 y at 10%", [] { return YPPowerCapped(1.10, -5); }, 0.6209213230591549},
      {"PV of 1 in 20 y at 7%", [] { return YPPowerCapped(1.07, -20); }, 0.2584190028138684},
      {"sinking fund 10 y 5%", [] { return AnnualSinkingFund(Years(10), Rate(0.05)); },
       0.07950457496545667},
      {"sinking fund 20 y 3%", [] { return AnnualSinkingFund(Years(20), Rate(0.03)); },
       0.037215707596859125},
      {"annuity 10 y 5%", [] { return AnnuityFactor(Years(10), Rate(0.05)); }, 0.12950457496545667},
      {"annuity 25 y 6%", [] { return AnnuityFactor(Years(25), Rate(0.06)); }, 0.07822671821227396},
      {"effective 8% quarterly", [] { return EffectiveRate(Rate(0.08), 4).Fraction; }, 0.08243216},
      {"effective 6% quarterly", [] { return EffectiveRate(Rate(0.06), 4).Fraction; },
       0.061363550625},
      {"effective 12% monthly", [] { return EffectiveRate(Rate(0.12), 12).Fraction; },
       0.12682503013196977},
  };
  for (const FactorCase& c : cases) EXPECT_NEAR(c.factor(), c.expected, 1e-9) << c.name;
}

TEST(ValuationTables, LongTermsAreCappedThenPerpetual) {
  // At 300 years the factor still falls short of 10 by about 3.8e-12, which a double can show.
  // Exact comparison therefore tells a capped term from a perpetuity.
  const double at300 = YPAnnuallyInArrears(Years(300), Rate(0.10));
  for (double years : {300.5, 350.0, 400.0, 500.0}) {
    EXPECT_EQ(YPAnnuallyInArrears(Years(years), Rate(0.10)), at300) << years;
  }
  // The switch to 1 / rate comes strictly above 500 years; 500 itself, in the loop above, still
  // gives the capped factor.
  EXPECT_EQ(YPAnnuallyInArrears(Years(500.01), Rate(0.10)), 10);
  EXPECT_EQ(YPAnnuallyInArrears(Years(600), Rate(0.10)), 10);
  EXPECT_EQ(YPAnnuallyInArrears(kPerpetuityYears, Rate(0.10)), 10);
  // The cap sits in the power as well: an exponent of 400 is taken as 300.
  EXPECT_DOUBLE_EQ(YPPowerCapped(1.1, 400), 2617010996188.4634);  // 1.1 ** 300
}

// 12^300 is beyond a double: the in-arrears factor gives 0, and the perpetuity switch still works.
TEST(ValuationTables, OverflowingInArrearsPowerGivesZero) {
  // YPPowerCapped raises on this same power, so the 0 belongs to the in-arrears factor alone and
  // callers of the two must expect different results.
  EXPECT_EQ(YPAnnuallyInArrears(Years(300), Rate(11.0)), 0);
  EXPECT_EQ(YPAnnuallyInArrears(Years(450), Rate(11.0)), 0);
  // Past 500 years no power is needed, so nothing can overflow.
  EXPECT_DOUBLE_EQ(YPAnnuallyInArrears(Years(600), Rate(11.0)), 1.0 / 11);
}

TEST(ValuationTables, ZeroRatesAndTermsGiveZero) {
  const Rate zero(0);
  // A rate of 0 gives 0, not the number of years. The last row reaches 0 by rounding: 1 + 1e-17 is
  // exactly 1 in a double, so the discounting vanishes although the rate is not 0.
  const std::vector<std::pair<std::string, std::function<double()>>> cases = {
      {"arrears", [&] { return YPAnnuallyInArrears(Years(10), zero); }},
      {"arrears, no term", [] { return YPAnnuallyInArrears(Years(0), Rate(0.1)); }},
      {"perpetuity", [&] { return YPPerpetuity(zero); }},
      {"dual rate", [&] { return YPDualRate(Years(10), zero, zero, Rate(0.4)); }},
      {"quarterly", [&] { return YPQuarterlyInAdvance(true, Years(10), zero); }},
      {"quarterly perpetuity", [&] { return YPQuarterlyInAdvancePerpetuity(false, zero); }},
      {"quarterly dual",
       [&] { return YPQuarterlyInAdvanceDualRate(true, Years(5), zero, zero, zero); }},
      {"monthly", [&] { return YPInAdvance(false, Years(10), zero, 12); }},
      {"monthly perpetuity", [&] { return YPInAdvancePerpetuity(true, zero, 12); }},
      {"monthly dual", [&] { return YPInAdvanceDualRate(false, Years(5), zero, zero, zero, 12); }},
      {"sinking fund", [&] { return AnnualSinkingFund(Years(10), zero); }},
      {"sinking fund, no term", [] { return AnnualSinkingFund(Years(0), Rate(0.05)); }},
      {"annuity", [&] { return AnnuityFactor(Years(10), zero); }},
      {"rate too small to register", [] { return YPInAdvance(false, Years(10), Rate(1e-17), 4); }},
  };
  for (const auto& [name, factor] : cases) EXPECT_EQ(factor(), 0) << name;
}

TEST(ValuationTables, InAdvanceVariantsAgree) {
  // The terms cover a single quarter, a broken year and one term beyond both limits.
  for (double years : {0.25, 1.0, 7.5, 40.0, 999.0}) {
    for (double rate : {-0.02, 0.01, 0.065, 0.15, 2.0}) {
      const Years n(years);
      const Rate r(rate);
      // Exact equality: four payments a year must give the very same double as the quarterly
      // function.
      EXPECT_EQ(YPInAdvance(false, n, r, 4), YPQuarterlyInAdvance(false, n, r)) << years << rate;
      EXPECT_EQ(YPInAdvance(true, n, r, 4), YPQuarterlyInAdvance(true, n, r)) << years << rate;
      // The flag marks the rate as nominal. A nominal 6.5 % becomes 1.01625^4 - 1 = 6.6602 %
      // before the factor is taken.
      EXPECT_DOUBLE_EQ(YPQuarterlyInAdvance(true, n, r),
                       YPQuarterlyInAdvance(false, n, EffectiveRate(r, 4)))
          << years << rate;
      EXPECT_EQ(YPInAdvanceDualRate(false, n, r, Rate(0.03), Rate(0.2), 4),
                YPQuarterlyInAdvanceDualRate(false, n, r, Rate(0.03), Rate(0.2)))
          << years << rate;
      // A sinking fund earning the remunerative rate, untaxed, is the single-rate factor, as far as
      // the sinking-fund power is not capped.
      if (years > 300) continue;
      // This rests on r + r / ((1 + r)^n - 1) = r / (1 - (1 + r)^-n). Beyond the cap the two part:
      // at 1 % and 999 years the fund's power stops at 300, giving about 94.95, while the single
      // rate gives the perpetuity's 100.
      EXPECT_NEAR(YPDualRate(n, r, r, Rate(0)), YPAnnuallyInArrears(n, r), 1e-9) << years << rate;
      // The match needs the nominal flag to convert the fund's rate as well as the remunerative
      // one.
      EXPECT_NEAR(YPInAdvanceDualRate(true, n, r, r, Rate(0), 12), YPInAdvance(true, n, r, 12),
                  1e-9)
          << years << rate;
    }
  }
  EXPECT_EQ(YPQuarterlyInAdvancePerpetuity(true, Rate(0.06)),
            YPQuarterlyInAdvance(true, kPerpetuityYears, Rate(0.06)));
  // The tolerance is half a unit in the seventh decimal; the full value is 0.061363550625.
  EXPECT_NEAR(EffectiveRate(Rate(0.06), 4).Fraction, 0.0613636, 5e-8);
}

TEST(ValuationTables, OutOfRangeArgumentsRaiseClearErrors) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct ErrorCase {
    std::string name;
    std::function<double()> factor;
    // Compared in full, so rewording a message in the engine breaks these rows.
    std::string message;
  };
  const std::string overflow = "Floating point overflow";
  // Not a number is refused along with -100 % and below.
  const std::string badRate = "Rate must be a number above -100%";
  // Raised when the other rate is above 0. With both rates at 0 the dual factor is 0 instead, as
  // the zero tests expect.
  const std::string noFund = "Dual rate needs a sinking-fund rate and a term above 0";
  // At 100 % the divisor 1 - tax would be 0.
  const std::string badTax = "Tax rate must be below 100%";
  const std::string badM = "Payments per year must be above 0";
  // The overflow rows reach it in different ways. 1 / 1e-320 is too large for a double though the
  // rate is not 0, and a term of -5000 years turns discounting at 100 % into growth of 2^5000.
  const std::vector<ErrorCase> cases = {
      {"power beyond range", [] { return YPPowerCapped(12, 300); }, overflow},
      {"sinking fund beyond range", [] { return AnnualSinkingFund(Years(300), Rate(11)); },
       overflow},
      {"perpetuity of a vanishing rate", [] { return YPPerpetuity(Rate(1e-320)); }, overflow},
      {"uncapped discount power", [] { return YPInAdvance(false, Years(-5000), Rate(1), 4); },
       overflow},
      {"rate -100%", [] { return YPAnnuallyInArrears(Years(5), Rate(-1)); }, badRate},
      {"rate below -100%", [] { return YPInAdvance(false, Years(5), Rate(-1.5), 4); }, badRate},
      {"rate not a number", [=] { return YPPerpetuity(Rate(nan)); }, badRate},
      {"sinking-fund rate -100%",
       [] { return YPDualRate(Years(5), Rate(0.05), Rate(-1), Rate(0)); }, badRate},
      {"dual rate without sinking fund",
       [] { return YPDualRate(Years(10), Rate(0.08), Rate(0), Rate(0)); }, noFund},
      {"dual rate without term",
       [] {
         return YPQuarterlyInAdvanceDualRate(false, Years(0), Rate(0.08), Rate(0.03), Rate(0));
       },
       noFund},
      {"tax 100%", [] { return YPDualRate(Years(10), Rate(0.08), Rate(0.03), Rate(1)); }, badTax},
      {"no payments", [] { return YPInAdvance(false, Years(10), Rate(0.08), 0); }, badM},
      {"negative payments", [] { return EffectiveRate(Rate(0.08), -4).Fraction; }, badM},
  };
  for (const ErrorCase& c : cases) {
    try {
      c.factor();
      // Reached only when the call returned. The failure is not fatal, so the remaining rows still
      // run.
      ADD_FAILURE() << c.name << ": no error";
    } catch (const EVError& e) {
      EXPECT_EQ(e.what(), c.message) << c.name;
    }
  }
}

// Across terms and rates from none to absurd, each factor is finite or raises; never inf or NaN.
TEST(ValuationTables, NeverReturnsInfOrNaN) {
  // Each entry is brought to the same two arguments. The dual rate appears twice so that the
  // varying rate serves once as the fund's and once as the remunerative one.
  const std::vector<std::function<double(Years, Rate)>> factors = {
      AnnualSinkingFund,
      AnnuityFactor,
      YPAnnuallyInArrears,
      [](Years, Rate r) { return YPPerpetuity(r); },
      [](Years n, Rate r) { return YPDualRate(n, Rate(0.08), r, Rate(0.4)); },
      [](Years n, Rate r) { return YPDualRate(n, r, Rate(0.03), Rate(0.4)); },
      [](Years n, Rate r) { return YPQuarterlyInAdvance(true, n, r); },
      [](Years n, Rate r) { return YPInAdvanceDualRate(true, n, r, r, Rate(0.2), 12); },
  };
  // The terms sit on and either side of 300, and either side of 500, where the rules change.
  for (double years : {-20.0, 0.0, 0.5, 5.0, 299.0, 300.0, 301.0, 499.0, 501.0, 999.0}) {
    // The extremes strain the powers both ways: at -0.999 the base is 0.001, whose 300th power
    // underflows to 0, while at 1e6 it overflows.
    for (double rate : {-0.999, -0.5, 0.0, 1e-17, 1e-9, 0.01, 0.1, 1.0, 10.0, 100.0, 1e6}) {
      for (const auto& factor : factors) {
        try {
          // When the factor raises, control leaves before the expectation is judged, so an EVError
          // passes. Another exception type would fail the test.
          EXPECT_TRUE(std::isfinite(factor(Years(years), Rate(rate)))) << years << " " << rate;
        } catch (const EVError&) {
        }
      }
    }
  }
}

}  // namespace
}  // namespace brantor
