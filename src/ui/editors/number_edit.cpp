#include "ui/editors/number_edit.h"

#include "ui/editors/editor_text.h"

namespace brantor {

TNumberEdit::TNumberEdit(QWidget* parent, std::string pattern)
    : TFormattedEdit(parent), pattern_(std::move(pattern)) {
  ShowValue();
}

void TNumberEdit::SetPattern(std::string pattern) {
  Commit();
  pattern_ = std::move(pattern);
  ShowValue();
}

double TNumberEdit::Value() {
  Commit();
  return value_;
}

void TNumberEdit::SetValue(double value) {
  value_ = value;
  empty_ = false;
  ShowValue();
}

void TNumberEdit::Read(const std::string& text) {
  const std::optional<double> value = ReadNumberText(text, pattern_);
  value_ = value.value_or(0);
  empty_ = !value;
}

std::string TNumberEdit::Shown() const {
  return empty_ ? std::string() : ShowNumberText(value_, pattern_);
}

}  // namespace brantor
