/*
 * Reads the formatted fields first and then the grids, stopping at the first refusal, so whatever
 * comes after it is left unread.
 */
#include "ui/forms/typed_text.h"

#include "ui/editors/formatted_edit.h"
#include "ui/grid/grid_view.h"

namespace brantor {

bool ReadTypedText(QWidget& window, const QWidget* field) {
  for (TFormattedEdit* edit : window.findChildren<TFormattedEdit*>()) {
    // Comparing first means Accepts() is not called on the field passed over.
    if (edit != field && !edit->Accepts()) return false;
  }
  for (TGridView* grid : window.findChildren<TGridView*>()) {
    // A cell's editor is the grid's own.
    if (field != nullptr && grid->isAncestorOf(field)) continue;
    if (!grid->TakeEdit()) return false;
  }
  return true;
}

}  // namespace brantor
