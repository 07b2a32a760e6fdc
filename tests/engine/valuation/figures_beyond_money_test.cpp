// Sums and growth that pass what money holds (about 922 million million) stop a valuation or a
// DCF with a message naming the property, and keep no figure of theirs.
#include <gtest/gtest.h>

#include <functional>

#include "core/model/investment/investment_results.h"
#include "core/runtime/progress.h"
#include "engine/dcf/builders/portfolio_dcf_builder.h"
#include "engine/dcf/builders/property_dcf_builder.h"
#include "engine/dcf/dcf.h"
#include "engine/valuation/portfolio_valuation_builder.h"
#include "engine/valuation/property_valuation_builder.h"
#include "engine/valuation/valuation.h"
#include "support/expect_error.h"
#include "support/won_tower.h"

namespace brantor {
namespace {

using testing::Day;
using testing::WonTower;

const char* const kTooLarge =
    "The figures of Seoul Tower are too large to work out: a sum or its growth passes what an "
    "amount can hold.";

// Each way of working the tower's figures out, with where it keeps its result.
struct Calculation {
  const char* name;
  std::function<void(WonTower&)> run;
  std::function<double(WonTower&)> kept;
};

const Calculation kValuations[] = {
    {"property valuation",
     [](WonTower& tower) {
       VPropertyValuationBuilder(tower.Property)
           .Calculate(GetValuation(tower.Property), tower.Options, Day(1, 1, 2007));
     },
     [](WonTower& tower) { return GetValuation(tower.Property).Gross; }},
    {"portfolio valuation",
     [](WonTower& tower) {
       VSilentProgress progress;
       VPortfolioValuationBuilder(tower.Portfolio, progress)
           .Calculate(GetValuation(tower.Portfolio), tower.Options, Day(1, 1, 2007));
     },
     [](WonTower& tower) { return GetValuation(tower.Portfolio).Gross; }},
};

const Calculation kDCFs[] = {
    {"property DCF",
     [](WonTower& tower) {
       VDCF& dcf = GetDCF(tower.Property);
       VPropertyDCFBuilder builder(tower.Property, tower.Options, dcf);
       VSilentProgress progress;
       dcf.Build(builder, progress);
     },
     [](WonTower& tower) { return tower.Property.DCF->NPV; }},
    {"portfolio DCF",
     [](WonTower& tower) {
       VDCF& dcf = GetDCF(tower.Portfolio);
       VPortfolioDCFBuilder builder(tower.Portfolio, tower.Options, dcf);
       VSilentProgress progress;
       dcf.Build(builder, progress);
     },
     [](WonTower& tower) { return tower.Portfolio.DCF->NPV; }},
};

// Let at ₩90,000,000,000,000 a year, an amount a field takes, the tower is worth about 18 times
// that by term and reversion at 6 % and 7 %: some ₩1,500,000,000,000,000, beyond money.
// calculation stops with the message naming the tower and leaves what it keeps as it was.
void ExpectStopped(const Calculation& calculation, WonTower& tower) {
  SCOPED_TRACE(calculation.name);
  GetValuation(tower.Property).Gross = 123;
  GetValuation(tower.Portfolio).Gross = 123;
  tower.Property.DCF->NPV = 123;
  tower.Portfolio.DCF->NPV = 123;
  testing::ExpectError([&] { calculation.run(tower); }, kTooLarge);
  EXPECT_EQ(calculation.kept(tower), 123);
}

TEST(FiguresBeyondMoney, AValueBeyondWhatMoneyHoldsStopsTheCalculationNamingTheProperty) {
  for (const Calculation* calculations : {kValuations, kDCFs}) {
    for (int i = 0; i < 2; ++i) {
      WonTower tower;
      tower.LetAt(9e13);
      ExpectStopped(calculations[i], tower);
    }
  }
}

// Let at ₩1,000,000,000,000 a year with its rental value growing 100 % a year from 2007, the
// rent of the review of 2010 is 2^3 times that, within money; the relet of 2015 at 2^8 times,
// ₩256,000,000,000,000 a year, still is; the exit value on 1/1/2017 capitalises a rent of 2^10
// times, over ₩1,000,000,000,000,000 alone, which money does not hold.
TEST(FiguresBeyondMoney, GrowthBeyondWhatMoneyHoldsStopsTheDCFNamingTheProperty) {
  for (const Calculation& calculation : kDCFs) {
    WonTower tower;
    tower.LetAt(1e12);
    tower.Unit.LocalGrowthProfile.StartYear = 2007;
    tower.Unit.LocalGrowthProfile.SetRate(0, 100);  // and every later year alike
    ExpectStopped(calculation, tower);
  }
}

// Eleven units at ₩90,000,000,000,000 a year each, an amount a field takes, sum to
// ₩990,000,000,000,000 of rent and of rental value, beyond money: the tower's totals, which a
// valuation works out before anything else, stop it with the message naming the tower, not the
// portfolio that holds it.
TEST(FiguresBeyondMoney, TotalsBeyondWhatMoneyHoldsStopTheValuationNamingTheProperty) {
  for (const Calculation& calculation : kValuations) {
    WonTower tower;
    tower.LetElevenUnitsAt(9e13);
    ExpectStopped(calculation, tower);
  }
}

}  // namespace
}  // namespace brantor
