#pragma once

namespace brantor {

// Gives back confirmed, the answer of a sub-dialog on an object the model holds outside the
// working copy of the dialog it was opened from: a property's or the model's profile, a tenure,
// anything the calling dialog edits in place. Once confirmed, that edit has changed the model
// whatever becomes of the calling dialog, so the model is marked changed and the views read it
// again. Without a living system nothing else happens.
bool SharedObjectEdited(bool confirmed);

}  // namespace brantor
