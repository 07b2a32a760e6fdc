#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/options/options.h"
#include "core/runtime/progress.h"
#include "dialogs/valuation/valuation_fixture.h"
#include "dialogs/valuation/valuation_work.h"
#include "engine/valuation/portfolio_valuation_builder.h"

namespace brantor {
namespace {

using testing::Day;

// The let unit and the rent-free one beside it, both valued by one method, in a property of a
// portfolio of its own; the valuation window's work on either.
class RentFreeBesideLet : public testing::LetUnitValuation {
 public:
  explicit RentFreeBesideLet(TCapMethod method) : Second(AddRentFreeUnit()) {
    for (VUnit* unit : {&Unit, &Second}) unit->LocalCapProfile.Method = method;
    Portfolio.Name = "Fund";
    Portfolio.CurrencyCode = "GBP";
    Portfolio.ExchangeRates = "Default";
    Portfolio.Date = Day(1, 1, 2007);
  }

  TValuationWork Work(bool portfolio) {
    if (portfolio)
      return TValuationWork(Portfolio, Portfolio.ValuationSettings, PortfolioBuilder, Options);
    return TValuationWork(Property, Property.GetValuationSettings(), Builder, Options);
  }

  VUnit& Second;
  VSilentProgress Silent;
  VPortfolioValuationBuilder PortfolioBuilder{Portfolio, Silent};
};

// Whether initial yields are converted to term and reversion for the equivalent yields is an
// option of the installation: each test puts it back.
class TypedYieldTest : public ::testing::Test {
 protected:
  ~TypedYieldTest() override { Convert() = kept_; }
  static bool& Convert() { return VOptions::Instance().CalcSettings.ConvertInitialYield; }

 private:
  bool kept_ = Convert();
};

// The single-yield income of the two units worth at rate r, d = 1 / (1 + r), annually in arrears:
//   100,000 x (1 - d^3) / r + 120,000 x d^3 / r   the let unit, reviewed on 1/1/2010
//   + 50,000 x d / r                              the rent-free unit, paying from 1/1/2008
// An initial yield kept in perpetuity values the current rents alone: 100,000 / r. Quarterly in
// advance each divisor r becomes 4 (1 - (1 + r)^-1/4).
// At 9.5 %: d = 0.913242, d^3 = 0.761654, (1 - d^3) / r = 2.508907; annually
// 250,890.68 + 962,089.08 + 480,653.69 = 1,693,633.45, in perpetuity 1,052,631.58; quarterly
// (divisor 0.0897326) 1,793,052.32 and 1,114,422.66.
double SingleYieldIncomeAt(double rate, bool termAndReversion, bool quarterly) {
  const double r = rate / 100;
  const double d = 1 / (1 + r);
  const double divisor = quarterly ? 4 * (1 - std::pow(1 + r, -0.25)) : r;
  if (!termAndReversion) return 100000 / divisor;
  return (100000 * (1 - std::pow(d, 3)) + 120000 * std::pow(d, 3) + 50000 * d) / divisor;
}

TEST(SingleYieldIncomeByHand, AtNineAndAHalfPercent) {
  EXPECT_NEAR(SingleYieldIncomeAt(9.5, true, false), 1693633.45, 0.005);
  EXPECT_NEAR(SingleYieldIncomeAt(9.5, false, false), 1052631.58, 0.005);
  EXPECT_NEAR(SingleYieldIncomeAt(9.5, true, true), 1793052.32, 0.005);
  EXPECT_NEAR(SingleYieldIncomeAt(9.5, false, true), 1114422.66, 0.005);
}

// A yield typed in the window, the equivalent or the true equivalent one, and the yield it shows
// back.
void Type(TValuationWork& work, bool trueYield, double yield) {
  if (trueYield) return work.AtTrueEquivalentYield(yield);
  work.AtEquivalentYield(yield);
}
double ShownBack(const TValuationWork& work, bool trueYield) {
  return trueYield ? work.Valuation.TrueEquivalentYield : work.Valuation.EquivalentYield;
}

// The income the equivalent yields are solved on is the one a typed yield values: that yield
// comes back, and the yield shown, typed again, changes nothing. Valued by their own rates the
// rent-free unit under an initial yield is worth nothing, yet it is term and reversion in the
// single-yield income whenever initial yields are converted.
TEST_F(TypedYieldTest, ATypedEquivalentYieldValuesTheSingleYieldIncomeAndComesBack) {
  for (TCapMethod method :
       {TCapMethod::TermReversion, TCapMethod::InitialYield, TCapMethod::Hardcore}) {
    for (bool convert : {true, false}) {
      for (bool trueYield : {false, true}) {
        for (bool portfolio : {false, true}) {
          SCOPED_TRACE(std::string(EnumToText(method)) + (convert ? " converted" : "") +
                       (trueYield ? " true" : "") + (portfolio ? " portfolio" : " property"));
          Convert() = convert;
          RentFreeBesideLet model(method);
          TValuationWork work = model.Work(portfolio);
          ASSERT_TRUE(work.Open());
          const double gross = work.Valuation.Gross;
          Type(work, trueYield, ShownBack(work, trueYield));
          EXPECT_NEAR(work.Valuation.Gross, gross, 0.005);

          Type(work, trueYield, 9.5);
          EXPECT_NEAR(ShownBack(work, trueYield), 9.5, 0.0005);
          const bool termAndReversion = method != TCapMethod::InitialYield || convert;
          EXPECT_NEAR(work.Valuation.Gross, SingleYieldIncomeAt(9.5, termAndReversion, trueYield),
                      0.005);
        }
      }
    }
  }
}

// The values, the yields and the running yields of valuation.
std::vector<double> Figures(const VValuation& valuation) {
  std::vector<double> figures = {valuation.Gross,           valuation.Net,
                                 valuation.NetNet,          valuation.NetSay,
                                 valuation.InitialYield,    valuation.ReversionaryYield,
                                 valuation.EquivalentYield, valuation.TrueEquivalentYield};
  for (int index = 0; index < valuation.RunningYields.GetCount(); ++index)
    figures.push_back(valuation.RunningYields.GetItem(index).Yield);
  return figures;
}

// The let unit left out, the rent-free one alone brings nothing in until 1/1/2008: a yield
// typed on that period has no income to value, and the valuation stays as it was.
TEST_F(TypedYieldTest, ARunningYieldTypedOnAPeriodWithoutIncomeChangesNothing) {
  for (bool portfolio : {false, true}) {
    SCOPED_TRACE(portfolio ? "portfolio" : "property");
    RentFreeBesideLet model(TCapMethod::TermReversion);
    model.Unit.Include = false;
    TValuationWork work = model.Work(portfolio);
    ASSERT_TRUE(work.Open());
    const VValuation& valuation = work.Valuation;
    ASSERT_EQ(valuation.RunningYields.GetCount(), 2);
    ASSERT_EQ(valuation.RunningYields.GetItem(0).NetIncome, 0);
    const std::vector<double> before = Figures(valuation);
    ASSERT_GT(valuation.Net, 0);

    EXPECT_FALSE(work.AtRunningYield(0, 7));
    EXPECT_FALSE(work.AtInitialYield(7));
    EXPECT_EQ(Figures(valuation), before);
    // A period with income still takes a typed yield: 50,000 at 8 % is 625,000.
    EXPECT_TRUE(work.AtRunningYield(1, 8));
    EXPECT_NEAR(valuation.Gross, 625000, 0.005);
  }
}

}  // namespace
}  // namespace brantor
