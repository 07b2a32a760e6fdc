// Preparing and writing as PDF a master-detail report of the size a large portfolio gives: each
// master row with three detail lines. Pages a second and memory a page should stay flat as the
// rows grow.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>

#include <QGuiApplication>
#include <string>

#include "../files/temporary_folder.h"
#include "core/runtime/heap_setup.h"
#include "reports/engine/memory_dataset.h"
#include "reports/engine/report.h"
#include "reports/output/document_info.h"
#include "reports/output/pdf_export.h"

namespace brantor {
namespace {

constexpr int kLinesPerRow = 3;

// The detail band sits inside the master band, and its master-field and detail-field pair a line's
// MasterId with the row's Id. The dataset and field names used here have to match those the
// fixture below registers and fills.
constexpr const char* kTemplate = R"(<report name="Master detail">
  <band kind="PageHeader" name="PageHeader1" height="12">
    <gradient width="190" height="10"/>
    <memo width="190" height="8" size="14" bold="true">Valuation lines</memo>
  </band>
  <band kind="PageFooter" name="PageFooter1" height="6">
    <memo width="190" height="5" align="right">Page [Page] of [TotalPages]</memo>
  </band>
  <band kind="Data" name="MasterData1" dataset="Masters" height="6" outline="[Masters.Name]">
    <memo width="100" height="5" bold="true">[Masters."Name"]</memo>
    <memo x="120" width="60" height="5" align="right" format="#,##0.00">[Masters."Value"]</memo>
    <band kind="Data" name="DetailData1" dataset="Lines" master-field="Id" detail-field="MasterId"
          height="5">
      <memo x="10" width="100" height="5">[Lines."Text"]</memo>
      <memo x="120" width="60" height="5" align="right" format="#,##0.00">[Lines."Amount"]</memo>
    </band>
  </band>
</report>)";

// Fills both datasets and loads the template, so a benchmark only has to prepare the report. The
// datasets are declared ahead of the report, so they are destroyed after it.
struct MasterDetail {
  MemoryDataset masters{{"Id", "Name", "Value"}};
  MemoryDataset lines{{"MasterId", "Text", "Amount"}};
  Report report;

  explicit MasterDetail(int rows) {
    for (int row = 0; row < rows; ++row) {
      masters.Append();
      masters.Set("Id", static_cast<double>(row));
      masters.Set("Name", "Property " + std::to_string(row));
      masters.Set("Value", 1000000.0 + row);
      // Row 0 gets amounts of 12,500.5, 25,001 and 37,501.5, as does every other row; 500 master
      // rows make 1,500 detail lines.
      for (int line = 0; line < kLinesPerRow; ++line) {
        lines.Append();
        lines.Set("MasterId", static_cast<double>(row));
        lines.Set("Text", "Rent review " + std::to_string(line));
        lines.Set("Amount", 12500.5 * (line + 1));
      }
    }
    report.AddDataset("Masters", masters);
    report.AddDataset("Lines", lines);
    report.LoadFromText(kTemplate, "bench.xml");
  }
};

// Counts the bytes malloc has handed out; glibc keeps the blocks it maps separately in another
// field, hblkhd.
std::size_t HeapInUse() {
  return mallinfo2().uordblks;
}

void BM_PrepareAndWritePdf(benchmark::State& state) {
  MasterDetail fixture(static_cast<int>(state.range(0)));
  const file_bench::TemporaryFolder folder;
  const std::string file = folder.File("report.pdf");
  std::size_t pages = 0;
  double bytesPerPage = 0;
  for (auto _ : state) {
    // The pages of the run before are freed first, so the growth is this run's pages alone.
    fixture.report.Prepared().Clear();
    const std::size_t before = HeapInUse();
    fixture.report.Prepare();
    pages = fixture.report.Prepared().pages.size();
    // Read before the export, so what writing the PDF allocates stays out of the figure. Each
    // iteration overwrites it, and the counter reports the last one.
    bytesPerPage = static_cast<double>(HeapInUse() - before) / static_cast<double>(pages);
    ExportPdf(fixture.report.Prepared(), file, BrantorDocumentInfo("Master detail"));
  }
  state.counters["pages"] = static_cast<double>(pages);
  // The page count is that of one iteration; the flag multiplies it by the iterations before
  // dividing by the time. With 50 pages, 10 iterations and 2 seconds that gives 250 pages a
  // second.
  state.counters["pages_per_second"] =
      benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["bytes_per_page"] = bytesPerPage;
}
BENCHMARK(BM_PrepareAndWritePdf)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond);

// Times the preparation without the PDF, which lets it be told apart from the cost of the export
// in the benchmark above.
void BM_Prepare(benchmark::State& state) {
  MasterDetail fixture(static_cast<int>(state.range(0)));
  std::size_t pages = 0;
  for (auto _ : state) {
    fixture.report.Prepare();
    pages = fixture.report.Prepared().pages.size();
  }
  state.counters["pages_per_second"] =
      benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Prepare)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brantor

// Fonts need a GUI application; it runs headless.
int main(int argc, char** argv) {
  brantor::SetUpTheHeap();
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Qt picks its platform plugin while this object is constructed, so the variable has to be set
  // by then. The object lives until main returns, and so outlasts the benchmarks.
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  // Qt and the benchmark library have each taken their own options out of argv by now, so whatever
  // is left is unknown to both and ends the run with 1 before anything is timed.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
