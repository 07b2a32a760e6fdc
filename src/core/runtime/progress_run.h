#pragma once

#include <string>

#include "core/runtime/progress.h"

namespace brantor {

// Starts a progress run of max steps under a caption and message, and finishes it however the
// work ends.
class ProgressRun {
 public:
  ProgressRun(VProgress& progress, int max, const std::string& caption, const std::string& message)
      : progress_(progress) {
    progress_.SetMax(max);
    progress_.SetCaption(caption);
    progress_.SetMessage(message);
    progress_.Start();
  }
  ~ProgressRun() { progress_.Finish(); }
  ProgressRun(const ProgressRun&) = delete;
  ProgressRun& operator=(const ProgressRun&) = delete;

 private:
  VProgress& progress_;
};

}  // namespace brantor
