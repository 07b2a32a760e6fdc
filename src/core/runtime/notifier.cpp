/*
 * Holds the one notifier that messages go through. The pointer starts at the stderr notifier and
 * SetNotifier replaces null with it, so Notifier can dereference it unchecked.
 */
#include "core/runtime/notifier.h"

#include <iostream>

namespace brantor {

namespace {

class StderrNotifier : public VNotifier {
 public:
  void Error(const std::string& message) override { std::cerr << "Error: " << message << '\n'; }
  void Information(const std::string& message) override { std::cerr << message << '\n'; }
};

StderrNotifier g_stderrNotifier;
VNotifier* g_notifier = &g_stderrNotifier;

}  // namespace

void SetNotifier(VNotifier* notifier) {
  g_notifier = notifier ? notifier : &g_stderrNotifier;
}

VNotifier& Notifier() {
  return *g_notifier;
}

}  // namespace brantor
