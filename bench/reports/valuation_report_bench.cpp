// The composite valuation of a whole fund, prepared and written as PDF: the summary page and
// the detailed working of every unit of every property. Time and memory a page should stay flat
// as the fund grows.
#include <benchmark/benchmark.h>
#include <string>

#include "../files/temporary_folder.h"
#include "../generated_fund.h"
#include "core/runtime/progress.h"
#include "engine/valuation/portfolio_valuation_builder.h"
#include "engine/valuation/valuation.h"
#include "measured_pdf.h"
#include "reports/valuation/valuation_form.h"

namespace brantor {
namespace {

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
  report_bench::MeasuredPdf pdf(folder.File("composite.pdf"));
  report_bench::MeasuredPdf preview(folder.File("unused.pdf"));
  for (auto _ : state) {
    pdf.heapBefore = report_bench::HeapInUse();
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
