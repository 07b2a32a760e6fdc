#include "ui/grid/rebuildable_model.h"

#include "ui/guards/slot_guard.h"
#include "ui/prompts/program_prompts.h"

namespace brantor {

bool ReadNewLists(const std::function<void()>& read) noexcept {
  try {
    read();
    return true;
  } catch (...) {
    try {
      ShowCurrentError(ProgramMessageBoxes());
    } catch (...) {
      // A box that cannot be shown leaves the model empty all the same.
    }
    return false;
  }
}

}  // namespace brantor
