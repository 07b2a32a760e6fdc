#pragma once

#include <string>

#include "ui/editors/pattern_edit.h"

namespace brantor {

// A number shown with a number pattern, or in the general form when the pattern is empty.
class TNumberEdit : public TPatternEdit<double> {
  Q_OBJECT

 public:
  explicit TNumberEdit(QWidget* parent = nullptr, std::string pattern = {},
                       const TFigure& figure = kNumberFigure);

  // The text value shows as in the edit.
  std::string TextOf(double value) const;

 protected:
  std::optional<double> ReadText(const std::string& text) const override;
  std::string Shown() const override;
};

}  // namespace brantor
