/*
 * Hands the tenure to its edit dialog with the stored options.
 */
#include "app/tenure_dialog_editor.h"

#include "dialogs/tenure/tenure_dialogs.h"

namespace brantor {

bool TTenureDialogEditor::Execute(VTenure& tenure) {
  return EditTenureInDialog(tenure, options_);
}

}  // namespace brantor
