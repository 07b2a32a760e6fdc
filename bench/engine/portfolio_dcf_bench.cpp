#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "../fund_sizes.h"
#include "../generated_fund.h"
#include "core/model/container/model.h"
#include "core/model/settings/model_options.h"
#include "core/runtime/date_time.h"
#include "core/runtime/heap_setup.h"
#include "core/runtime/progress.h"
#include "engine/dcf/builders/portfolio_dcf_builder.h"
#include "engine/dcf/dcf.h"
#include "peak_memory.h"

namespace brantor {
namespace {

using generated_fund::kValuationDate;

// The generated fund on its own rates, with a DCF over ten years from the valuation date in
// quarterly columns.
std::unique_ptr<VModel> MakeFund(int properties) {
  auto model = std::make_unique<VModel>();
  generated_fund::Generate(*model, properties);
  model->Portfolio.ExchangeRates = "(local)";
  VCustomDCF& dcf = *model->Portfolio.DCF;
  dcf.StartDate = kValuationDate;
  dcf.ExitDate = IncYear(kValuationDate, 10);
  dcf.Interval = 3;
  dcf.DiscountRate = 8;
  dcf.FinanceRate = 7;
  dcf.ReinvestRate = 5;
  return model;
}

bool BuildPortfolio(VPortfolio& portfolio, const VModelOptions& options) {
  VSilentProgress progress;
  VDCF& dcf = GetDCF(portfolio);
  VPortfolioDCFBuilder builder(portfolio, options, dcf);
  return dcf.Build(builder, progress);
}

// The whole fund's DCF in one sheet: range(0) properties of twenty units on average. The
// first, untimed build is the one whose memory is counted, the sheet kept as the model keeps it.
void BM_PortfolioDCF(benchmark::State& state) {
  const std::unique_ptr<VModel> model = MakeFund(static_cast<int>(state.range(0)));
  VPortfolio& portfolio = model->Portfolio;
  const int units = portfolio.GetUnitCount();
  const VModelOptions options;
  const bench_memory::PeakMemory memory;
  if (!BuildPortfolio(portfolio, options)) {
    state.SkipWithError("The portfolio's DCF did not build");
    return;
  }
  const double peakKB = memory.PeakKB();
  const fund_sizes::ItemClock clock;
  for (auto _ : state) benchmark::DoNotOptimize(BuildPortfolio(portfolio, options));
  state.counters["rows"] = GetDCF(portfolio).GetRowCount();
  state.counters["units"] = units;
  state.counters["us/unit"] =
      clock.PerItem(static_cast<double>(units), state, fund_sizes::kMicroseconds);
  state.counters["peak_MB"] = peakKB / 1024;
  state.SetComplexityN(units);
}
BENCHMARK(BM_PortfolioDCF)->Apply(fund_sizes::OverFundSizes);

// The model closed, its freed memory handed back to the system when handBack is set, as the
// program does when a model or a DCF's window closes.
void Close(std::unique_ptr<VModel>& model, bool handBack) {
  model.reset();
  if (handBack) HandBackFreedMemory();
}

// A fund of 1,000 properties, its memory kept or handed back.
void WithAndWithoutHandingBack(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"properties", "hand_back"})
      ->Args({1000, 0})
      ->Args({1000, 1})
      ->Unit(benchmark::kMillisecond);
}

// A fund of range(0) properties built and closed, its memory handed back when range(1) is 1:
// the resident memory with the DCF built and what the process keeps after the close.
void BM_ResidentAfterClose(benchmark::State& state) {
  const bool handBack = state.range(1) != 0;
  const VModelOptions options;
  const bench_memory::PeakMemory start;
  double builtMB = 0;
  double closedMB = 0;
  for (auto _ : state) {
    std::unique_ptr<VModel> model = MakeFund(static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(BuildPortfolio(model->Portfolio, options));
    builtMB = bench_memory::StatusKB("VmRSS") / 1024;
    Close(model, handBack);
    closedMB = bench_memory::StatusKB("VmRSS") / 1024;
  }
  state.counters["built_MB"] = builtMB;
  state.counters["closed_MB"] = closedMB;
}
BENCHMARK(BM_ResidentAfterClose)->Apply(WithAndWithoutHandingBack)->Iterations(2);

// The DCF of a fund of range(0) properties opened after another was built and closed, its
// memory handed back when range(1) is 1: only the build is timed.
void BM_PortfolioDCFAfterClose(benchmark::State& state) {
  const bool handBack = state.range(1) != 0;
  const int properties = static_cast<int>(state.range(0));
  const VModelOptions options;
  const bench_memory::PeakMemory start;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<VModel> before = MakeFund(properties);
    BuildPortfolio(before->Portfolio, options);
    Close(before, handBack);
    std::unique_ptr<VModel> model = MakeFund(properties);
    state.ResumeTiming();
    benchmark::DoNotOptimize(BuildPortfolio(model->Portfolio, options));
    state.PauseTiming();
    model.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PortfolioDCFAfterClose)->Apply(WithAndWithoutHandingBack)->Iterations(3);

}  // namespace
}  // namespace brantor
