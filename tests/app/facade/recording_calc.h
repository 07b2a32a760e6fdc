/*
 * Stands in for a calculation: its operations share one helper that appends a line to the caller's
 * log and returns a preset answer, so a test can read the order of calls or force a failure.
 */
#pragma once

#include <string>
#include <vector>

#include "app/facade/calc_context.h"

namespace brantor::testing {

// Logs each calculation as "<scope> <operation>" and answers result.
class RecordingCalc : public TbrCalcContext {
 public:
  RecordingCalc(std::string scope, std::vector<std::string>& log, bool result)
      : scope_(std::move(scope)), log_(log), result_(result) {}
  bool CalculateDCF() override { return Note("CalculateDCF"); }
  bool CalculateValuation() override { return Note("CalculateValuation"); }
  bool CalculateAllValuations() override { return Note("CalculateAllValuations"); }
  bool CalculateAllDCFs() override { return Note("CalculateAllDCFs"); }

 private:
  bool Note(const std::string& what) {
    log_.push_back(scope_ + " " + what);
    return result_;
  }
  std::string scope_;
  // Held by reference, so the log must outlive this object and keeps its lines afterwards.
  std::vector<std::string>& log_;
  bool result_;
};

}  // namespace brantor::testing
