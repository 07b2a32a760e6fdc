#pragma once

#include "ui/editors/number_edit.h"

namespace brantor {

// A percentage holding the percent value itself (5.25 for 5.25%), shown as "5.250%"; a rate
// beyond what ReadPercentText takes is refused.
class TPercentEdit : public TNumberEdit {
  Q_OBJECT

 public:
  explicit TPercentEdit(QWidget* parent = nullptr);

 protected:
  std::optional<double> ReadText(const std::string& text) const override;
};

}  // namespace brantor
