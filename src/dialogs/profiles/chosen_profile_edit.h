#pragma once

class QWidget;

namespace brantor {

class TProfileCombo;

// Where the edited item's own profile, "Local", lives: in the dialog's working copy of the item,
// which reaches the model only with that dialog's OK, or in the item itself, which may be the
// model's own.
enum class TLocalProfile { InWorkingCopy, InItem };

// The profile dialog on the profile chosen in combo, its name locked; nothing without a choice.
// A confirmed edit of any profile but a working copy's own changes the model at once, whatever
// becomes of parent.
void EditChosenCapProfile(const TProfileCombo& combo, TLocalProfile local, QWidget* parent);
void EditChosenRateProfile(const TProfileCombo& combo, TLocalProfile local, QWidget* parent);

}  // namespace brantor
