#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../engine/peak_memory.h"
#include "../fund_sizes.h"
#include "../generated_fund.h"
#include "core/model/container/model.h"
#include "core/runtime/date_time.h"
#include "core/runtime/progress.h"
#include "core/settings/paths.h"
#include "engine/dcf/builders/portfolio_dcf_builder.h"
#include "engine/dcf/dcf.h"
#include "sheets/reports/dcf_worksheet.h"
#include "sheets/reports/worksheet_report.h"

namespace brantor {
namespace {

using generated_fund::kValuationDate;

// A folder of the benchmark's own for the workbooks and their temporary files.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sheets_bench_XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern + "/";
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// The generated fund's DCF from the valuation date in 41 quarterly columns, every row shown: the
// widest and longest sheet the fund makes.
std::unique_ptr<VModel> MakeFund(int properties) {
  auto model = std::make_unique<VModel>();
  generated_fund::Generate(*model, properties);
  model->Portfolio.ExchangeRates = "(local)";
  VCustomDCF& dcf = *model->Portfolio.DCF;
  dcf.StartDate = kValuationDate;
  dcf.ExitDate = IncMonth(kValuationDate, 3 * 40);
  dcf.Interval = 3;
  dcf.DiscountRate = 8;
  dcf.LevelOfDetail = 99;
  return model;
}

bool SaveWorksheet(const VDCF& dcf, const VPaths& paths, const std::string& fileName) {
  VSilentProgress progress;
  DCFWorksheetRenderer renderer(dcf, progress);
  return WorksheetReport(renderer, paths).SaveToFile(fileName);
}

// Renders the fund's DCF worksheet and saves it to disk: range(0) properties of twenty units
// on average. The first save is the one whose memory is counted.
void BM_DCFWorksheet(benchmark::State& state) {
  const std::unique_ptr<VModel> model = MakeFund(static_cast<int>(state.range(0)));
  VPortfolio& portfolio = model->Portfolio;
  VDCF& dcf = GetDCF(portfolio);
  VSilentProgress progress;
  VPortfolioDCFBuilder builder(portfolio, model->Options, dcf);
  if (!dcf.Build(builder, progress)) {
    state.SkipWithError("The portfolio's DCF did not build");
    return;
  }
  const ScratchFolder folder;
  VPaths paths({});
  paths.TempPath = folder.Path();
  const std::string fileName = folder.Path() + "DCF.xlsx";
  const bench_memory::PeakMemory memory;
  if (!SaveWorksheet(dcf, paths, fileName)) {
    state.SkipWithError("The worksheet was not saved");
    return;
  }
  const double peakKB = memory.PeakKB();
  const fund_sizes::ItemClock clock;
  for (auto _ : state) benchmark::DoNotOptimize(SaveWorksheet(dcf, paths, fileName));
  const double cells = static_cast<double>(dcf.Grid.GetRowCount()) * dcf.GetColCount();
  state.counters["rows"] = dcf.Grid.GetRowCount();
  state.counters["columns"] = dcf.GetColCount();
  state.counters["file_MB"] =
      static_cast<double>(std::filesystem::file_size(fileName)) / (1024 * 1024);
  state.counters["ns/cell"] = clock.PerItem(cells, state, fund_sizes::kNanoseconds);
  state.counters["peak_MB"] = peakKB / 1024;
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DCFWorksheet)->Apply(fund_sizes::OverFundSizes);

}  // namespace
}  // namespace brantor
