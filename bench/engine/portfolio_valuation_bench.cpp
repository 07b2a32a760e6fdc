#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "../fund_sizes.h"
#include "core/currencies/currency_converter.h"
#include "core/model/investment/portfolio.h"
#include "core/model/settings/model_options.h"
#include "core/runtime/date_time.h"
#include "core/runtime/progress.h"
#include "engine/income/capital_income.h"
#include "engine/income/flat_income.h"
#include "engine/valuation/portfolio_valuation_builder.h"
#include "engine/valuation/property_valuation_builder.h"
#include "engine/valuation/valuation.h"
#include "peak_memory.h"
#include "sample_fund.h"

namespace brantor {
namespace {

using sample_fund::kUnitsPerProperty;
using sample_fund::kValuationDate;
using sample_fund::MakePortfolio;

// Valuers hold portfolios of thousands of units in memory at once, so how memory grows with the
// units matters as much as time. Started once the model is built, it sees what one valuation
// takes at its height.
class ValuationMemory {
 public:
  void Finish() { peakKB_ = peak_.PeakKB(); }

  void Report(benchmark::State& state, double units) const {
    state.counters["peak_KB/unit"] = peakKB_ / units;
  }

 private:
  bench_memory::PeakMemory peak_;
  double peakKB_ = 0;
};

double UnitsOf(int properties) {
  return static_cast<double>(properties) * kUnitsPerProperty;
}

void ReportSize(benchmark::State& state, const fund_sizes::ItemClock& clock, int properties) {
  const double units = UnitsOf(properties);
  state.counters["properties"] = properties;
  state.counters["units"] = units;
  state.counters["us/unit"] = clock.PerItem(units, state, fund_sizes::kMicroseconds);
  state.SetComplexityN(static_cast<std::int64_t>(units));
}

// Every size runs the same way: one valuation untimed, which warms the caches and the allocator
// and is the one whose memory is counted, then timed ones for at least this long, so that a small
// portfolio is timed over as many valuations as a large one takes time and its figure is as steady.
constexpr double kTimedSeconds = 1.5;

// The whole portfolio valued as one investment, as for a fund's valuation.
void BM_PortfolioValuation(benchmark::State& state) {
  const int properties = static_cast<int>(state.range(0));
  const std::unique_ptr<VPortfolio> portfolio = MakePortfolio(properties);
  const VModelOptions options;
  VSilentProgress progress;
  const auto value = [&](VValuation& valuation) {
    return VPortfolioValuationBuilder(*portfolio, progress)
        .Calculate(valuation, options, kValuationDate);
  };
  ValuationMemory memory;
  auto first = std::make_unique<VValuation>();
  const bool valued = value(*first);
  memory.Finish();
  const double gross = first->Gross;
  first.reset();
  if (!valued) {
    state.SkipWithError("The portfolio valuation did not complete");
    return;
  }
  const fund_sizes::ItemClock clock;
  for (auto _ : state) {
    VValuation valuation;
    value(valuation);
    benchmark::DoNotOptimize(std::as_const(valuation.Gross));
  }
  ReportSize(state, clock, properties);
  state.counters["gross_m"] = gross / 1e6;
  memory.Report(state, UnitsOf(properties));
}
BENCHMARK(BM_PortfolioValuation)
    ->ArgName("properties")
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->MinTime(kTimedSeconds)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Each property valued on its own, each keeping its valuation, as a property schedule is.
void BM_PropertyValuations(benchmark::State& state) {
  const int properties = static_cast<int>(state.range(0));
  const std::unique_ptr<VPortfolio> portfolio = MakePortfolio(properties);
  const VModelOptions options;
  std::vector<std::unique_ptr<VValuation>> valuations(static_cast<std::size_t>(properties));
  const auto valueAll = [&] {
    for (int index = 0; index < properties; ++index) {
      auto& valuation = valuations[static_cast<std::size_t>(index)];
      valuation = std::make_unique<VValuation>();
      if (!VPropertyValuationBuilder(*portfolio->Properties.GetItem(index))
               .Calculate(*valuation, options, kValuationDate))
        return false;
    }
    return true;
  };
  ValuationMemory memory;
  const bool valued = valueAll();
  memory.Finish();
  if (!valued) {
    state.SkipWithError("A property valuation did not complete");
    return;
  }
  double gross = 0;
  for (const auto& valuation : valuations) gross += valuation->Gross;
  const fund_sizes::ItemClock clock;
  for (auto _ : state) {
    for (auto& valuation : valuations) valuation.reset();
    valueAll();
    benchmark::DoNotOptimize(std::as_const(valuations.back()->Gross));
  }
  ReportSize(state, clock, properties);
  state.counters["gross_m"] = gross / 1e6;
  memory.Report(state, UnitsOf(properties));
}
BENCHMARK(BM_PropertyValuations)
    ->ArgName("properties")
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->MinTime(kTimedSeconds)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// One trial of a yield solve over the fund's single-yield income: the cost per layer that every
// solve pays some forty times.
void BM_YieldSolveTrial(benchmark::State& state) {
  const int properties = static_cast<int>(state.range(0));
  const std::unique_ptr<VPortfolio> portfolio = MakePortfolio(properties);
  const VModelOptions options;
  VSilentProgress progress;
  const VCurrency currency(portfolio->CurrencyCode, &portfolio->RequireCurrencyConverter());
  portfolio->CalcTotals(currency, kValuationDate, options);
  VCapitalIncome income;
  VPortfolioValuationBuilder(*portfolio, progress)
      .AddCapitalIncome(income, true, options, kValuationDate);
  VFlatIncome flat;
  flat.Build(income, currency, kValuationDate, 7);
  double rate = 5;
  const fund_sizes::ItemClock clock;
  for (auto _ : state) {
    benchmark::DoNotOptimize(flat.Capitalise(rate));
    rate = rate < 9 ? rate + 0.125 : 5;
  }
  state.counters["layers"] = flat.LayerCount();
  state.counters["factors"] = flat.FactorCount();
  state.counters["ns/layer"] =
      clock.PerItem(static_cast<double>(flat.LayerCount()), state, fund_sizes::kNanoseconds);
}
BENCHMARK(BM_YieldSolveTrial)->ArgName("properties")->Arg(100)->Arg(1000);

}  // namespace
}  // namespace brantor
