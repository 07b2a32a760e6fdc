// The tenant schedule of a whole fund and the income analysis of each of its properties,
// prepared and written as PDF. Every field is read from the model as the page asks for it, so
// time and memory a page should stay flat as the fund grows.
#include <benchmark/benchmark.h>

#include "../files/temporary_folder.h"
#include "../generated_fund.h"
#include "core/runtime/progress.h"
#include "engine/analysis/income_analysis.h"
#include "engine/valuation/portfolio_valuation_builder.h"
#include "engine/valuation/valuation.h"
#include "measured_pdf.h"
#include "reports/analysis/income_analysis_form.h"

namespace brantor {
namespace {

const TReportSources kSources{BRANTOR_REPORTS_DIR, "", 0xFFFFFF, 0xC0DCC0};

void PageCounters(benchmark::State& state, const report_bench::MeasuredPdf& pdf) {
  const auto pages = static_cast<double>(pdf.pages);
  state.counters["pages"] = pages;
  state.counters["time_per_page"] =
      benchmark::Counter(pages, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["bytes_per_page"] = static_cast<double>(pdf.preparedBytes) / pages;
}

// The fund valued, so that every property's totals and valuation are current.
bool ValuedFund(VModel& model, int properties) {
  generated_fund::Generate(model, properties);
  VSilentProgress silent;
  VPortfolio& fund = model.Portfolio;
  return VPortfolioValuationBuilder(fund, silent)
      .Calculate(GetValuation(fund), model.Options, fund.Date);
}

void BM_PortfolioTenantSchedulePdf(benchmark::State& state) {
  VModel model;
  if (!ValuedFund(model, static_cast<int>(state.range(0)))) {
    state.SkipWithError("the fund could not be valued");
    return;
  }
  const file_bench::TemporaryFolder folder;
  report_bench::MeasuredPdf pdf(folder.File("schedule.pdf"));
  for (auto _ : state) {
    pdf.heapBefore = report_bench::HeapInUse();
    TIncomeAnalysisForm(kSources).ShowPortfolioTenantSchedule(model.Portfolio, pdf);
  }
  PageCounters(state, pdf);
}
BENCHMARK(BM_PortfolioTenantSchedulePdf)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Each property's analysis worked out and reported in turn.
void BM_IncomeAnalysesPdf(benchmark::State& state) {
  VModel model;
  if (!ValuedFund(model, static_cast<int>(state.range(0)))) {
    state.SkipWithError("the fund could not be valued");
    return;
  }
  const file_bench::TemporaryFolder folder;
  report_bench::MeasuredPdf pdf(folder.File("analysis.pdf"));
  for (auto _ : state) {
    for (VProperty* property : model.Portfolio.Properties.Items()) {
      VIncomeAnalysis analysis(*property, model.Options);
      analysis.Calculate();
      pdf.heapBefore = report_bench::HeapInUse();
      TIncomeAnalysisForm(kSources).ShowIncomeAnalysis(*property, analysis, pdf);
    }
  }
  PageCounters(state, pdf);
}
BENCHMARK(BM_IncomeAnalysesPdf)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace brantor
