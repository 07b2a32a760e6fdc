#include "ui/forms/typed_text.h"

#include "ui/editors/formatted_edit.h"
#include "ui/grid/grid_view.h"

namespace brantor {

bool ReadTypedText(QWidget& window) {
  for (TFormattedEdit* edit : window.findChildren<TFormattedEdit*>()) {
    if (!edit->Accepts()) return false;
  }
  for (TGridView* grid : window.findChildren<TGridView*>()) {
    if (!grid->TakeEdit()) return false;
  }
  return true;
}

}  // namespace brantor
