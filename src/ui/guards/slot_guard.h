#pragma once

#include <functional>

namespace brantor {

class VMessageBoxes;

// Runs a menu command; an exception that escapes it is shown as an error box instead of ending
// the program. False when one did.
bool RunGuarded(VMessageBoxes& messageBoxes, const std::function<void()>& command);
// Shows the exception being handled as an error box; only inside a catch block.
void ShowCurrentError(VMessageBoxes& messageBoxes);

}  // namespace brantor
