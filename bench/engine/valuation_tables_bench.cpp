#include <benchmark/benchmark.h>

#include "engine/valuation/valuation_tables.h"

namespace brantor {
namespace {

// A capitalisation asks for one years' purchase per income layer; terms vary from layer to layer.
void BM_YPAnnuallyInArrears(benchmark::State& state) {
  double years = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(YPAnnuallyInArrears(Years(years), Rate(0.065)));
    years = years < 100 ? years + 0.25 : 1;
  }
}
BENCHMARK(BM_YPAnnuallyInArrears);

void BM_YPQuarterlyInAdvanceDualRate(benchmark::State& state) {
  double years = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        YPQuarterlyInAdvanceDualRate(true, Years(years), Rate(0.08), Rate(0.03), Rate(0.4)));
    years = years < 100 ? years + 0.25 : 1;
  }
}
BENCHMARK(BM_YPQuarterlyInAdvanceDualRate);

}  // namespace
}  // namespace brantor
