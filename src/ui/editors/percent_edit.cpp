#include "ui/editors/percent_edit.h"

#include "ui/editors/editor_text.h"

namespace brantor {

TPercentEdit::TPercentEdit(QWidget* parent) : TNumberEdit(parent, "0.000%") {}

void TPercentEdit::Read(const std::string& text) {
  value_ = ReadPercentText(text, Pattern());
}

}  // namespace brantor
