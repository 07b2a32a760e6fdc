/*
 * Times a recalculation of the DCF window as a user sees it, from the triggered action to the
 * painted grid. A generated model supplies one property, whose DCF is built once before the window
 * is bound to it and shown, and each iteration then triggers the action and drains the event
 * queue. The program has its own main, because the heap, the platform and the application must be
 * ready before a benchmark creates widgets.
 */
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <cstdlib>
#include <memory>

#include "../generated_fund.h"
#include "core/model/container/model.h"
#include "core/runtime/heap_setup.h"
#include "core/runtime/progress.h"
#include "dialogs/dcf/dialog/dcf_controller.h"
#include "dialogs/dcf/dialog/dcf_dialog.h"
#include "dialogs/dcf/grid/dcf_grid_model.h"
#include "engine/dcf/builders/property_dcf_builder.h"
#include "engine/dcf/dcf.h"
#include "support/recording_controller.h"
#include "support/scripted_message_boxes.h"
#include "ui/progress/progress_factory.h"
#include "ui/system/brantor_system.h"

namespace brantor {
namespace {

using generated_fund::kValuationDate;

class SilentProgressFactory : public VProgressFactory {
 public:
  std::unique_ptr<VProgress> CreateProgress() const override {
    return std::make_unique<VSilentProgress>();
  }
};

// The generated fund's property with the most units up to twenty.
VProperty& TwentyUnitProperty(VModel& model) {
  // Only a strictly larger count replaces the choice, so the first of equals wins: counts of 12,
  // 25, 18 and 18 give the first 18. The model must hold at least one property of twenty units or
  // fewer.
  VProperty* chosen = nullptr;
  for (VProperty* property : model.Portfolio.Properties.Items()) {
    const int units = property->Units.GetCount();
    if (units <= 20 && (chosen == nullptr || units > chosen->Units.GetCount())) chosen = property;
  }
  return *chosen;
}

// "Recalc (F9)" in the shown DCF window of a property of twenty units: the inputs stored, the
// engine's build, the results and the grid read again and painted. range(0) months per column
// over ten years, every row shown.
void BM_DCFDialogRecalc(benchmark::State& state) {
  VModel model;
  generated_fund::Generate(model, 20);
  VProperty& property = TwentyUnitProperty(model);
  VCustomDCF& settings = *property.DCF;
  settings.StartDate = kValuationDate;
  settings.ExitDate = IncYear(kValuationDate, 10);
  // Ten years at 12, 3 or 1 months make 10, 40 or 120 periods.
  settings.Interval = static_cast<int>(state.range(0));
  settings.DiscountRate = 8;
  settings.FinanceRate = 7;
  settings.ReinvestRate = 5;
  settings.LevelOfDetail = 6;
  // The factory and the message boxes are declared before the system that is given their
  // addresses, so they are destroyed after it.
  SilentProgressFactory progress;
  testing::ScriptedMessageBoxes boxes;
  TBrantorSystem system(std::make_unique<testing::RecordingController>(model),
                        TSystemServices{.MessageBoxes = &boxes, .ProgressFactory = &progress});
  VDCF& dcf = GetDCF(property);
  VPropertyDCFBuilder builder(property, model.Options, dcf);
  VSilentProgress silent;
  if (!dcf.Build(builder, silent)) {
    state.SkipWithError("The property's DCF did not build");
    return;
  }
  TPropertyDCFController controller(property, nullptr);
  TDCFDlgForm form;
  form.Bind(dcf, builder, controller, property.CurrencyCode, model.Options);
  form.resize(1280, 800);
  form.show();
  QApplication::processEvents();
  QAction& recalc = *form.findChild<QAction*>("FileRecalc");
  for (auto _ : state) {
    recalc.trigger();
    // Painting is queued by Qt, so the events are processed inside the loop to count it in the
    // time.
    QApplication::processEvents();
  }
  state.counters["units"] = property.Units.GetCount();
  state.counters["rows"] = form.GridModel().rowCount();
  state.counters["columns"] = form.GridModel().columnCount();
}
BENCHMARK(BM_DCFDialogRecalc)
    ->ArgName("interval")
    ->Arg(12)
    ->Arg(3)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brantor

// Widgets need an application; it runs headless.
int main(int argc, char** argv) {
  brantor::SetUpTheHeap();
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Qt picks its platform while the application is constructed, so the variable has to be set by
  // now.
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  // QApplication and Initialize have each taken their own options out of argv, so anything left is
  // unknown to both and ends the run with 1.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
