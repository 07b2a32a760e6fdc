// Refreshing a model from its linked PISCES file, as the user does: the file is read twice (the
// check, then the merge), every property and unit is matched by its reference, and the changes
// are logged and, unless previewing, applied.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../tests/files/datasources/data_source_files.h"
#include "core/model/container/data.h"
#include "core/runtime/progress.h"
#include "files/datasources/data_source_refresh.h"
#include "files/pisces/pisces_loader.h"
#include "files/pisces/pisces_readers.h"
#include "temporary_folder.h"

namespace brantor {
namespace {

using data_source_test::FileProperty;
using data_source_test::FileUnit;

constexpr int kUnitsPerProperty = 10;

// properties of ten let shops each; in the refreshed fund every other shop's rent is up by 500
// and every tenth property has an eleventh shop.
std::vector<FileProperty> Fund(int properties, bool refreshed) {
  std::vector<FileProperty> fund;
  fund.reserve(static_cast<std::size_t>(properties));
  for (int p = 1; p <= properties; ++p) {
    const std::string number = std::to_string(p);
    const std::string ref = "P" + number;
    std::vector<FileUnit> units;
    const int count = kUnitsPerProperty + (refreshed && p % 10 == 0 ? 1 : 0);
    for (int u = 1; u <= count; ++u) {
      const int rent = 10000 + 250 * u + (refreshed && u % 2 == 0 ? 500 : 0);
      units.push_back({"Shop " + std::to_string(u), ref + "-U" + std::to_string(u), rent,
                       12000 + 250 * u, "24/06/2011"});
    }
    fund.emplace_back("Property " + number, ref, std::move(units),
                      FileProperty::Categories{{"Sector", "Retail"}});
  }
  return fund;
}

// The model read from document, linked to the file Fund.pie of its folder (reading a model
// empties the data source).
bool LoadModel(const std::string& document, VData& data, bool preview) {
  VSilentProgress progress;
  VPISCESLoader loader(progress, "Model.pie", CreatePISCESReader);
  std::istringstream stream(document);
  if (!loader.Load(stream, data)) return false;
  data.Source.AddFile("Fund.pie", "");
  data.Source.Options.UnitFields =
      TDataSourceUnitFields{TDataSourceUnitField::CurrentRent, TDataSourceUnitField::ERV,
                            TDataSourceUnitField::NextReviewDate};
  data.Source.Preview = preview;
  return true;
}

// One refresh of a model of n properties from a file of n properties; with apply, the model is
// read again between runs, outside the timing, so that every run has the same changes to make.
void RunRefresh(benchmark::State& state, bool apply) {
  const int properties = static_cast<int>(state.range(0));
  const file_bench::TemporaryFolder folder;
  if (!folder.Made()) {
    state.SkipWithError("No temporary folder");
    return;
  }
  const std::string model = data_source_test::PISCESDocument(Fund(properties, false));
  const std::string file = data_source_test::PISCESDocument(Fund(properties, true));
  std::ofstream(folder.File("Fund.pie"), std::ios::binary) << file;
  VData data;
  if (!LoadModel(model, data, !apply)) {
    state.SkipWithError("The model was not imported");
    return;
  }
  for (auto _ : state) {
    if (apply) {
      state.PauseTiming();
      const bool loaded = LoadModel(model, data, false);
      state.ResumeTiming();
      if (!loaded) {
        state.SkipWithError("The model was not imported");
        return;
      }
    }
    RefreshDataSource(data.Source, folder.File(""));
    if (data.Source.ErrorLog.ErrorCount > 0 || data.Source.ChangeLog.Lines.empty()) {
      state.SkipWithError("The refresh failed");
      return;
    }
  }
  // Expected: a line for every other shop and one for each eleventh shop, n * 5.1.
  state.counters["changes"] = static_cast<double>(data.Source.ChangeLog.Lines.size());
  state.counters["file_MB"] = static_cast<double>(file.size()) / (1024 * 1024);
}

void BM_RefreshPreview(benchmark::State& state) {
  RunRefresh(state, false);
}

void BM_RefreshApply(benchmark::State& state) {
  RunRefresh(state, true);
}

// 1,000 properties, with a quarter and four times as many to see that time grows linearly.
BENCHMARK(BM_RefreshPreview)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshApply)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brantor
