#pragma once

namespace brantor {

class VProgress;

// Finds the purchase price that gives a DCF a target internal rate of return.
class VCustomDCFGoalSeek {
 public:
  VCustomDCFGoalSeek() = default;
  virtual ~VCustomDCFGoalSeek() = default;
  VCustomDCFGoalSeek(const VCustomDCFGoalSeek&) = delete;
  VCustomDCFGoalSeek& operator=(const VCustomDCFGoalSeek&) = delete;

  // True when a price giving targetIRR (percent) was found.
  virtual bool SeekPurchasePrice(VProgress& progress, double targetIRR, double& price) = 0;
  // The DCF's IRR (percent) with the purchase made at price; not a number when no rate solves.
  virtual bool EvaluateAtPrice(VProgress& progress, double price, double& irr) = 0;
};

}  // namespace brantor
