// Exporting a large fund as PISCES 1.5 and 1.6.1 through the saver, as the user does: every
// property valued and cash-flowed afresh, written with its units, and the document saved to disk.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "core/model/container/data.h"
#include "core/model/investment/property.h"
#include "core/runtime/clock.h"
#include "core/runtime/progress.h"
#include "files/pisces/pisces_figures.h"
#include "files/pisces/pisces_identities.h"
#include "files/pisces/pisces_saver.h"
#include "files/pisces/pisces_writers.h"
#include "fund_model.h"
#include "temporary_folder.h"

namespace brantor {
namespace {

using generated_fund::kValuationDate;

// The figures a first export left, written again without the engine.
class CurrentFigures : public VPISCESFigures {
 public:
  void Update(VProperty&, const VModelOptions&) override {}
};

bool Export(VData& data, const std::string& version, VPISCESFigures& figures,
            const std::string& fileName) {
  VSilentProgress progress;
  VGUIDIdentities identities;
  const FixedClock clock(kValuationDate);
  VPISCESSaver saver(progress, clock);
  const auto writer = CreatePISCESWriter(version, saver.Document, progress, figures, identities);
  return saver.Save(fileName, data, "", *writer);
}

std::string ReadBytes(const std::string& fileName) {
  std::ifstream file(fileName, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

void ExportFund(benchmark::State& state, const std::string& version, VPISCESFigures& figures) {
  const file_bench::TemporaryFolder folder;
  if (!folder.Made()) {
    state.SkipWithError("No temporary folder");
    return;
  }
  VData data;
  generated_fund::Generate(data.Model, static_cast<int>(state.range(0)));
  const std::string fileName = folder.File("Fund.pie");
  VEngineFigures engine;
  // Figures for a run that only writes.
  if (!Export(data, version, engine, fileName)) {
    state.SkipWithError("The fund was not exported");
    return;
  }
  const bench_memory::PeakMemory memory;
  for (auto _ : state) {
    if (!Export(data, version, figures, fileName)) {
      state.SkipWithError("The fund was not exported");
      return;
    }
  }
  file_bench::ReportFile(state, ReadBytes(fileName), memory);
  int units = 0;
  for (const VProperty* property : data.Model.Portfolio.Properties.Items()) {
    units += property->Units.GetCount();
  }
  state.counters["units"] = units;
}

// Valuation and DCF of every property, then the document written and saved.
void BM_ExportPISCES(benchmark::State& state, const char* version) {
  VEngineFigures figures;
  ExportFund(state, version, figures);
}

// The writing and saving alone, over figures already current.
void BM_ExportPISCESWritten(benchmark::State& state, const char* version) {
  CurrentFigures figures;
  ExportFund(state, version, figures);
}

// 1,000 properties of twenty units on average, each valued with a DCF over five years, and a
// tenth of that to see how time grows.
void FundSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"properties"})->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(BM_ExportPISCES, 1.5, "1.5")->Apply(FundSizes);
BENCHMARK_CAPTURE(BM_ExportPISCES, 1.6.1, "1.6.1")->Apply(FundSizes);
BENCHMARK_CAPTURE(BM_ExportPISCESWritten, 1.5, "1.5")->Apply(FundSizes);
BENCHMARK_CAPTURE(BM_ExportPISCESWritten, 1.6.1, "1.6.1")->Apply(FundSizes);

}  // namespace
}  // namespace brantor
