// Exporting a large fund as PISCES 1.6.1, as the user does: every property valued and
// cash-flowed by the engine, the document built and saved through a temporary file.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "core/runtime/clock.h"
#include "core/runtime/progress.h"
#include "files/pisces/pisces16_writer.h"
#include "files/pisces/pisces_figures.h"
#include "files/pisces/pisces_identities.h"
#include "files/pisces/pisces_saver.h"
#include "fund_model.h"
#include "temporary_folder.h"

namespace brantor {
namespace {

void BM_ExportPISCES161(benchmark::State& state) {
  const file_bench::TemporaryFolder folder;
  if (!folder.Made()) {
    state.SkipWithError("No temporary folder");
    return;
  }
  VData data;
  file_bench::BuildFund(data, static_cast<int>(state.range(0)));
  const std::string fileName = folder.File("Fund.pie");
  const FixedClock clock(EncodeDate(2012, 6, 30));
  VEngineFigures figures;
  VGUIDIdentities identities;
  const bench_memory::PeakMemory memory;
  for (auto _ : state) {
    VSilentProgress progress;
    VPISCESSaver saver(progress, clock);
    VPISCES16Writer writer(saver.Document, progress, figures, identities);
    if (!saver.Save(fileName, data, "", writer)) {
      state.SkipWithError("The PISCES file was not saved");
      return;
    }
  }
  std::ifstream file(fileName, std::ios::binary);
  file_bench::ReportFile(state, {std::istreambuf_iterator<char>(file), {}}, memory);
}

// 1,000 properties of 20 units each, and a tenth of that to see how time grows.
void FundSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"properties"})->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ExportPISCES161)->Apply(FundSizes);

}  // namespace
}  // namespace brantor
