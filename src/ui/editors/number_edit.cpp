/*
 * Reads and shows a double through one pattern; TextOf formats any value that way without touching
 * the one held.
 */
#include "ui/editors/number_edit.h"

#include "ui/editors/editor_text.h"

namespace brantor {

TNumberEdit::TNumberEdit(QWidget* parent, std::string pattern, const TFigure& figure)
    : TPatternEdit(parent, std::move(pattern), figure) {
  // A virtual call made from here reaches this class's overrides, even while a derived edit is
  // being built.
  SetValue(0);
}

std::optional<double> TNumberEdit::ReadText(const std::string& text) const {
  return ReadNumberText(text, Pattern());
}

std::string TNumberEdit::TextOf(double value) const {
  return ShowNumberText(value, Pattern());
}

std::string TNumberEdit::Shown() const {
  return value_ ? TextOf(*value_) : std::string();
}

}  // namespace brantor
