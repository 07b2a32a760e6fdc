#pragma once

#include <optional>
#include <string>

#include "ui/editors/formatted_edit.h"
#include "ui/editors/typed_figure.h"

namespace brantor {

// A value shown with a number pattern, taking what its figure can be. Blank typed text leaves it
// empty, worth T{}; text the figure cannot take is refused with a warning. The derived editor
// reads text into a value and shows the value.
template <typename T>
class TPatternEdit : public TFormattedEdit {
 public:
  TPatternEdit(QWidget* parent, std::string pattern, const TFigure& figure)
      : TFormattedEdit(parent), pattern_(std::move(pattern)), figure_(figure), given_(figure) {}

  void SetPattern(std::string pattern) {
    Commit();
    pattern_ = std::move(pattern);
    if (!HoldsTypedText()) ShowValue();
  }
  // What typed text may be from now on. The value held stays; a dialog's OK refuses it when it
  // was given under another figure and this one cannot take it.
  void SetFigure(const TFigure& figure) { figure_ = figure; }

  T Value() {
    Commit();
    return value_.value_or(T{});
  }
  // Whether it holds a value once typed text is read: not when blank or left empty.
  bool HoldsValue() {
    Commit();
    return value_.has_value();
  }
  // The value is given under the figure set now, and kept as given while that figure stands.
  void SetValue(T value) {
    value_ = value;
    given_ = figure_;
    ShowValue();
  }
  // Holds no value, as blank typed text leaves it: for a value that cannot be worked out.
  void SetEmpty() {
    value_.reset();
    given_ = figure_;
    ShowValue();
  }

 protected:
  const std::string& Pattern() const { return pattern_; }
  // The value text stands for, read with the pattern; nothing for blank text.
  virtual std::optional<T> ReadText(const std::string& text) const = 0;
  std::optional<std::string> Read(const std::string& text) override {
    std::optional<std::string> refusal = NumberRefusal(text, pattern_, figure_);
    if (!refusal) {
      value_ = ReadText(text);
      given_ = figure_;
    }
    return refusal;
  }
  // A value loaded beyond its figure's bounds is the user's to keep; only one whose figure
  // changed since it was given is checked again.
  std::optional<std::string> HeldRefusal() const override {
    if (!value_ || given_ == figure_) return std::nullopt;
    return NumberRefusal(Shown(), pattern_, figure_);
  }

  std::optional<T> value_;

 private:
  std::string pattern_;
  TFigure figure_;
  // The figure the value held was given or typed under.
  TFigure given_;
};

}  // namespace brantor
