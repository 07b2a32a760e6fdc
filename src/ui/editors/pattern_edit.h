#pragma once

#include <optional>
#include <string>

#include "ui/editors/formatted_edit.h"
#include "ui/editors/typed_figure.h"

namespace brantor {

// A value shown with a number pattern, taking what its figure can be. Blank typed text leaves it
// empty, worth T{}; text the figure cannot take is refused with a warning. The derived editor
// reads and shows the value.
template <typename T>
class TPatternEdit : public TFormattedEdit {
 public:
  TPatternEdit(QWidget* parent, std::string pattern, const TFigure& figure)
      : TFormattedEdit(parent), pattern_(std::move(pattern)), figure_(figure) {}

  void SetPattern(std::string pattern) {
    Commit();
    pattern_ = std::move(pattern);
    ShowValue();
  }
  // What typed text may be from now on; the value held stays, and a dialog's OK refuses it
  // when the new figure cannot take it.
  void SetFigure(const TFigure& figure) {
    figure_ = figure;
    recheck_ = value_.has_value();
  }

  T Value() {
    Commit();
    return value_.value_or(T{});
  }
  void SetValue(T value) {
    value_ = value;
    recheck_ = false;
    ShowValue();
  }

 protected:
  const std::string& Pattern() const { return pattern_; }
  // The warning refusing text, if the figure cannot take it.
  std::optional<std::string> Refusal(const std::string& text) const {
    return NumberRefusal(text, pattern_, figure_);
  }
  std::optional<std::string> HeldRefusal() const override {
    return recheck_ ? Refusal(Shown()) : std::nullopt;
  }

  std::optional<T> value_;

 private:
  std::string pattern_;
  TFigure figure_;
  // The value was held under another figure.
  bool recheck_ = false;
};

}  // namespace brantor
