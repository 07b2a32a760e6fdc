#pragma once

#include <string>

namespace brantor {

// How the core tells the user something without showing a window: the application installs an
// implementation with message boxes, tests install a recorder. Without one, messages go to stderr.
class VNotifier {
 public:
  virtual ~VNotifier() = default;
  virtual void Error(const std::string& message) = 0;
  virtual void Information(const std::string& message) = 0;
};

// Installs a notifier (not owned); nullptr restores the stderr one.
void SetNotifier(VNotifier* notifier);
VNotifier& Notifier();

}  // namespace brantor
