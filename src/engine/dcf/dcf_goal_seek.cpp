#include "engine/dcf/dcf_goal_seek.h"

#include <cmath>
#include <exception>

#include "core/model/investment/dcf_settings.h"
#include "core/model/transactions/transaction.h"
#include "core/runtime/bisect.h"
#include "core/runtime/no_rate.h"
#include "core/runtime/progress.h"
#include "core/runtime/progress_run.h"
#include "engine/dcf/dcf.h"

namespace brantor {

namespace {

constexpr int kMaxIterations = 50;
constexpr double kHighestPrice = 1e10;
constexpr double kIRRTolerance = 0.0001;

// The price as the purchase holds it, to four decimals.
double FourDecimals(double price) {
  return std::round(price * 10000) / 10000;
}

// Holds the purchase and the DCF's settings as they were and puts them back on every way out;
// a normal end then rebuilds the sheet with them (projected when it was), an exception empties it,
// so that no trial price, rate or result survives in the model or on the sheet. The costs are never
// changed by a trial and are left alone: copying them back would drop empty cost lines.
class PurchaseRestorer {
 public:
  PurchaseRestorer(VDCF& dcf, VCustomDCFBuilder& builder, bool projected)
      : dcf_(dcf),
        builder_(builder),
        projected_(projected),
        purchase_(builder.GetPurchase()),
        date_(purchase_.Date),
        method_(purchase_.Method),
        gross_(purchase_.Gross),
        net_(purchase_.Net),
        netNet_(purchase_.NetNet),
        aggregate_(purchase_.Aggregate),
        settings_(dcf.Settings),
        exceptions_(std::uncaught_exceptions()) {}
  ~PurchaseRestorer() {
    purchase_.Date = date_;
    purchase_.Method = method_;
    purchase_.Gross = gross_;
    purchase_.Net = net_;
    purchase_.NetNet = netNet_;
    purchase_.Aggregate = aggregate_;
    dcf_.Settings = settings_;
    if (std::uncaught_exceptions() > exceptions_) {
      dcf_.Clear();
      return;
    }
    VSilentProgress silent;
    if (projected_)
      dcf_.Project(builder_, silent);
    else
      dcf_.Build(builder_, silent);
  }
  PurchaseRestorer(const PurchaseRestorer&) = delete;
  PurchaseRestorer& operator=(const PurchaseRestorer&) = delete;

 private:
  VDCF& dcf_;
  VCustomDCFBuilder& builder_;
  bool projected_;
  VTransaction& purchase_;
  TDateTime date_;
  TManualAuto method_;
  Money gross_;
  Money net_;
  Money netNet_;
  bool aggregate_;
  VDCFSettings settings_;
  int exceptions_;
};

}  // namespace

bool VDCFGoalSeek::BuildAtPrice(double price) {
  SetTrialPurchase(price);
  VSilentProgress silent;
  return DCF.Build(Builder, silent);
}

void VDCFGoalSeek::SetTrialPurchase(double price) {
  Builder.SetPurchasePrice(price);
  Builder.GetPurchase().Aggregate = true;
}

bool VDCFGoalSeek::SeekPurchasePrice(VProgress& progress, double targetIRR, double& price) {
  const PurchaseRestorer restorer(DCF, Builder, Projected);
  DCF.Settings.DiscountRate = 0;
  if (!BuildAtPrice(0)) return false;
  VBisect bisect;
  bisect.Start(kMaxIterations, targetIRR, 0.0, kHighestPrice);
  bisect.SetTolerance(kIRRTolerance);
  const ProgressRun run(progress, kMaxIterations, "Seeking Purchase Price",
                        "Iterating - please wait...");
  double tried = 0;
  while (bisect.State() == VBisect::TState::Running) {
    tried = FourDecimals(bisect.GetMid());
    // A stale IRR from a refused build would be taken for the trial's.
    if (!BuildAtPrice(tried)) return false;
    // A price at which no rate solves steers the search as an IRR of 0.
    bisect.Step(IsNoRate(DCF.Settings.IRR) ? 0 : DCF.Settings.IRR);
    progress.SetMessage("Iterating - please wait...");
    progress.Step();
    if (progress.Cancelled()) return false;
  }
  if (bisect.State() != VBisect::TState::Converged) return false;
  price = tried;
  return true;
}

bool VDCFGoalSeek::EvaluateAtPrice(VProgress& progress, double price, double& irr) {
  const PurchaseRestorer restorer(DCF, Builder, Projected);
  SetTrialPurchase(price);
  if (!DCF.Build(Builder, progress)) return false;
  irr = DCF.Settings.IRR;
  return true;
}

}  // namespace brantor
