#include "ui/guards/slot_guard.h"

#include <exception>

#include "ui/prompts/file_dialogs.h"
#include "ui/prompts/message_boxes.h"

namespace brantor {

bool RunGuarded(VMessageBoxes& messageBoxes, const std::function<void()>& command) {
  try {
    command();
    return true;
  } catch (...) {
    ShowCurrentError(messageBoxes);
  }
  return false;
}

void ShowCurrentError(VMessageBoxes& messageBoxes) {
  try {
    throw;
  } catch (const std::exception& error) {
    messageBoxes.Error(error.what());
  } catch (...) {
    messageBoxes.Error("Unknown error");
  }
}

}  // namespace brantor
