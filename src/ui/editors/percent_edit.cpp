#include "ui/editors/percent_edit.h"

#include "ui/editors/editor_text.h"

namespace brantor {

TPercentEdit::TPercentEdit(QWidget* parent) : TNumberEdit(parent, "0.000%", kRateFigure) {}

std::optional<std::string> TPercentEdit::Read(const std::string& text) {
  std::optional<std::string> refusal = Refusal(text);
  if (!refusal) value_ = ReadPercentText(text, Pattern());
  return refusal;
}

}  // namespace brantor
