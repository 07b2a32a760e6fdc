/*
 * Runs a command and turns an exception thrown by it into an error message box and a false result.
 */
#include "app/slot_guard.h"

#include <exception>

#include "app/shell_prompts.h"

namespace brantor {

bool RunGuarded(VMessageBoxes& messageBoxes, const std::function<void()>& command) {
  try {
    command();
    return true;
  } catch (const std::exception& error) {
    messageBoxes.Error(error.what());
  } catch (...) {
    messageBoxes.Error("Unknown error");
  }
  return false;
}

}  // namespace brantor
