#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <memory>

#include "../fund_sizes.h"
#include "../generated_fund.h"
#include "core/model/container/model.h"
#include "dialogs/assumptions/global_assumptions_dialog.h"
#include "support/recording_controller.h"
#include "support/scripted_message_boxes.h"
#include "ui/grid/grid_view.h"
#include "ui/system/brantor_system.h"

namespace brantor {
namespace {

using fund_sizes::OverFundSizes;

// Opening the global assumptions over a generated fund: the window made, shown and painted with
// its first screen of properties and the first property's units.
void BM_GlobalAssumptionsOpen(benchmark::State& state) {
  VModel model;
  generated_fund::Generate(model, static_cast<int>(state.range(0)));
  testing::ScriptedMessageBoxes boxes;
  TBrantorSystem system(std::make_unique<testing::RecordingController>(model),
                        TSystemServices{.MessageBoxes = &boxes});
  for (auto _ : state) {
    TGlobalAssumptionsGridDlgForm form(model);
    form.resize(1280, 800);
    form.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(form.PropertyGrid().model()->rowCount());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GlobalAssumptionsOpen)->Apply(OverFundSizes);

// Scrolling the open window's property grid from top to bottom a page at a time, each page
// painted: the grid reads only the rows it shows.
void BM_GlobalAssumptionsScroll(benchmark::State& state) {
  VModel model;
  generated_fund::Generate(model, static_cast<int>(state.range(0)));
  testing::ScriptedMessageBoxes boxes;
  TBrantorSystem system(std::make_unique<testing::RecordingController>(model),
                        TSystemServices{.MessageBoxes = &boxes});
  TGlobalAssumptionsGridDlgForm form(model);
  form.resize(1280, 800);
  form.show();
  QApplication::processEvents();
  QScrollBar& scroll = *form.PropertyGrid().verticalScrollBar();
  int pages = 0;
  const fund_sizes::ItemClock clock;
  for (auto _ : state) {
    pages = 0;
    for (int position = 0; position <= scroll.maximum(); position += scroll.pageStep()) {
      scroll.setValue(position);
      form.PropertyGrid().viewport()->repaint();
      ++pages;
    }
  }
  state.counters["pages"] = pages;
  state.counters["per_page_us"] = clock.PerItem(pages, state, fund_sizes::kMicroseconds);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GlobalAssumptionsScroll)->Apply(OverFundSizes);

}  // namespace
}  // namespace brantor
