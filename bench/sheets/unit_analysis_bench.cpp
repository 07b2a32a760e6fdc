#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../engine/peak_memory.h"
#include "../files/temporary_folder.h"
#include "../fund_sizes.h"
#include "../generated_fund.h"
#include "core/model/container/model.h"
#include "core/model/investment/property.h"
#include "core/runtime/progress.h"
#include "core/settings/paths.h"
#include "sheets/reports/unit_analysis_worksheet.h"
#include "sheets/reports/worksheet_report.h"

namespace brantor {
namespace {

// The generated fund with every unit gathered into its first property, so that one unit
// analysis lists them all.
std::unique_ptr<VModel> MakeFund(int properties) {
  auto model = std::make_unique<VModel>();
  generated_fund::Generate(*model, properties);
  VPropertyList& list = model->Portfolio.Properties;
  VProperty& first = *list.GetItem(0);
  for (int i = 1; i < list.GetCount(); ++i) {
    VUnitList& units = list.GetItem(i)->Units;
    while (units.GetCount() > 0) units.TransferTo(units.GetItem(0), first.Units);
  }
  return model;
}

bool SaveWorksheet(VModel& model, const VPaths& paths, const std::string& folder,
                   const std::string& fileName) {
  VSilentProgress progress;
  UnitAnalysisWorksheetRenderer renderer(*model.Portfolio.Properties.GetItem(0), model.Options,
                                         progress);
  ExcelTable& table = renderer.Table();
  table.FileName = folder + "UnitAnalysis.ini";
  if (!table.LoadFromFile()) renderer.AddDefaultLayout();
  return WorksheetReport(renderer, paths).SaveToFile(fileName);
}

// Values the property, renders its unit analysis in the default layout and saves it to disk:
// range(0) properties' units, twenty on average. The first save is the one whose memory is
// counted.
void BM_UnitAnalysisWorksheet(benchmark::State& state) {
  const std::unique_ptr<VModel> model = MakeFund(static_cast<int>(state.range(0)));
  const file_bench::TemporaryFolder folder;
  if (!folder.Made()) {
    state.SkipWithError("No folder for the workbook");
    return;
  }
  VPaths paths({});
  paths.TempPath = folder.File("");
  const std::string fileName = folder.File("Units.xlsx");
  const bench_memory::PeakMemory memory;
  if (!SaveWorksheet(*model, paths, folder.File(""), fileName)) {
    state.SkipWithError("The worksheet was not saved");
    return;
  }
  const double peakKB = memory.PeakKB();
  const fund_sizes::ItemClock clock;
  for (auto _ : state) {
    benchmark::DoNotOptimize(SaveWorksheet(*model, paths, folder.File(""), fileName));
  }
  const int rows = model->Portfolio.Properties.GetItem(0)->Units.GetCount();
  state.counters["rows"] = rows;
  state.counters["file_MB"] =
      static_cast<double>(std::filesystem::file_size(fileName)) / (1024 * 1024);
  state.counters["us/row"] =
      clock.PerItem(static_cast<double>(rows), state, fund_sizes::kMicroseconds);
  state.counters["peak_MB"] = peakKB / 1024;
  state.SetComplexityN(rows);
}
BENCHMARK(BM_UnitAnalysisWorksheet)->Apply(fund_sizes::OverFundSizes);

}  // namespace
}  // namespace brantor
