#pragma once

#include <string>
#include <vector>

#include "core/runtime/notifier.h"

namespace brantor::testing {

// Records what the core would have shown, and installs itself for the test's lifetime.
class RecordingNotifier : public VNotifier {
 public:
  RecordingNotifier() { SetNotifier(this); }
  ~RecordingNotifier() override { SetNotifier(nullptr); }

  void Error(const std::string& message) override { errors.push_back(message); }
  void Information(const std::string& message) override { informations.push_back(message); }

  std::vector<std::string> errors;
  std::vector<std::string> informations;
};

}  // namespace brantor::testing
