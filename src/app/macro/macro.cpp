/*
 * Runs a macro's commands in turn; a command that fails is not reported as done.
 */
#include "app/macro/macro.h"

namespace brantor {

bool TbrMacro::Execute() {
  for (int index = 0; index < GetCount(); ++index) {
    if (!commands_[index]->Execute()) return false;
    progress_.StepDone(index);
    if (progress_.GetCancelled()) return false;
  }
  return true;
}

}  // namespace brantor
