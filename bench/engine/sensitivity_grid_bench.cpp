#include <benchmark/benchmark.h>

#include "../generated_fund.h"
#include "core/model/container/model.h"
#include "core/model/settings/model_options.h"
#include "engine/sensitivity/property/sa_property_model.h"
#include "engine/sensitivity/sa_page.h"

namespace brantor {
namespace {

// The window's default page on a generated property: ERVs down, all capitalisation rates
// across, five steps each, the gross value in every cell; each of the 25 cells is a full
// valuation of the property.
void BM_SensitivityGrid5x5(benchmark::State& state) {
  VModel fund;
  generated_fund::Generate(fund, 1);
  VProperty& property = *fund.Portfolio.Properties.GetItem(0);
  const VModelOptions options;
  VSAPropertyModel model(property, options);
  model.SelectAxes();
  TSAPage page;
  for (auto _ : state) {
    model.FillPage2D(page);
    benchmark::DoNotOptimize(page.Cells.data());
  }
  state.counters["cells/s"] = benchmark::Counter(25.0 * static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SensitivityGrid5x5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brantor
