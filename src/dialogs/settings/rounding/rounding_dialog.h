#pragma once

#include "dialogs/settings/rounding/rounding_source.h"
#include "ui/forms/brantor_dialog.h"

namespace brantor {

class TGridView;
class VRoundingRules;

// Edits the rounding bands of net values and rental values. OK writes the rules file; when it
// cannot be written the dialog says why and stays open, the rules and their file unchanged.
class TRoundingDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  TRoundingDlgForm(VRoundingRules& rules, QWidget* parent = nullptr);

  // Re-reads rules from their file and edits them; true on OK, the file then written.
  static bool Execute(VRoundingRules& rules, QWidget* parent = nullptr);

 protected:
  bool Validate() override;

 private:
  VRoundingRules& rules_;
  TdsRoundingBands bands_;
  TGridView* grid_;
};

}  // namespace brantor
