/*
 * Replaces only the reading of text; showing and the starting 0 come from TNumberEdit.
 */
#include "ui/editors/percent_edit.h"

#include "ui/editors/editor_text.h"

namespace brantor {

TPercentEdit::TPercentEdit(QWidget* parent) : TNumberEdit(parent, "0.000%", kRateFigure) {}

std::optional<double> TPercentEdit::ReadText(const std::string& text) const {
  return ReadPercentText(text, Pattern());
}

}  // namespace brantor
