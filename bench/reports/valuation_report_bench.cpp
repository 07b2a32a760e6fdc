// The composite valuation of a whole fund, prepared and written as PDF: the summary page and
// the detailed working of every unit of every property. Time and memory a page should stay flat
// as the fund grows.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>

#include "../files/temporary_folder.h"
#include "../generated_fund.h"
#include "core/runtime/progress.h"
#include "engine/valuation/portfolio_valuation_builder.h"
#include "engine/valuation/valuation.h"
#include "reports/output/report_pdf_command.h"
#include "reports/valuation/valuation_form.h"

namespace brantor {
namespace {

std::size_t HeapInUse() {
  return mallinfo2().uordblks;
}

// Notes the heap the prepared pages took and the page count, then writes the PDF.
class MeasuredPdf : public ReportCommand {
 public:
  explicit MeasuredPdf(std::string fileName) : pdf_(std::move(fileName)) {}
  void Execute(Report& report) override {
    pages = report.Prepared().pages.size();
    preparedBytes = HeapInUse() - heapBefore;
    pdf_.Execute(report);
  }

  std::size_t heapBefore = 0;
  std::size_t pages = 0;
  std::size_t preparedBytes = 0;

 private:
  ReportPdfCommand pdf_;
};

void BM_CompositeValuationPdf(benchmark::State& state) {
  VModel model;
  generated_fund::Generate(model, static_cast<int>(state.range(0)));
  VPortfolio& fund = model.Portfolio;
  VSilentProgress silent;
  VValuation& valuation = GetValuation(fund);
  if (!VPortfolioValuationBuilder(fund, silent).Calculate(valuation, model.Options, fund.Date)) {
    state.SkipWithError("the fund could not be valued");
    return;
  }
  const file_bench::TemporaryFolder folder;
  MeasuredPdf pdf(folder.File("composite.pdf"));
  MeasuredPdf preview(folder.File("unused.pdf"));
  for (auto _ : state) {
    pdf.heapBefore = HeapInUse();
    TValuationForm form({BRANTOR_REPORTS_DIR, "", 0xFFFFFF, 0xC0DCC0}, preview);
    form.ShowPortfolioCompositeValuation(fund, valuation, pdf, fund.Date);
  }
  const auto pages = static_cast<double>(pdf.pages);
  state.counters["pages"] = pages;
  state.counters["time_per_page"] =
      benchmark::Counter(pages, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["bytes_per_page"] = static_cast<double>(pdf.preparedBytes) / pages;
}
BENCHMARK(BM_CompositeValuationPdf)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace brantor
