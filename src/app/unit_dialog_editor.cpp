/*
 * Opens the unit dialog with both the unit and a fresh copy made by its property's unit list.
 */
#include "app/unit_dialog_editor.h"

#include "core/model/investment/property.h"
#include "dialogs/unit/unit_dialog.h"

namespace brantor {

bool TUnitDialogEditor::Execute(VUnit& unit, bool openOnInterest) {
  return TUnitDlgForm::Execute(unit, unit.RequireProperty().Units.NewUnitCopy(unit), openOnInterest,
                               options_);
}

}  // namespace brantor
