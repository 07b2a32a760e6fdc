/*
 * Passes a cost on to the cost dialog and returns its answer.
 */
#include "app/cost_dialog_editor.h"

#include "dialogs/costs/cost_dialog.h"

namespace brantor {

bool TCostDialogEditor::Execute(VCost& cost) {
  return TCostDlgForm::Execute(cost);
}

}  // namespace brantor
