#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "core/model/investment/portfolio.h"
#include "core/model/settings/model_options.h"
#include "core/runtime/date_time.h"
#include "core/runtime/progress.h"
#include "engine/valuation/portfolio_valuation_builder.h"
#include "engine/valuation/property_valuation_builder.h"
#include "engine/valuation/valuation.h"
#include "sample_fund.h"

namespace brantor {
namespace {

using sample_fund::kUnitsPerProperty;
using sample_fund::kValuationDate;
using sample_fund::MakePortfolio;

// A figure from /proc/self/status in kB; 0 where there is none.
double StatusKB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) != 0) continue;
    std::istringstream value(line.substr(field.size() + 1));
    double kb = 0;
    value >> kb;
    return kb;
  }
  return 0;
}

// Valuers hold portfolios of thousands of units in memory at once, so how memory grows with the
// units matters as much as time. Each run starts from the memory of the previous runs handed
// back, with the peak reset to it, so its peak is its own model's and valuation's.
class PeakMemory {
 public:
  PeakMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    std::ofstream("/proc/self/clear_refs") << "5";
    startKB_ = StatusKB("VmRSS");
  }

  void Report(benchmark::State& state) const {
    const double peakKB = StatusKB("VmHWM");
    state.counters["peak_MB"] = peakKB / 1024;
    state.counters["grown_MB"] = (peakKB - startKB_) / 1024;
  }

 private:
  double startKB_ = 0;
};

void ReportSize(benchmark::State& state, int properties) {
  const double units = static_cast<double>(properties) * kUnitsPerProperty;
  state.counters["properties"] = properties;
  state.counters["units"] = units;
  state.counters["units/s"] = benchmark::Counter(units * static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
  state.SetComplexityN(properties);
}

// The whole portfolio valued as one investment, as for a fund's valuation.
void BM_PortfolioValuation(benchmark::State& state) {
  const int properties = static_cast<int>(state.range(0));
  const PeakMemory memory;
  const std::unique_ptr<VPortfolio> portfolio = MakePortfolio(properties);
  const VModelOptions options;
  VValuation valuation;
  VSilentProgress progress;
  for (auto _ : state) {
    if (!VPortfolioValuationBuilder(*portfolio, progress)
             .Calculate(valuation, options, kValuationDate)) {
      state.SkipWithError("The portfolio valuation did not complete");
      break;
    }
    // Read-only: the read-write form can leave a garbage double behind in an optimised build.
    benchmark::DoNotOptimize(std::as_const(valuation.Gross));
  }
  ReportSize(state, properties);
  state.counters["gross_m"] = valuation.Gross / 1e6;
  memory.Report(state);
}
BENCHMARK(BM_PortfolioValuation)
    ->ArgName("properties")
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// Each property valued on its own, each keeping its valuation, as a property schedule is.
void BM_PropertyValuations(benchmark::State& state) {
  const int properties = static_cast<int>(state.range(0));
  const PeakMemory memory;
  const std::unique_ptr<VPortfolio> portfolio = MakePortfolio(properties);
  const VModelOptions options;
  std::vector<std::unique_ptr<VValuation>> valuations;
  for (int index = 0; index < properties; ++index) {
    valuations.push_back(std::make_unique<VValuation>());
  }
  for (auto _ : state) {
    for (int index = 0; index < properties; ++index) {
      VProperty& property = *portfolio->Properties.GetItem(index);
      if (!VPropertyValuationBuilder(property).Calculate(*valuations[index], options,
                                                         kValuationDate)) {
        state.SkipWithError("A property valuation did not complete");
        return;
      }
      benchmark::DoNotOptimize(std::as_const(valuations[index]->Gross));
    }
  }
  ReportSize(state, properties);
  double gross = 0;
  for (const auto& valuation : valuations) gross += valuation->Gross;
  state.counters["gross_m"] = gross / 1e6;
  memory.Report(state);
}
BENCHMARK(BM_PropertyValuations)
    ->ArgName("properties")
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
}  // namespace brantor
