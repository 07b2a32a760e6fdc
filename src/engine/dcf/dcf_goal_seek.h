#pragma once

#include "engine/dcf/custom_dcf_goal_seek.h"

namespace brantor {

class VCustomDCFBuilder;
class VDCF;

// Finds the purchase price at which a DCF reaches a target IRR by bisection between 0 and
// 1e10, trying each price as a manual purchase of the whole investment on the DCF's start. The
// investment's purchase and the DCF's settings, its rate and results, are put back and the DCF
// rebuilt with them, projected when Projected is set, however either operation ends; an exception
// leaves the sheet empty instead of rebuilt, with the results of the build before.
class VDCFGoalSeek : public VCustomDCFGoalSeek {
 public:
  // Neither is owned.
  VDCFGoalSeek(VDCF& dcf, VCustomDCFBuilder& builder) : Builder(builder), DCF(dcf) {}

  // False when no price within 50 halvings gives targetIRR to 0.0001 above 0, when a build
  // fails or when cancelled; price is then left alone. Otherwise price is the four-decimal price
  // whose IRR was accepted. The progress is started and stepped but not finished.
  bool SeekPurchasePrice(VProgress& progress, double targetIRR, double& price) override;
  // False, leaving irr alone, when the build at price fails or is cancelled.
  bool EvaluateAtPrice(VProgress& progress, double price, double& irr) override;

  VCustomDCFBuilder& Builder;
  VDCF& DCF;
  // Whether the sheet is shown with its projections, and so rebuilt with them; the trials are
  // built without, as their IRR needs none.
  bool Projected = false;

 private:
  // A manual purchase at price to four decimals, of the whole investment on the DCF's start.
  void SetTrialPurchase(double price);
  // The same, built silently; false when the build fails.
  bool BuildAtPrice(double price);
};

}  // namespace brantor
