#include <benchmark/benchmark.h>

#include "../fund_sizes.h"
#include "../generated_fund.h"
#include "core/model/container/model.h"
#include "core/model/investment/property.h"
#include "views/unit_source.h"

namespace brantor {
namespace {

// Every cell of the Units grid as the grid asks for it when painting, property after property
// of the fund: the rate at which the view's model gives out whole rows, which must not depend
// on the fund's size (reading a cell values nothing).
void BM_UnitSourceRows(benchmark::State& state) {
  VModel model;
  generated_fund::Generate(model, static_cast<int>(state.range(0)));
  TdsUnit source;
  double rows = 0;
  for (auto _ : state) {
    for (VProperty* property : model.Portfolio.Properties.Items()) {
      source.SetProperty(property);
      source.DataChanged();
      for (int row = 0; row < source.rowCount(); ++row) {
        for (int column = 0; column < source.columnCount(); ++column) {
          const QModelIndex cell = source.index(row, column);
          benchmark::DoNotOptimize(source.data(cell, Qt::DisplayRole));
          benchmark::DoNotOptimize(source.data(cell, Qt::CheckStateRole));
        }
      }
      rows += source.rowCount();
    }
  }
  state.counters["rows_per_second"] = benchmark::Counter(rows, benchmark::Counter::kIsRate);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_UnitSourceRows)->Apply(fund_sizes::OverFundSizes);

}  // namespace
}  // namespace brantor
