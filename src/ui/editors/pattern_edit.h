#pragma once

#include <optional>
#include <string>

#include "ui/editors/formatted_edit.h"

namespace brantor {

// A value shown with a number pattern. Typed text that cannot be read leaves it empty, worth
// T{}, without a message. The derived editor reads and shows the value.
template <typename T>
class TPatternEdit : public TFormattedEdit {
 public:
  TPatternEdit(QWidget* parent, std::string pattern)
      : TFormattedEdit(parent), pattern_(std::move(pattern)) {}

  void SetPattern(std::string pattern) {
    Commit();
    pattern_ = std::move(pattern);
    ShowValue();
  }

  T Value() {
    Commit();
    return value_.value_or(T{});
  }
  void SetValue(T value) {
    value_ = value;
    ShowValue();
  }

 protected:
  const std::string& Pattern() const { return pattern_; }

  std::optional<T> value_;

 private:
  std::string pattern_;
};

}  // namespace brantor
