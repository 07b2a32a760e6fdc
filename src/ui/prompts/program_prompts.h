#pragma once

namespace brantor {

class VMessageBoxes;

// The message boxes views and dialogs show: the system's while one lives with them, otherwise
// plain boxes on the screen.
VMessageBoxes& ProgramMessageBoxes();

}  // namespace brantor
