#pragma once

#include <optional>
#include <string>

#include "core/runtime/period.h"
#include "ui/forms/brantor_dialog.h"

class QLineEdit;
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

// The term dialog on the text of term; on OK the text of the period entered replaces it. The
// period entered, or none when cancelled.
std::optional<VPeriod> EditTermText(QLineEdit& term, QWidget* parent);

}  // namespace brantor
