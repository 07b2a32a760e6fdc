/*
 * Runs commands inside a counted busy scope and turns what they throw into an error box. Nested
 * commands raise the count to 2 or more, so Busy() holds until the outermost ends.
 */
#include "ui/guards/slot_guard.h"

#include <exception>

#include "ui/prompts/message_boxes.h"
#include "ui/prompts/program_prompts.h"

namespace brantor {

namespace {
int busyDepth = 0;
}

TBusyScope::TBusyScope() {
  ++busyDepth;
}

TBusyScope::~TBusyScope() {
  --busyDepth;
}

bool TBusyScope::Busy() {
  return busyDepth > 0;
}

bool RunGuarded(VMessageBoxes& messageBoxes, const std::function<void()>& command) {
  const TBusyScope busy;
  try {
    command();
    return true;
  } catch (...) {
    // The scope is still counted while the box is up.
    ShowCurrentError(messageBoxes);
  }
  return false;
}

bool Guarded(const std::function<void()>& command) {
  return RunGuarded(ProgramMessageBoxes(), command);
}

void ShowCurrentError(VMessageBoxes& messageBoxes) {
  try {
    // Rethrown only to sort it by type; with no exception being handled this would terminate.
    throw;
  } catch (const std::exception& error) {
    messageBoxes.Error(error.what());
  } catch (...) {
    messageBoxes.Error("Unknown error");
  }
}

}  // namespace brantor
