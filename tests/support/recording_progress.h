/*
 * Logs progress calls as strings in call order, so a test can compare a whole run with one list.
 * Steps are also counted since the last Start, and that count alone decides when to cancel.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/runtime/progress.h"

namespace brantor::testing {

// Records every call; asks to cancel once `cancelAfter` steps were taken.
class RecordingProgress : public VProgress {
 public:
  explicit RecordingProgress(int cancelAfter = -1) : cancelAfter_(cancelAfter) {}

  void SetMax(std::int32_t max) override { calls.push_back("SetMax " + std::to_string(max)); }
  void Step() override {
    ++position_;
    calls.push_back("Step");
  }
  void Refresh() override { calls.push_back("Refresh"); }
  void SetMessage(const std::string& text) override { calls.push_back("Message " + text); }
  void Start() override {
    position_ = 0;
    calls.push_back("Start");
  }
  void Finish() override { calls.push_back("Finish"); }
  void SetCaption(const std::string& text) override { calls.push_back("Caption " + text); }
  // A negative limit never cancels and 0 cancels before any step; with 2 the answer turns true
  // after the second Step and false again after Start. Asking is not logged.
  bool Cancelled() override { return cancelAfter_ >= 0 && position_ >= cancelAfter_; }

  std::vector<std::string> calls;

 private:
  int cancelAfter_;
  int position_ = 0;
};

}  // namespace brantor::testing
