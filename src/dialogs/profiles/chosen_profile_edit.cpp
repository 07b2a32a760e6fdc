/*
 * Opens the profile editor on whatever profile a combo holds, with one template serving both kinds
 * of profile. A confirmed or cancelled edit is then reported through SharedObjectEdited, except
 * for the working copy's own profile.
 */
#include "dialogs/profiles/chosen_profile_edit.h"

#include "core/profiles/cap_profile.h"
#include "core/profiles/rate_profile.h"
#include "dialogs/profiles/rate_dialog.h"
#include "dialogs/unit/cap/cap_rate_dialog.h"
#include "ui/editors/profile_combo.h"
#include "ui/system/shared_object_edit.h"

namespace brantor {

namespace {

template <typename Profile, typename Dialog>
void EditChosen(const TProfileCombo& combo, TLocalProfile local, QWidget* parent) {
  auto* profile = dynamic_cast<Profile*>(combo.Value());
  if (profile == nullptr) return;
  const bool confirmed = Dialog::Execute(*profile, false, parent);
  // That profile belongs to a dialog still open, so its changes wait for that dialog's OK.
  if (local == TLocalProfile::InWorkingCopy && combo.LocalChosen()) return;
  SharedObjectEdited(confirmed);
}

}  // namespace

void EditChosenCapProfile(const TProfileCombo& combo, TLocalProfile local, QWidget* parent) {
  EditChosen<VCapProfile, TCapRateDlgForm>(combo, local, parent);
}

void EditChosenRateProfile(const TProfileCombo& combo, TLocalProfile local, QWidget* parent) {
  EditChosen<VRateProfile, TRateDlgForm>(combo, local, parent);
}

}  // namespace brantor
