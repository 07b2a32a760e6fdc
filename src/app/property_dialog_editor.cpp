/*
 * Forwards to the property dialog, passing the stored options with each call.
 */
#include "app/property_dialog_editor.h"

#include "dialogs/property/property_dialog.h"

namespace brantor {

bool TPropertyDialogEditor::Execute(VProperty& property, int page) {
  return TPropertyDlgForm::Execute(property, page, options_);
}

}  // namespace brantor
