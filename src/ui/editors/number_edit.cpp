#include "ui/editors/number_edit.h"

#include "ui/editors/editor_text.h"

namespace brantor {

TNumberEdit::TNumberEdit(QWidget* parent, std::string pattern)
    : TPatternEdit(parent, std::move(pattern)) {
  SetValue(0);
}

void TNumberEdit::Read(const std::string& text) {
  value_ = ReadNumberText(text, Pattern());
}

std::string TNumberEdit::Shown() const {
  return value_ ? ShowNumberText(*value_, Pattern()) : std::string();
}

}  // namespace brantor
