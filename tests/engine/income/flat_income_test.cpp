#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../bench/engine/sample_fund.h"
#include "core/currencies/currency_converter.h"
#include "core/model/settings/model_options.h"
#include "core/runtime/bisect.h"
#include "core/runtime/date_arithmetic.h"
#include "core/runtime/progress.h"
#include "engine/income/capital_income.h"
#include "engine/income/flat_income.h"
#include "engine/income/flow_builder.h"
#include "engine/income/property_income.h"
#include "engine/valuation/portfolio_valuation_builder.h"
#include "engine/valuation/property_valuation_builder.h"
#include "engine/valuation/valuation.h"

namespace brantor {
namespace {

using sample_fund::kValuationDate;

// The equivalent yield solved trial by trial over the incomes themselves, the working of the
// last trial written out: what the flat layout must reproduce to the last bit.
double SolveOverIncomes(VCapitalIncome& income, const VCurrency& currency, double value) {
  VBisect bisect;
  bisect.SetTolerance(0);
  bisect.SetPrecision(1e-8);
  bisect.Start(50, value, 0, 1000);
  double trialValue = 0;
  double trialRate = 0;
  while (bisect.State() == VBisect::TState::Running) {
    trialRate = bisect.GetMid();
    trialValue = income.Capitalise(currency, kValuationDate, trialRate, TWorking::Skipped);
    bisect.Step(trialValue);
  }
  income.Capitalise(currency, kValuationDate, trialRate);
  return bisect.State() == VBisect::TState::Converged && trialValue > 0 ? bisect.GetMid() : 0;
}

// copy becomes a copy of source, every property income, flow and layer of it, as the true
// equivalent yield's income is of the equivalent yield's.
void CopyInto(VCapitalIncome& copy, const VCapitalIncome& source) {
  for (int p = 0; p < source.GetCount(); ++p) copy.AddCopy(source.GetItem(p));
  copy.Value = source.Value;
}

std::string Lines(const VLineList& lines) {
  std::string text;
  for (int i = 0; i < lines.GetCount(); ++i) {
    const VLine line = lines.GetLine(i);
    text.append(line.Text).append("|").append(line.AmountText).append("\n");
  }
  return text;
}

// Every figure and line of the layers of two incomes, flow by flow.
void ExpectSameLayers(const VIncomeFlow& flat, const VIncomeFlow& graph) {
  ASSERT_EQ(flat.GetCount(), graph.GetCount()) << graph.Name;
  EXPECT_EQ(flat.Value, graph.Value) << graph.Name;
  for (int i = 0; i < graph.GetCount(); ++i) {
    const VIncome& a = flat.GetItem(i);
    const VIncome& b = graph.GetItem(i);
    EXPECT_EQ(a.YP, b.YP) << graph.Name << " layer " << i;
    EXPECT_EQ(a.PV, b.PV) << graph.Name << " layer " << i;
    EXPECT_EQ(a.Value, b.Value) << graph.Name << " layer " << i;
    EXPECT_EQ(Lines(a.RentLines), Lines(b.RentLines)) << graph.Name << " layer " << i;
    EXPECT_EQ(Lines(a.CapitalisationLines), Lines(b.CapitalisationLines))
        << graph.Name << " layer " << i;
  }
  ASSERT_EQ(flat.ExcessFlow == nullptr, graph.ExcessFlow == nullptr) << graph.Name;
  if (graph.ExcessFlow != nullptr) ExpectSameLayers(*flat.ExcessFlow, *graph.ExcessFlow);
}

// Every flow of two capital incomes, property by property, as ExpectSameLayers compares them.
void ExpectSameFlows(const VCapitalIncome& built, const VCapitalIncome& expected) {
  ASSERT_EQ(built.GetCount(), expected.GetCount());
  for (int p = 0; p < expected.GetCount(); ++p) {
    const VIncomeFlowList& a = built.GetItem(p).Flows;
    const VIncomeFlowList& b = expected.GetItem(p).Flows;
    ASSERT_EQ(a.GetCount(), b.GetCount());
    for (int f = 0; f < b.GetCount(); ++f) {
      EXPECT_EQ(a.GetItem(f).Name, b.GetItem(f).Name);
      EXPECT_EQ(a.GetItem(f).Method, b.GetItem(f).Method);
      ExpectSameLayers(a.GetItem(f), b.GetItem(f));
    }
  }
}

class FlatIncomeTest : public ::testing::TestWithParam<TYPMethod> {
 protected:
  FlatIncomeTest()
      : portfolio_(sample_fund::MakePortfolio(12)),
        currency_(portfolio_->CurrencyCode, &portfolio_->RequireCurrencyConverter()) {
    portfolio_->CalcTotals(currency_, kValuationDate, options_);
  }

