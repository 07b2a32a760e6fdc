#pragma once

#include "core/runtime/notifier.h"

namespace brantor {

// Tells the user in modal message boxes over the active window, as the application does.
class VMessageBoxNotifier : public VNotifier {
 public:
  void Error(const std::string& message) override;
  void Information(const std::string& message) override;
};

}  // namespace brantor
