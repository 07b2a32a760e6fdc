#pragma once

#include <string>

#include "core/runtime/period.h"
#include "ui/forms/brantor_dialog.h"

class QSpinBox;

namespace brantor {

// "Term": a lease term in years, months and days, given and taken as a period or its text.
class TTermDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  explicit TTermDlgForm(QWidget* parent = nullptr);

  void SetPeriod(const VPeriod& period);
  // Raises EVError for a text with a part that is not a whole number.
  void SetText(const std::string& text);
  VPeriod GetPeriod() const;
  std::string GetText() const;

 private:
  QSpinBox* years_;
  QSpinBox* months_;
  QSpinBox* days_;
};

}  // namespace brantor