  // The fund's single-yield income as a yield solve takes it, in the timing of the case.
  void Build(VCapitalIncome& income) {
    VPortfolioValuationBuilder(*portfolio_, progress_)
        .AddCapitalIncome(income, true, options_, kValuationDate);
    AddRateStep(income);
    income.SetTiming(GetParam());
  }

  // A rent that stays the same when the rate steps up: two layers until the first trial gives
  // them one rate, one from the second trial on.
  void AddRateStep(VCapitalIncome& income) {
    auto property = std::make_unique<VPropertyIncome>(options_, "GBP", 1);
    property->Flows.Add(testing::FlowOf(
        {{kValuationDate, 250000, 6}, {IncYear(kValuationDate, 3), 250000, 7}}, "GBP"));
    income.Add(std::move(property));
  }

  std::unique_ptr<VPortfolio> portfolio_;
  const VModelOptions options_;
  VSilentProgress progress_;
  const VCurrency currency_;
};

// The fund mixes every method, leaseholds past their end, head rents deducted and valued apart,
// part shares, breaks and voids: each trial of the flat layout must give the very value the
// incomes give, and the solve the same yield and working.
TEST_P(FlatIncomeTest, SolvesAsTheIncomesDoToTheLastBit) {
  VCapitalIncome graph;
  Build(graph);
  VCapitalIncome flat;
  Build(flat);
  const double value = graph.Capitalise(currency_, kValuationDate, 6.5, TWorking::Skipped) * 1.07;

  const double expected = SolveOverIncomes(graph, currency_, value);
  ASSERT_GT(expected, 0);
  EXPECT_EQ(flat.SolveRate(currency_, progress_, kValuationDate, value), expected);
  EXPECT_EQ(flat.Value, graph.Value);
  ExpectSameFlows(flat, graph);
}

// Trials across the bracket valued from a layout: one made afresh for each of the first two
// trials (the first still sees the layers' own rates, the second the first trial's one rate),
// and one made once and remerged after the first trial, as a solve makes it.
TEST_P(FlatIncomeTest, EachTrialValuesAsTheIncomes) {
  for (const bool remerged : {false, true}) {
    VCapitalIncome graph;
    Build(graph);
    VCapitalIncome income;
    Build(income);
    VFlatIncome flat;
    const double rates[] = {500.0, 250.0, 7.8125, 6.25, 0.1};
    for (int trial = 0; trial < 5; ++trial) {
      const double rate = rates[trial];
      if (trial == 0 || (trial == 1 && !remerged))
        flat.Build(income, currency_, kValuationDate, rate);
      if (trial == 1 && remerged) flat.Remerge();
      EXPECT_EQ(flat.Capitalise(rate),
                graph.Capitalise(currency_, kValuationDate, rate, TWorking::Skipped))
          << rate << (remerged ? " remerged" : " afresh");
    }
  }
}

// The true equivalent yield solves a copy of the income the equivalent yield solves: the copy
// must solve to the same yield and working, and leave the original as it was built.
TEST_P(FlatIncomeTest, ACopySolvesAsItsOriginal) {
  VCapitalIncome original;
  Build(original);
  VCapitalIncome copy;
  CopyInto(copy, original);
  const double value =
      original.Capitalise(currency_, kValuationDate, 6.5, TWorking::Skipped) * 1.07;
  VCapitalIncome fresh;
  Build(fresh);
  fresh.Capitalise(currency_, kValuationDate, 6.5, TWorking::Skipped);

  const double expected = copy.SolveRate(currency_, progress_, kValuationDate, value);
  ASSERT_GT(expected, 0);
  ExpectSameFlows(original, fresh);
  EXPECT_EQ(original.SolveRate(currency_, progress_, kValuationDate, value), expected);
  EXPECT_EQ(copy.Value, original.Value);
  ASSERT_EQ(copy.GetCount(), original.GetCount());
  for (int p = 0; p < original.GetCount(); ++p) {
    EXPECT_EQ(copy.GetItem(p).Share, original.GetItem(p).Share);
    EXPECT_EQ(copy.GetItem(p).CurrencyCode, original.GetItem(p).CurrencyCode);
  }
  ExpectSameFlows(copy, original);
}

// A valuation builds the flows once for its own income and for the yield solves' single-yield
// income, copying each before its rules: the solves must find the same yields, and leave the
// same incomes, as from a single-yield income built on its own. Initial-yield units tell the
// two incomes apart.
class SingleYieldIncomeTest : public ::testing::Test {
 protected:
  SingleYieldIncomeTest()
      : portfolio_(sample_fund::MakePortfolio(12)),
        currency_(portfolio_->CurrencyCode, &portfolio_->RequireCurrencyConverter()) {}

