#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "../fund_sizes.h"
#include "../generated_fund.h"
#include "core/model/container/model.h"
#include "core/model/settings/model_options.h"
#include "core/runtime/date_time.h"
#include "core/runtime/progress.h"
#include "engine/dcf/builders/property_dcf_builder.h"
#include "engine/dcf/dcf.h"
#include "peak_memory.h"

namespace brantor {
namespace {

using generated_fund::kValuationDate;

// Every property of the generated fund gets a DCF over ten years from the valuation date in
// columns of interval months.
std::unique_ptr<VModel> MakeFund(int properties, int interval) {
  auto model = std::make_unique<VModel>();
  generated_fund::Generate(*model, properties);
  for (VProperty* property : model->Portfolio.Properties.Items()) {
    VCustomDCF& dcf = *property->DCF;
    dcf.StartDate = kValuationDate;
    dcf.ExitDate = IncYear(kValuationDate, 10);
    dcf.Interval = interval;
    dcf.DiscountRate = 8;
    dcf.FinanceRate = 7;
    dcf.ReinvestRate = 5;
  }
  return model;
}

// Builds each property's DCF in turn, as the DCF window or a report does; false when one fails.
bool BuildAll(VPortfolio& portfolio, const VModelOptions& options) {
  VSilentProgress progress;
  for (VProperty* property : portfolio.Properties.Items()) {
    VDCF& dcf = GetDCF(*property);
    VPropertyDCFBuilder builder(*property, options, dcf);
    if (!dcf.Build(builder, progress)) return false;
  }
  return true;
}

// Properties of twenty units on average one by one: range(0) properties, range(1) months per
// column.
// The first, untimed pass is the one whose memory is counted, every sheet kept as the model
// keeps it.
void BM_PropertyDCF(benchmark::State& state) {
  const int properties = static_cast<int>(state.range(0));
  const int interval = static_cast<int>(state.range(1));
  const std::unique_ptr<VModel> model = MakeFund(properties, interval);
  VPortfolio& portfolio = model->Portfolio;
  const VModelOptions options;
  const bench_memory::PeakMemory memory;
  if (!BuildAll(portfolio, options)) {
    state.SkipWithError("A property's DCF did not build");
    return;
  }
  const double peakKB = memory.PeakKB();
  const fund_sizes::ItemClock clock;
  for (auto _ : state) benchmark::DoNotOptimize(BuildAll(portfolio, options));
  state.counters["columns"] = GetDCF(*portfolio.Properties.GetItem(0)).Columns.GetCount();
  state.counters["us/property"] =
      clock.PerItem(static_cast<double>(properties), state, fund_sizes::kMicroseconds);
  state.counters["peak_KB/property"] = peakKB / properties;
  state.SetComplexityN(static_cast<std::int64_t>(properties));
}
BENCHMARK(BM_PropertyDCF)
    ->ArgNames({"properties", "interval"})
    ->Args({100, 3})
    ->Args({1000, 3})
    ->Args({100, 12})
    ->Args({100, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brantor
