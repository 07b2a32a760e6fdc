#pragma once

namespace brantor {

// The model now has changes to save: the controller's one counted call, so that a window that
// asks whether its work changed the model learns of this change too.
void MarkModelChanged();
// MarkModelChanged when confirmed, the answer of a dialog or command, which it gives back.
bool MarkChangedWhen(bool confirmed);

}  // namespace brantor