  // What the solves make of a single-yield income built on its own by builder.
  void ExpectSolvedAsAlone(VValuationBuilder& builder, const VValuation& valuation,
                           const VCurrency& currency) {
    VCapitalIncome alone;
    builder.AddCapitalIncome(alone, true, options_, kValuationDate);
    VCapitalIncome trueAlone;
    CopyInto(trueAlone, alone);
    const double value = valuation.Income.Value;
    const double yield = alone.SolveRate(currency, progress_, kValuationDate, value);
    alone.SetRates(yield);
    trueAlone.SetTiming(TYPMethod::QuarterlyInAdvance);
    const double trueYield = trueAlone.SolveRate(currency, progress_, kValuationDate, value);
    trueAlone.SetRates(trueYield);

    ASSERT_GT(yield, 0);
    EXPECT_EQ(valuation.EquivalentYield, yield);
    EXPECT_EQ(valuation.TrueEquivalentYield, trueYield);
    ExpectSameIncomes(valuation.EquivalentYieldIncome, alone);
    ExpectSameIncomes(valuation.TrueEquivalentYieldIncome, trueAlone);
  }

  static void ExpectSameIncomes(const VCapitalIncome& built, const VCapitalIncome& alone) {
    EXPECT_EQ(built.Value, alone.Value);
    ExpectSameFlows(built, alone);
  }

  std::unique_ptr<VPortfolio> portfolio_;
  const VModelOptions options_;
  VSilentProgress progress_;
  const VCurrency currency_;
};

TEST_F(SingleYieldIncomeTest, APortfolioSolvesAsWithTheIncomeBuiltAlone) {
  VPortfolioValuationBuilder builder(*portfolio_, progress_);
  VValuation valuation;
  ASSERT_TRUE(builder.Calculate(valuation, options_, kValuationDate));
  ExpectSolvedAsAlone(builder, valuation, currency_);
}

TEST_F(SingleYieldIncomeTest, EachPropertySolvesAsWithTheIncomeBuiltAlone) {
  for (int index = 0; index < portfolio_->Properties.GetCount(); ++index) {
    VProperty& property = *portfolio_->Properties.GetItem(index);
    VPropertyValuationBuilder builder(property);
    VValuation valuation;
    ASSERT_TRUE(builder.Calculate(valuation, options_, kValuationDate));
    ExpectSolvedAsAlone(builder, valuation,
                        VCurrency(property.CurrencyCode, property.GetCurrencyConverter()));
  }
}

INSTANTIATE_TEST_SUITE_P(Timings, FlatIncomeTest,
                         ::testing::Values(TYPMethod::AnnuallyInArrears,
                                           TYPMethod::QuarterlyInAdvance,
                                           TYPMethod::MonthlyInAdvance));

}  // namespace
}  // namespace brantor
