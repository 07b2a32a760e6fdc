#pragma once

#include "dialogs/profiles/rate_source.h"
#include "ui/forms/brantor_dialog.h"

class QSpinBox;

namespace brantor {

class VRateProfile;

// Edits a growth or indexation rate profile: its name, its start year and its yearly rates,
// each kept in its row when the start year moves.
class TRateDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  // profile: the working copy edited in place.
  TRateDlgForm(VRateProfile& profile, bool nameEditable, QWidget* parent = nullptr);

  // Edits a copy of profile, given back only on OK. The name can be changed only when
  // nameEditable. True on OK.
  static bool Execute(VRateProfile& profile, bool nameEditable, QWidget* parent = nullptr);

 private:
  VRateProfile& profile_;
  TdsRates rates_;
};

}  // namespace brantor
